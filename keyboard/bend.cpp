// The microtone bend `picC_al`, which re-pitches the last voice-table note when a bend key goes
// down, and the bend indicator `object16`, which shows the bend key's picture.

#include <array>

#include "common/globals.h"
#include "keyboard/parts.h"
#include "platform/sound.h"

namespace dk::keyboard {

namespace {

struct Bend {
  int code;
  double ratio;
  const char* picture;
};

// From the top of the bend key column to its bottom; both objects test the keys in this order, so
// of two keys down in one frame the lower one wins.
constexpr std::array<Bend, 6> kBends = {{
    {27, 1.03, "yuka_pic3"},
    {36, 1.02, "yuka_pic2"},
    {16, 1.01, "yuka_pic1"},
    {32, 0.99, "asa_pic1"},
    {121, 0.98, "asa_pic2"},
    {120, 0.97, "asa_pic3"},
}};

}  // namespace

void register_bend(World& w) {
  ObjectType& bend = w.define("picC_al");
  bend.create = [](World& world, Instance&) { globals(world).yanki = 0; };
  // The ratio replaces the note's pitch; a note that has ended, or no note at all, bends nothing.
  bend.step = [](World& world, Instance&) {
    const SoundHandle h = globals(world).yanki;
    for (const Bend& b : kBends)
      if (world.input().pressed(b.code) && h != 0) world.sound().set_pitch(h, b.ratio);
  };

  ObjectType& ind = w.define("object16");
  ind.sprite = "sprite6";
  ind.step = [](World& world, Instance& self) {
    for (const Bend& b : kBends)
      if (world.input().pressed(b.code)) self.set_sprite(b.picture);
  };
  ind.no_key = [](World&, Instance& self) { self.set_sprite("sprite6"); };
}

}  // namespace dk::keyboard
