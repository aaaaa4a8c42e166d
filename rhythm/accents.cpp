// Accents: the accent sound player `ataklar_cal`, the accent indicators `ritim_atak1` (key 161)
// and `ritim_atak2` (key 17) with their flash `atak_isik` and marker `atakim`, and the sustained
// accent light `Atakim2` of accent set 3.
//
// What an accent key plays depends on the accent set `atak`, which every rhythm start sets to the
// rhythm's own; a list is a random choice, drawn afresh at every press (an entry listed twice is
// twice as likely).
#include <algorithm>
#include <map>

#include "assets/sounds.h"
#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

constexpr int kKeyA = 161;  // right shift
constexpr int kKeyB = 17;   // control

// A sound of the accent table: by its name, or by its number in the sound list.
struct Accent {
  // Implicit, so the table reads as plain names and numbers.
  Accent(const char* n) : name(n) {}
  Accent(int n) : number(n) {}
  const char* name = nullptr;
  int number = 0;
};

struct AccentSet {
  std::vector<Accent> key_a;  // key 161
  std::vector<Accent> key_b;  // key 17
  bool sustained = false;     // key 17 restarts the looping `uzun` instead
};

const std::map<int, AccentSet>& accent_table() {
  static const std::map<int, AccentSet> table = {
      {1, {{213, 214, 214}, {"heyheyhey"}}},
      {2, {{218, 217, 217}, {"ohhh"}}},
      {3, {{"zilgit1"}, {}, true}},
      {4, {{"crash1"}, {225, 226, 227}}},
      {5, {{223, 224}, {225, 226, 227}}},
      {6, {{224, "dav_i_fa"}, {228, 229, 230, 231}}},
      {7, {{224, 232}, {225, 227, 233, 231}}},
      {10, {{215, 224}, {231, 226, 227}}},
      {33, {{224, 234}, {225, 235, 226, 227}}},
  };
  return table;
}

std::string sound_name(const Accent& a) { return a.name ? std::string(a.name) : numbered_sound(a.number); }

void play_one_of(World& w, const std::vector<Accent>& list) {
  if (list.empty()) return;
  w.sound().play(sound_name(w.choose(list)), 1, false);
}

// Every frame: each accent key that went down plays the accent of the current set, key 161 first.
void player_step(World& w, Instance&) {
  const auto it = accent_table().find(globals(w).atak);
  if (it == accent_table().end()) return;  // no accents (set 0, or any value without a row)
  const AccentSet& set = it->second;
  if (w.input().pressed(kKeyA)) play_one_of(w, set.key_a);
  if (w.input().pressed(kKeyB)) {
    if (set.sustained) {
      w.sound().stop("uzun");
      w.sound().play("uzun", 1, true);
    } else {
      play_one_of(w, set.key_b);
    }
  }
}

// The markers of an indicator's presses all stand at one place, each drawn over the ones before, so
// after a few dozen presses the stack looks solid: the faintest edge pixel of the marker's picture
// (alpha 7/255) stops changing in an 8-bit frame within 60 copies (SDL's software blending, measured)
// and within 95 by exact rounding. So one marker stands for every press at its indicator and draws
// itself once per press, up to this many times: what is seen stays as it was, and neither the
// instances nor the drawing grow with the presses.
constexpr int kMarkerCopies = 100;

// A press of an accent key leaves a flash and a marker at its indicator.
void flash(World& w, const Instance& self) {
  w.create("atak_isik", self.x + 38, self.y + 22);
  Instance* marker = nullptr;
  w.each("atakim", [&](Instance& m) {
    if (m.x == self.x && m.y == self.y) marker = &m;
  });
  if (!marker) marker = &w.create("atakim", self.x, self.y);
  double& presses = marker->var("presses");
  presses = std::min<double>(presses + 1, kMarkerCopies);
}

void draw_marker(World& w, Instance& self) {
  const int copies = static_cast<int>(self.get("presses", 1));
  for (int k = 0; k < copies; ++k) w.draw_self(self);
}

}  // namespace

// A numbered accent is the sound at that number of the sound list.
std::string numbered_sound(int number) { return dk::sound_name(number); }

void register_accents(World& w) {
  ObjectType& player = w.define("ataklar_cal");
  player.create = [](World& w, Instance&) { globals(w).atak = 0; };
  player.step = player_step;

  ObjectType& a = define_look(w, "ritim_atak1", "ritim_atak1");
  a.step = [](World& w, Instance& self) {
    if (w.input().pressed(kKeyA)) flash(w, self);
  };
  ObjectType& b = define_look(w, "ritim_atak2", "ritim_atak2");
  b.step = [](World& w, Instance& self) {
    if (!w.input().pressed(kKeyB)) return;
    flash(w, self);
    if (globals(w).atak == 3) w.create("Atakim2", self.x, self.y);
  };

  // The flash fades in over 12 frames, out from frame 20, and is gone at frame 26.
  ObjectType& f = define_look(w, "atak_isik", "atak_isik", kDepthLight);
  add_fade_in(f, {2, 4, 6, 8, 10, 12}, {0.2, 0.4, 0.6, 0.8, 0.9, 1});
  const Handler fade_in = f.create;
  f.create = [fade_in](World& w, Instance& self) {
    fade_in(w, self);
    self.set_alarm(6, 20);
    self.set_alarm(7, 22);
    self.set_alarm(8, 24);
    self.set_alarm(9, 26);
  };
  const double fade_out[] = {0.8, 0.6, 0.4};
  for (int k = 0; k < 3; ++k) f.alarm[6 + k] = [a = fade_out[k]](World&, Instance& self) { self.alpha = a; };
  f.alarm[9] = [](World& w, Instance& self) { w.destroy(self); };

  define_look(w, "atakim", "atakim", kDepthLight / 2).draw = draw_marker;

  // The sustained light fades in and stays lit until a rhythm control puts it out; while the
  // accent set is 10 it shows `bolsuk`, and keeps it.
  ObjectType& s = define_look(w, "Atakim2", "Atakim2", kDepthLight);
  add_fade_in(s, {2, 4, 6, 8, 10, 12}, {0.2, 0.4, 0.6, 0.8, 0.9, 1});
  s.step = [](World& w, Instance& self) {
    if (globals(w).atak == 10) self.set_sprite("bolsuk");
  };
}

}  // namespace dk::rhythm
