// The window's event loop: SDL events to the world's input, frames on the frame clock (a key
// going down or a touch beginning runs its frame at once), and each run of frames put on the
// window.
#pragma once

#include <functional>

namespace dk {

class World;
class Services;
class SdlWindow;
class SdlRenderer;

struct SdlLoop {
  World& world;
  SdlWindow& window;
  SdlRenderer& renderer;  // draws the world's frames in `window`
  const Services& services;
  std::function<bool()> stop = [] { return false; };  // asked to stop between frames
  std::function<void()> resized = [] {};             // after the window's size changed
  std::function<void()> stepped = [] {};             // after frames ran, before they are shown
};

// Runs until the window is closed, the world ends or `stop` says so; true when the window was
// closed (SDL's quit event).
bool run_sdl_loop(const SdlLoop& loop);

}  // namespace dk
