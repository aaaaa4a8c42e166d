// The program's real window on the X display named by DISPLAY, for the benchmarks that measure
// drawing as a player's screen has it (run them under Xvfb where there is no display:
// `xvfb-run -s "-screen 0 1280x800x24" build/bench/bench_draw`).
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/asset_index.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace dk::bench {

// Opens the window as the program does, with the renderer it chooses (or the one `render_driver`
// names); nullptr and `error` without a display.
inline std::unique_ptr<SdlWindow> open_display_window(std::string& error, const char* render_driver = nullptr) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    error = "no X display (DISPLAY is not set): run under xvfb-run";
    return nullptr;
  }
  SDL_ResetHints();  // an offscreen run before this one leaves its driver hints
  if (render_driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, render_driver);
  return SdlWindow::open(false, error);
}

// The window for one benchmark, named in its label; nullptr, and the benchmark skipped with the
// reason, without a display.
inline std::unique_ptr<SdlWindow> window_for(benchmark::State& state, const char* render_driver) {
  std::string error;
  auto window = open_display_window(error, render_driver);
  if (!window) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  state.SetLabel(window->video_driver() + ", " + window->renderer_name());
  return window;
}

// The program's pictures from the build's asset folder.
inline bool load_pictures(SdlRenderer& r, const char* asset_dir, std::string& error) {
  const auto idx = app::read_asset_index(asset_dir, error);
  return idx && r.load(idx->dir / "sprites", idx->sprites, error);
}

}  // namespace dk::bench
