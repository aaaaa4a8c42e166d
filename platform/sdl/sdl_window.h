// The SDL window the keyboard runs in: resizable or full-screen, with an accelerated renderer when
// the machine has a graphics device and SDL's software renderer on the window's surface when it has
// none, and the accelerometer when the device has one.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_Sensor;

namespace dk {

class SdlWindow {
 public:
  // Starts SDL's video and opens the window; nullptr (and `error` filled in) when there is no
  // display. SDL's offscreen and dummy drivers show nothing, so they count as no display unless
  // SDL_VIDEODRIVER names them.
  static std::unique_ptr<SdlWindow> open(bool fullscreen, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // Size in SDL's event units and in device pixels.
  void window_size(int& w, int& h) const;
  void pixel_size(int& w, int& h) const;
  // The tilt along the device's y axis in units of gravity (about -1 to 1), 0 without an
  // accelerometer.
  double tilt_y() const;
  // What SDL opened: its video driver and the renderer's name.
  std::string video_driver() const;
  std::string renderer_name() const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  _SDL_Sensor* accel_ = nullptr;
};

// An offscreen SDL renderer for screenshots of headless runs: no window is shown.
class SdlOffscreen {
 public:
  static std::unique_ptr<SdlOffscreen> open(std::string& error);
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlOffscreen() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// What SDL last said went wrong.
std::string sdl_error();

// Opens an address in the system browser through SDL (never a shell).
bool sdl_open_url(const std::string& url, std::string& error);

}  // namespace dk
