// The thirteen letter key objects: hardware letters A S D F G H J play low do to si and Q W E R T Y
// high do to la, for instrument numbers 1 to 12, with a map and a stop list of their own. A touch on
// one only shows its pressed picture.

#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "keyboard/parts.h"
#include "platform/sound.h"

namespace dk::keyboard {

namespace {

struct LetterKey {
  const char* type;
  const char* label;  // drawn over the key's picture
  int code;
  int note;  // 0 to 6 low do to si, 7 to 12 high do to la
  const char* idle;
  const char* pressed;
};

constexpr std::array<LetterKey, 13> kLetterKeys = {{
    {"kalindo", "etiket_kalindo", 65, 0, "lee", "le_kara"},
    {"kalinre", "etiket_kalinre", 83, 1, "tee", "tee_kara"},
    {"kalinmi", "etiket_kalinmi", 68, 2, "tersle", "test_kara"},
    {"kalinfa", "etiket_kalinfa", 70, 3, "lee", "le_kara"},
    {"kalinsol", "etiket_kalinsol", 71, 4, "tee", "tee_kara"},
    {"kalinla", "etiket_kalinla", 72, 5, "tee", "tee_kara"},
    {"kalinsi", "etiket_kalinsi", 74, 6, "tersle", "test_kara"},
    {"incedo", "etiket_incedo", 81, 7, "lee", "le_kara"},
    {"incere", "etiket_incere", 87, 8, "tee", "tee_kara"},
    {"incemi", "etiket_incemi", 69, 9, "tersle", "test_kara"},
    {"incefa", "etiket_incefa", 82, 10, "lee", "le_kara"},
    {"incesol", "etiket_incesol", 84, 11, "tee", "tee_kara"},
    {"incela", "etiket_incela", 89, 12, "tee", "tee_kara"},
}};

constexpr int kRelease = 10;  // frames the pressed picture stays after the last held frame

constexpr std::array<const char*, 13> kNoteNames = {"do", "re", "mi", "fa", "sol", "la", "si",
                                                    "do", "re", "mi", "fa", "sol", "la"};

std::array<std::string, 13> regular(const std::string& low, const std::string& high) {
  std::array<std::string, 13> s;
  for (int i = 0; i < 13; ++i) s[i] = (i < 7 ? low : high) + kNoteNames[i];
  return s;
}

// The sound of each note for instrument numbers 1 to 12.
std::array<std::array<std::string, 13>, 12> build_map() {
  std::array<std::array<std::string, 13>, 12> m;
  m[0] = regular("kavakk_", "kavaki_");
  m[1] = regular("mey_", "meyi_");
  m[2] = regular("z_", "zi_");
  m[3] = regular("ney_", "neyi_");
  m[4] = regular("e_", "ei_");
  m[5] = regular("sazk_", "sazi_");
  m[6] = regular("kanunk_", "kanuni_");
  m[7] = regular("kem_", "kemi_");
  m[8] = {"kelmankalindo", "kelmankalinre", "kemankalinmi", "kemankalinfa", "kelamkalinsol",
          "kemankalinla",  "kemankalinsi",  "kemanincedo",  "kemanincere",  "kemanincemi",
          "kemanincefa",   "kemanincesol",  "kemanincela"};
  m[9] = regular("udk_", "udi_");
  m[9][2] = "ud_mi";
  m[10] = regular("ake_", "akei_");
  m[11] = regular("mac_", "maci_");
  return m;
}

// Every letter key stops these 65 sounds, of five families, before it starts its own.
std::vector<std::string> build_stop_list(const std::array<std::array<std::string, 13>, 12>& m) {
  std::vector<std::string> out;
  for (int row : {8, 0, 3, 1, 2}) out.insert(out.end(), m[row].begin(), m[row].end());
  return out;
}

struct Tables {
  std::array<std::array<std::string, 13>, 12> map = build_map();
  std::vector<std::string> stop = build_stop_list(map);
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

void register_letter_keys(World& w) {
  for (const LetterKey& k : kLetterKeys) {
    ObjectType& t = w.define(k.type);
    t.sprite = k.idle;
    t.depth = kDepthControl;
    add_label(t, k.label);

    const int note = k.note;
    t.key_down[k.code] = [note](World& world, Instance&) {
      const Tables& tb = tables();
      for (const std::string& s : tb.stop) world.sound().stop(s);
      const int nota = globals(world).nota;
      if (nota >= 1 && nota <= 12) world.sound().play(tb.map[nota - 1][note], 1, false);
    };

    const char* pressed = k.pressed;
    Handler hold = [pressed](World&, Instance& self) {
      self.set_sprite(pressed, 0, 1);
      self.set_alarm(0, kRelease);
    };
    t.key_held[k.code] = hold;
    t.hold = hold;

    const char* idle = k.idle;
    t.alarm[0] = [idle](World&, Instance& self) { self.set_sprite(idle, 0, 1); };
  }
}

}  // namespace dk::keyboard
