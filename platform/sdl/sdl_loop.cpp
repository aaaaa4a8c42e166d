#include "platform/sdl/sdl_loop.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/types.h"
#include "platform/world.h"

namespace dk {

bool run_sdl_loop(const SdlLoop& loop) {
  World& world = loop.world;
  SdlInput input;
  const auto update_geometry = [&] {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    loop.window.window_size(ww, wh);
    loop.window.pixel_size(pw, ph);
    input.set_geometry(ww, wh, pw, ph);
  };
  update_geometry();

  // 60 frames a second, a press's frame at once (see FrameClock), then one picture. Only the shown
  // frame is drawn: the renderer draws a frame when it is put on the window. Between frames the
  // loop sleeps until the next tick or the next event, whichever comes first.
  FrameClock clock(1.0 / kFrameRate);
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [ticks] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks; };
  std::vector<InputEvent> events;
  bool quit = false;
  const auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) quit = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      update_geometry();
      loop.resized();
    }
    // A lost target or an uncovered window: the next picture is drawn or put on it whole.
    loop.renderer.window_event(e);
    events.clear();
    input.translate(e, events);
    for (const InputEvent& ev : events) {
      world.push_input(ev);
      if (hurries_frame(ev)) clock.hurry();
    }
  };
  while (!quit && !world.ended() && !loop.stop()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    bool drawn = false;
    for (int n = clock.due(seconds()); n > 0 && !world.ended() && !quit && !loop.stop(); --n) {
      world.step_frame();
      drawn = true;
    }
    if (drawn) {
      loop.stepped();
      loop.renderer.present(loop.services);
      continue;
    }
    const int wait_ms = static_cast<int>(std::ceil(clock.wait(seconds()) * 1000));
    if (wait_ms > 0 && SDL_WaitEventTimeout(&e, wait_ms)) handle(e);
  }
  return quit;
}

}  // namespace dk
