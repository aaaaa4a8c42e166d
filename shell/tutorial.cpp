#include <string>
#include <vector>

#include "common/globals.h"
#include "common/ladder.h"
#include "shell/settings_files.h"
#include "shell/shell.h"

namespace dk {

namespace {

constexpr int kHintDepth = -100;  // hints lie over every control they point at
constexpr int kTipDepth = -90;

// Offsets of the hints from the instance that creates them, and the two fixed places.
constexpr double kTan2Dx = -15, kTan2Dy = 75;
constexpr double kTan4Dx = -125, kTan4Dy = 60;
constexpr double kTan6Dx = -270, kTan6Dy = -100;
constexpr double kNeverDy = -60;
constexpr double kTan5X = 0, kTan5Y = 110;
// The repeat button and the don't-show-again button 60 above it stand over the high note keys, where
// no overlay of the screen (the settings panel, the advertisement prompt and its notice) reaches;
// both take their touches, so a tap on either sounds no note.
constexpr double kRepeatX = 600, kRepeatY = 420;

// The tip list: tip object 4 appears twice, so it comes up twice as often as each other tip.
const std::vector<std::string> kTips{"ipucu_2", "ipucu_1", "ipucu_3", "ipucu_4", "ipucu_4",
                                     "ipucu_5", "ipucu_6", "ipucu_7", "ipucu_8"};

constexpr double kTipInSpeed = 105;
constexpr int kTipStopFrames = 7;
constexpr int kTipLeaveFrames = 100;
const char* const kTipExitSpeed = "tip_exit_speed";  // instance variable: speed of the slide out

// The hand hint's path in the asset catalogue, laid from its own position.
const char* const kHandPath = "yol_el";

bool hidden(World& w) { return globals(w).yok == 1; }

ObjectType& define_picture(World& w, const char* name, const char* sprite, int depth) {
  return define_look(w, name, sprite, depth);
}

// A tip panel slides in from its place, rests from frame 7 to frame 100, slides out to the left
// and, once wholly outside, comes back at its place as a tip drawn from the tip list. The tips
// behave the same way, so the tips follow one another, each resting long enough to be read.
// A panel's place must overlap the screen: one placed wholly outside would turn at once.
void define_tip_behaviour(ObjectType& t, double exit_speed) {
  t.create = [exit_speed](World& w, Instance& self) {
    // A panel keeps its own exit speed through the tips it turns into.
    if (exit_speed > 0) self.var(kTipExitSpeed) = exit_speed;
    self.set_alarm(0, kTipStopFrames);
    self.set_alarm(1, kTipLeaveFrames);
    w.move_grid(self, "000100000", kTipInSpeed, false);
  };
  t.alarm[0] = [](World& w, Instance& self) { w.move_grid(self, "000010000", 0, false); };
  t.alarm[1] = [](World& w, Instance& self) {
    w.move_grid(self, "000100000", self.get(kTipExitSpeed, kTipInSpeed), false);
  };
  t.outside = [](World& w, Instance& self) {
    self.x = self.xstart;
    self.y = self.ystart;
    w.change(self, w.choose(kTips), true);
  };
}

}  // namespace

void register_tutorial(World& w) {
  // ---- the tutorial chain ----

  // The start hint: resets the flag in memory, saves the colour theme and fades in late.
  ObjectType& start = define_picture(w, "o_tan_t_m", "tan1", kHintDepth);
  start.create = [](World& world, Instance&) {
    globals(world).yok = 0;
    save_theme(world);
  };
  add_fade_in(start, {50, 51, 52, 53, 54}, {0.2, 0.4, 0.6, 0.8, 1});
  start.step = [](World& world, Instance& self) {
    if (globals(world).yok == 0) self.set_sprite("tan1");
    if (hidden(world)) world.destroy(self);
  };
  start.release = [](World& world, Instance& self) {
    world.create("o_tan2", self.x + kTan2Dx, self.y + kTan2Dy);
    world.deactivate_all("o_tan_t_m");
  };

  define_picture(w, "o_tan2", "o_tan2", kHintDepth);

  // Created by the variation-mode switch while the flag is 0.
  define_picture(w, "o_tan3", "o_tan3", kHintDepth).create = [](World& world, Instance& self) {
    if (hidden(world)) world.destroy(self);
  };

  // Bank A's place in variation mode: every press brings one more o_tan4, whatever the flag.
  w.define("bbanka").press = [](World& world, Instance& self) {
    world.create("o_tan4", self.x + kTan4Dx, self.y + kTan4Dy);
    world.destroy_all("o_tan3");
  };

  ObjectType& tan4 = define_picture(w, "o_tan4", "o_tan4", kHintDepth);
  tan4.create = [](World& world, Instance& self) {
    if (hidden(world)) world.destroy(self);
  };
  tan4.press = [](World& world, Instance& self) {
    world.create("o_tan6", self.x + kTan6Dx, self.y + kTan6Dy);
    world.change(self, "o_tan5", true);
    self.x = kTan5X;
    self.y = kTan5Y;
  };

  define_picture(w, "o_tan5", "o_tan5", kHintDepth);

  // Waits, hidden, for the third variation button to activate it.
  define_picture(w, "o_tan6", "o_tan6", kHintDepth).create = [](World& world, Instance&) {
    world.deactivate_all("o_tan6");
  };

  // The invisible touch area that ends the chain: the shown o_tan6 becomes the repeat button.
  // Its own picture is never seen, and the ring over it goes out with the sharp's release; so the
  // area draws a mark of its own, an unlit ring, that nothing removes: the last hint, which asks
  // for a touch of the ring, always points at something seen.
  ObjectType& close_area = define_picture(w, "tus_kapa", "tus_kapa", 0);
  close_area.step = [](World&, Instance& self) { self.alpha = 0; };
  close_area.draw = [](World& world, Instance& self) {
    world.draw_sprite("tus_kapa_isareti", 0, self.x, self.y, self.xscale, self.yscale, self.angle);
  };
  close_area.release = [](World& world, Instance&) {
    world.change_all("o_tan6", "o_tekrarla", true);
    world.each("o_tekrarla", [](Instance& r) {
      r.x = kRepeatX;
      r.y = kRepeatY;
    });
  };

  // The repeat button: brings the don't-show-again button two frames after it appears, and on a
  // release shows the start hint again (at the alpha it had, with no new fade-in).
  ObjectType& repeat = define_picture(w, "o_tekrarla", "o_tekrarla", kHintDepth - 1);
  repeat.takes_touch = true;
  repeat.create = [](World&, Instance& self) { self.set_alarm(0, 2); };
  repeat.alarm[0] = [](World& world, Instance& self) { world.create("o_daha_gosterme", self.x, self.y + kNeverDy); };
  repeat.release = [](World& world, Instance&) {
    world.activate_all("o_tan_t_m");
    world.destroy_all("o_daha_gosterme");
    world.destroy_all("o_tekrarla");
  };

  // ---- tips and hints that do not depend on the tutorial flag ----

  define_tip_behaviour(define_picture(w, "o_teker_bilgi", "o_teker_bilgi", kTipDepth), 105);
  define_tip_behaviour(define_picture(w, "o_teker_bilgi2", "o_teker_bilgi2", kTipDepth), 200);
  for (const char* tip : {"ipucu_1", "ipucu_2", "ipucu_3", "ipucu_4", "ipucu_5", "ipucu_6", "ipucu_7", "ipucu_8"})
    define_tip_behaviour(define_picture(w, tip, tip, kTipDepth), 0);

  // The finger hint slides 150 pixels to the right and vanishes.
  ObjectType& finger = define_picture(w, "barmakla", "barmakla", kTipDepth);
  finger.create = [](World& world, Instance& self) {
    self.set_alarm(0, 150);
    world.move_grid(self, "000001000", 1, false);
  };
  finger.step = [](World&, Instance& self) { self.image_speed = 0.05; };
  finger.alarm[0] = [](World& world, Instance& self) { world.destroy(self); };

  // The hand hint moves back and forth along its path for as long as the screen lasts.
  define_picture(w, "o_tker_eli", "o_tker_eli", kTipDepth).create = [](World& world, Instance& self) {
    world.path_start(self, kHandPath, 1, PathEnd::Reverse, true);
  };

  // Lights the sharp light and the note picture once, then becomes its follow-up, which has no
  // handlers, so a second release there does nothing.
  define_picture(w, "tus_aca", "tus_aca", 0).release = [](World& world, Instance& self) {
    world.create("diyez_isik", self.x, self.y);
    world.each("o_notal", [](Instance& n) { n.alpha = 1; });
    world.destroy_all("tus_kapa_isik");
    world.change(self, "tus_aca_acik", false);
  };
  define_picture(w, "tus_aca_acik", "tus_aca_acik", 0);
  // The note picture stands hidden (placed at alpha 0) until tus_aca's release shows it.
  define_picture(w, "o_notal", "o_notal", -5);
  define_picture(w, "tus_kapa_isik", "tus_kapa_isik", -5);
}

}  // namespace dk
