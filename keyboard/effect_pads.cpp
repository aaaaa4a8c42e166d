// The four effect pads: a press restarts the pad's effect sound and shows the pressed picture for a
// fixed number of frames. They read no key and keep no handle.

#include <array>

#include "keyboard/parts.h"
#include "platform/sound.h"

namespace dk::keyboard {

namespace {

struct Pad {
  const char* type;
  const char* label;  // drawn over the pad's picture
  const char* picture;  // before the first press
  const char* sound;
  double pressed_speed;
  int delay;
};

constexpr std::array<Pad, 4> kPads = {{
    {"cosku", "etiket_cosku", "pad_cosku", "Alla", 0.2, 60},
    {"islik", "etiket_islik", "pad_islik", "isliko1", 0.7, 70},
    {"zilgit", "etiket_zilgit", "pad_zilgit", "zilgit1", 0.7, 80},
    {"ziller", "etiket_ziller", "pad_ziller", "zillers", 0, 100},
}};

constexpr int kPadFrame = 2;  // both pad pictures are shown from their third frame

}  // namespace

void register_effect_pads(World& w) {
  for (const Pad& p : kPads) {
    ObjectType& t = w.define(p.type);
    t.sprite = p.picture;
    t.depth = kDepthControl;
    add_label(t, p.label);
    t.press = [&p](World& world, Instance& self) {
      world.sound().stop(p.sound);
      world.sound().play(p.sound, 1, false);
      self.set_sprite("tus_acas", kPadFrame, p.pressed_speed);
      self.set_alarm(0, p.delay);
    };
    t.alarm[0] = [](World&, Instance& self) { self.set_sprite("ozel", kPadFrame, 0.7); };
  }
}

}  // namespace dk::keyboard
