#include "voices/voices.h"

#include "platform/world.h"
#include "voices/voice_table.h"

namespace dk {

namespace {

void add_table(World& w, const std::string& name) {
  const voices::VoiceTable& t = voices::table(name);
  w.define(name).step = [&t](World& world, Instance&) { voices::run(world, t); };
}

}  // namespace

// The voice tables are invisible objects with a step handler each. They run in creation order, so
// the keyboard screen places them as baslar_cal, the switch, cal, cal_karma, yeni_sesler_cal: the
// melodic note of a key is stored last, and a bend acts on it rather than on the bass note.
void register_voices(World& w) {
  add_table(w, "baslar_cal");
  add_table(w, "cal");
  add_table(w, "cal_karma");
  add_table(w, "yeni_sesler_cal");

  // The voice-table switch: off form o_fon1, on form o_fon2 carrying a table. A press turns it
  // into the other form, running that form's creation. A note key that goes down in the frame of a
  // press already sounds with the new form, since touches run before the tables' steps.
  ObjectType& off = w.define("o_fon1");
  off.sprite = "o_fon1";
  off.press = [](World& world, Instance& self) { world.change(self, "o_fon2", true); };

  ObjectType& on = w.define("o_fon2");
  on.sprite = "o_fon2";
  on.create = [](World&, Instance& self) { self.image_speed = 0.05; };
  on.press = [](World& world, Instance& self) { world.change(self, "o_fon1", true); };
  const voices::VoiceTable& t = voices::table("o_fon2");
  on.step = [&t](World& world, Instance&) { voices::run(world, t); };
}

}  // namespace dk
