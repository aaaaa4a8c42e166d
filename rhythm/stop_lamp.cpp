// The stop button `stopp` and the swinging rhythm lamp `start_efeki`.
//
// A press on the stop button silences the rhythm accompaniment and puts every slot back to idle;
// the chosen rhythm bank, its bank light and the tempo step stay, so the next slot press plays the
// same bank. Holding it pushes the do-re-mi panel down.
#include "common/ladder.h"
#include "platform/sound.h"
#include "rhythm/internal.h"

namespace dk::rhythm {

namespace {

// The lamp swings along this path, laid on its starting place, back and forth without end.
constexpr const char* kLampPath = "yol_lamba";

void press(World& w, Instance& self) {
  globals(w).varvar = 199;  // selects no family: the variation buttons start nothing
  show_variation_looks(w);
  w.destroy_all("Atakim2");
  w.each("start_efeki", [](Instance& lamp) {
    lamp.blend = kWhite;
    lamp.alpha = 1;
  });
  set_sprite_all(w, "o_ekran_ritims", "ekran_ritims", 0, 1);
  w.each("o_ritt", [](Instance& r) { r.image_speed = 0; });
  w.each("o_cd", [](Instance& d) { d.image_speed = 0; });
  reset_slots(w, {4, 2});
  w.sound().stop_all();
  // The selection light fades out.
  w.each("sayi_isik", [](Instance& l) {
    l.set_alarm(6, 2);
    l.set_alarm(7, 4);
    l.set_alarm(8, 6);
    l.set_alarm(9, 8);
  });
  self.set_sprite("sprite21", 0, 1);
  reset_slots(w, {1, 3, 5, 6});
}

}  // namespace

void register_stop_and_lamp(World& w) {
  ObjectType& stop = define_look(w, "stopp", "sprite21");
  // Marks bank A as the chosen bank at the start of the screen (bank A's open form stands first).
  stop.create = [](World& w, Instance&) {
    w.each("bankA_acik", [&](Instance& a) { w.create("ritimisik", a.x, a.y); });
  };
  stop.press = press;
  stop.hold = [](World& w, Instance&) {
    w.each("yazilari_doremi", [&](Instance& p) { w.move_grid(p, "010000000", 5, true); });
  };

  ObjectType& lamp = define_look(w, "start_efeki", "start_efeki");
  lamp.create = [](World& w, Instance& self) { w.path_start(self, kLampPath, 0.5, PathEnd::Reverse, true); };
}

}  // namespace dk::rhythm
