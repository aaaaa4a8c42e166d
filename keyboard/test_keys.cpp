// The test keys `odos` `o_res` `oo_mi` `oo_fa`, a small keyboard of do re mi fa whose sounds follow
// the fine-tune level `ses`, and the fine-tune buttons `a_1` `a_2` `a1` `a2`, `a_3` (F9 sets -3 and
// tunes `kem_do`) and `a3`.

#include <array>
#include <cmath>

#include "assets/sounds.h"
#include "common/globals.h"
#include "keyboard/parts.h"
#include "platform/sound.h"

namespace dk::keyboard {

namespace {

struct TestKey {
  const char* type;
  const char* sound;
  int letter;
};

constexpr std::array<TestKey, 4> kTestKeys = {{
    {"odos", "sdo", 65},
    {"o_res", "sre", 83},
    {"oo_mi", "smi", 68},
    {"oo_fa", "sfa", 70},
}};

// Sounds 30 to 33 of the sound list are stopped before a test key starts its own.
constexpr int kFirstStopped = 30, kLastStopped = 33;

constexpr int kHoldRelease = 5;  // frames a fine-tune button's level outlasts its hold
constexpr int kF9Release = 10;   // frames `a_3`'s level outlasts F9

void show_on_indicator(World& w, const char* picture) {
  w.each("object16", [&](Instance& i) { i.set_sprite(picture, 0, 1); });
}

void apply_level(World& w, const char* sound) {
  double f = 1;
  if (level_factor(globals(w).ses, f)) w.sound().set_asset_pitch(sound, f);
}

}  // namespace

bool level_factor(double level, double& factor) {
  if (level < -3 || level > 5 || level != std::floor(level)) return false;
  factor = 1 + level / 100;
  return true;
}

void register_test_keys(World& w) {
  for (const TestKey& k : kTestKeys) {
    ObjectType& t = w.define(k.type);
    t.sprite = k.type;
    t.depth = kDepthControl;
    const char* sound = k.sound;
    t.create = [sound](World& world, Instance&) {
      globals(world).ses = 0;
      world.sound().set_asset_pitch(sound, 1);
    };
    t.step = [sound](World& world, Instance&) { apply_level(world, sound); };
    Handler play = [sound](World& world, Instance&) {
      for (int n = kFirstStopped; n <= kLastStopped; ++n) world.sound().stop(sound_name(n));
      world.sound().play(sound, 10, false);
    };
    t.press = play;
    t.key_down[k.letter] = play;
  }

  auto level_zero = [](World& world, Instance&) { globals(world).ses = 0; };

  // a_1 and a_2 show the same picture, asa_pic1; a1 shows none; a2 sets the level 2 and shows
  // yuka_pic1. None of them sets another level.
  for (const char* name : {"a_1", "a_2"}) {
    ObjectType& t = w.define(name);
    t.sprite = name;
    t.create = level_zero;
    t.hold = [](World& world, Instance& self) {
      show_on_indicator(world, "asa_pic1");
      self.set_alarm(0, kHoldRelease);
    };
    t.alarm[0] = [](World& world, Instance&) {
      show_on_indicator(world, "sprite6");
      globals(world).ses = 0;
    };
  }
  {
    ObjectType& t = w.define("a1");
    t.sprite = "a1";
    t.create = level_zero;
    t.hold = [](World&, Instance& self) { self.set_alarm(0, kHoldRelease); };
    t.alarm[0] = level_zero;
  }
  {
    ObjectType& t = w.define("a2");
    t.sprite = "a2";
    t.create = level_zero;
    t.hold = [](World& world, Instance& self) {
      globals(world).ses = 2;
      show_on_indicator(world, "yuka_pic1");
      self.set_alarm(0, kHoldRelease);
    };
    t.alarm[0] = [](World& world, Instance&) {
      show_on_indicator(world, "sprite6");
      globals(world).ses = 0;
    };
  }
  {
    // Invisible. F9 is read from the hardware keyboard only, so the lowest bend touch key bends
    // the last note without also retuning.
    ObjectType& t = w.define("a_3");
    t.create = [](World& world, Instance&) {
      globals(world).ses = 0;
      world.sound().set_asset_pitch("kem_do", 1);
    };
    t.step = [](World& world, Instance& self) {
      apply_level(world, "kem_do");
      if (world.input().direct(120)) {
        globals(world).ses = -3;
        self.set_alarm(0, kF9Release);
      }
    };
    t.alarm[0] = level_zero;
  }
  w.define("a3").sprite = "a3";
}

}  // namespace dk::keyboard
