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

namespace dk::test {

struct ProgramWorld {
  ProgramWorld(SoundBackend& backend, Renderer& renderer)
      : sound(backend), dir(fresh()), settings(dir), world(sound, renderer, services, settings) {
    SystemHooks hooks;
    hooks.online = [] { return true; };
    hooks.tilt_y = [] { return 0.0; };
    hooks.display_w = kScreenW;
    hooks.display_h = kScreenH;
    services.set_hooks(hooks);
  }
  ~ProgramWorld() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  ProgramWorld(const ProgramWorld&) = delete;
  ProgramWorld& operator=(const ProgramWorld&) = delete;

  SoundSystem sound;
  Services services;
  std::filesystem::path dir;
  SettingsStore settings;
  World world;

 private:
  static std::filesystem::path fresh() {
    static std::atomic<int> n{0};
    return std::filesystem::temp_directory_path() /
           ("dokun-program-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  }
};

}  // namespace dk::test
