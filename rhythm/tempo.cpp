// The tempo step: its pitch table, the thirteen tempo step buttons with the tempo selector and the
// edge object they meet, the plus and minus buttons and the tempo display `o_yuz20`.
//
// The tempo step `drv` is a whole number without bounds; only steps -3 to 5 have a pitch, so a step
// beyond them leaves every loop at the pitch it took last.
#include <algorithm>

#include "common/ladder.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

constexpr int kLowestStep = -3;
constexpr double kPitch[] = {0.6, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};  // steps -3 to 5
const char* const kDisplay[] = {"seksen", "doksan", "yuz10", "yuz20", "yuz30", "yuz40", "yuz50"};  // -3 to 3

// The tempo selector: a knob the player drags along the row of tempo step buttons.
constexpr const char* kSelector = "tempo_secici";
// The edge object: faint lines along the screen's edges. They overlap none of the tempo step
// buttons, so the lowest step comes only from holding `aa6`.
constexpr const char* kEdge = "kenar_cizgisi";

struct TempoButton {
  const char* name;
  int step;
  const char* partner;  // whose overlap sets the step
  const char* contact;  // picture forced on the display on contact, or none
  const char* held;     // picture forced while held, or none
};

const TempoButton kButtons[] = {
    {"aa6", -3, kEdge, nullptr, nullptr},
    {"aa5", -2, kSelector, "doksan", "doksan"},
    {"ddoksans", -2, kSelector, "doksan", "doksan"},
    {"aa4", -1, kSelector, "yuz10", "yuz10"},
    {"yuzonn", -1, kSelector, "yuz10", "yuz10"},
    {"aa7duz", 0, kSelector, "yuz20", "yuz20"},
    {"aa1", 1, kSelector, "yuz30", "yuz30"},
    {"yuzoyusss", 1, kSelector, "yuz30", "yuz30"},
    {"aa2", 2, kSelector, "yuz30", "yuz30"},
    {"yyuzotuz", 2, kSelector, "yuz30", "yuz30"},
    {"aa3", 3, kSelector, "yuz40", "yuz50"},
    {"ab3", 4, kSelector, "yuz40", "yuz50"},
    {"ab4", 5, kSelector, "yuz50", "yuz50"},
};

void set_step(World& w, int step, const char* picture) {
  globals(w).drv = step;
  if (picture) set_sprite_all(w, "o_yuz20", picture, 0, 1);
}

// The row the selector slides along: from the left edge of the leftmost button it partners to its
// own rest place.
double row_left(World& w) {
  double left = 0;
  bool any = false;
  for (const TempoButton& b : kButtons) {
    if (std::string(b.partner) != kSelector) continue;
    w.each(b.name, [&](Instance& i) {
      const Box box = w.box(i);
      if (!box.valid) return;
      left = any ? std::min(left, box.l) : box.l;
      any = true;
    });
  }
  return left;
}

// The touch that drags the knob, as an instance variable: its id plus one, 0 for none.
constexpr const char* kFinger = "finger";

// The knob takes its touches: a finger that went down on it drags it until it lifts, and nothing it
// passes over (a tempo button, the bank mode switches beside the rest place) answers that finger.
// The knob's centre follows the finger's x, between the row's left end and its rest place; when the
// finger lifts the knob jumps back to its rest place at once, so it touches no other button on the
// way and the tempo it touched last stays.
void register_selector(World& w) {
  ObjectType& t = define_look(w, kSelector, "tempo_secici", kDepthKnob);
  t.takes_touch = true;
  // A finger on it that no other finger drags it with becomes its finger.
  t.hold = [](World& w, Instance& self) {
    if (self.get(kFinger, 0) != 0) return;
    const Box box = w.box(self);
    const auto& touches = w.input().touches();
    for (int id = 0; id < kMaxTouches; ++id)
      if (touches[id].down && !touches[id].went_up && box.contains(touches[id].x, touches[id].y)) {
        self.var(kFinger) = id + 1;
        return;
      }
  };
  t.step = [](World& w, Instance& self) {
    const int finger = static_cast<int>(self.get(kFinger, 0)) - 1;
    if (finger < 0) return;
    const Touch& touch = w.input().touches()[finger];
    if (!touch.down || touch.went_up) {
      self.var(kFinger) = 0;
      self.x = self.xstart;
      self.y = self.ystart;
      return;
    }
    const Box box = w.box(self);
    if (!box.valid) return;
    const double half = (box.r - box.l) / 2;
    const double left_limit = row_left(w) + (self.x - box.l);  // the x at which the box starts the row
    const double x = self.x + touch.x - (box.l + half);
    self.x = std::clamp(x, std::min(left_limit, self.xstart), self.xstart);
    self.y = self.ystart;
  };
}

}  // namespace

std::optional<double> tempo_pitch(int step) {
  if (step < kLowestStep || step > 5) return std::nullopt;
  return kPitch[step - kLowestStep];
}

std::optional<std::string> tempo_picture(int step) {
  if (step < kLowestStep || step > 3) return std::nullopt;
  return std::string(kDisplay[step - kLowestStep]);
}

void register_tempo(World& w) {
  define_look(w, kEdge, "kenar_yatay");
  register_selector(w);

  for (const TempoButton& b : kButtons) {
    ObjectType& t = define_look(w, b.name, b.name);  // its picture carries its step
    t.hold = [b](World& w, Instance&) { set_step(w, b.step, b.held); };
    t.collision.emplace_back(b.partner, [b](World& w, Instance&, Instance&) { set_step(w, b.step, b.contact); });
  }

  for (auto [name, delta] : {std::pair{"art_", 1}, std::pair{"eksi", -1}}) {
    ObjectType& t = define_look(w, name, name);
    t.create = [](World& w, Instance&) { globals(w).drv = 0; };
    t.press = [delta](World& w, Instance&) { globals(w).drv += delta; };
  }

  // The display fades in from frame 30 to 40 after its creation; it shows steps -3 to 3 and keeps
  // whatever picture a writer gave it for any other step.
  ObjectType& display = define_look(w, "o_yuz20", "o_yuz20");
  display.step = [](World& w, Instance& self) {
    if (auto p = tempo_picture(globals(w).drv)) self.set_sprite(*p);
  };
  add_fade_in(display, {30, 32, 34, 36, 38, 40}, {0.2, 0.4, 0.6, 0.8, 0.9, 1});
}

}  // namespace dk::rhythm
