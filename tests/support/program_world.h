// The program's world on a given sound back end and renderer, as a window run without --trace has
// it (no trace sink), with its settings in a fresh temporary folder removed with it. Tests and
// benchmarks build on it.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/world.h"
#include "tests/support/centre.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

struct ProgramWorld {
  ProgramWorld(SoundBackend& backend, Renderer& renderer)
      : sound(backend), dir(fresh_folder("program")), settings(dir), world(sound, renderer, services, settings) {
    SystemHooks hooks;
    hooks.online = [] { return true; };
    hooks.tilt_y = [] { return 0.0; };
    hooks.display_w = kScreenW;
    hooks.display_h = kScreenH;
    services.set_hooks(hooks);
  }
  ~ProgramWorld() { remove_folder(dir); }
  ProgramWorld(const ProgramWorld&) = delete;
  ProgramWorld& operator=(const ProgramWorld&) = delete;

  SoundSystem sound;
  Services services;
  std::filesystem::path dir;
  SettingsStore settings;
  World world;
};

// room0 in play: a rhythm loop playing, ten fingers resting on the note keys and the screen's
// decorations moving. Starts room0 on a world that has the game registered and leaves it so after
// `settle` frames.
inline void put_room0_in_play(World& w, int settle = 120) {
  w.start("room0");
  w.step_frame();
  // The second rhythm of bank A loops from here on.
  const Point slot = centre_of(w, "aa_2_bos");
  w.push_input({InputEvent::TouchDown, 0, slot.x, slot.y});
  w.step_frame();
  w.push_input({InputEvent::TouchUp, 0, 0, 0});
  w.step_frame();
  // Ten fingers on ten of the twelve note keys (the white keys along the bottom, 65 pixels apart).
  for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchDown, id, 44.0 + 65 * id, 420.0});
  // Fades and first-use hints settle into what a player sees while playing.
  for (int f = 0; f < settle; ++f) w.step_frame();
}

}  // namespace dk::test
