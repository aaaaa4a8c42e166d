#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/types.h"

namespace dk {

namespace {

// While SDL looks for a display, the Wayland client library's complaints (no XDG_RUNTIME_DIR, no
// compositor) stay out of the terminal: the program says in one line what it found. Afterwards
// the library's messages print as before.
class QuietWaylandProbe {
 public:
  using LogFn = void (*)(const char*, va_list);
  QuietWaylandProbe() {
    lib_ = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (lib_) set_ = reinterpret_cast<void (*)(LogFn)>(::dlsym(lib_, "wl_log_set_handler_client"));
    if (set_) set_([](const char*, va_list) {});
  }
  ~QuietWaylandProbe() {
    if (set_) set_([](const char* format, va_list args) { std::vfprintf(stderr, format, args); });
    // The library stays loaded: SDL holds it too while the window lives.
  }
  QuietWaylandProbe(const QuietWaylandProbe&) = delete;
  QuietWaylandProbe& operator=(const QuietWaylandProbe&) = delete;

 private:
  void* lib_ = nullptr;
  void (*set_)(LogFn) = nullptr;
};

// Whether SDL_VIDEODRIVER (one name, or several separated by commas) names the driver.
bool asked_for(const char* driver) {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  if (!env) return false;
  std::istringstream names(env);
  for (std::string n; std::getline(names, n, ',');)
    if (SDL_strcasecmp(n.c_str(), driver) == 0) return true;
  return false;
}

// Whether the machine has a graphics device to render with (a DRM node). Without one an
// accelerated renderer would be a software rasterizer behind OpenGL, which costs more time and
// memory than SDL's own software renderer drawing into the window's shared-memory surface.
bool has_gpu() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

// Whether an OpenGL renderer draws on the processor (Mesa's rasterizers, as on a display that
// offers no direct rendering).
bool gl_on_processor(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const char* name = get ? reinterpret_cast<const char*>(get(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (SDL_strstr(name, soft)) return true;
  return false;
}

SDL_Renderer* software_renderer(SDL_Window* window) {
  // The window's surface in the display's shared memory, not a GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The renderer that costs least: accelerated on a graphics device, else SDL's software renderer.
// An OpenGL renderer that turns out to draw on the processor is given up, with its window (a
// window made for OpenGL shows no software surface), and `make_window` makes another.
SDL_Renderer* create_renderer(SDL_Window*& window, const std::function<SDL_Window*()>& make_window) {
  // A renderer the user names (SDL_RENDER_DRIVER) is SDL's to find.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!named && !has_gpu())
    if (SDL_Renderer* r = software_renderer(window)) return r;
  SDL_Renderer* r =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (r && !named && gl_on_processor(r)) {
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    window = make_window();
    r = window ? software_renderer(window) : nullptr;
  }
  return r || !window ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(bool fullscreen, std::string& error) {
  // Touches come as finger events and the mouse as the mouse: neither is copied into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  int started = 0;
  {
    QuietWaylandProbe quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (started != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Without a display SDL falls back on drivers that draw into memory: a window nobody sees.
  const char* driver = SDL_GetCurrentVideoDriver();
  for (const char* invisible : {"offscreen", "dummy"}) {
    if (driver && SDL_strcasecmp(driver, invisible) == 0) {
      if (!asked_for(invisible)) {
        error = std::string("SDL found only its ") + invisible + " video driver";
        return nullptr;
      }
      // Asked for: nothing is shown, so no graphics driver is loaded to accelerate it.
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto make_window = [flags]() -> SDL_Window* {
    SDL_Window* made = SDL_CreateWindow("Dokun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW, kScreenH, flags);
    if (made) SDL_SetWindowMinimumSize(made, kScreenW / 4, kScreenH / 4);
    return made;
  };
  w->window_ = make_window();
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  w->renderer_ = create_renderer(w->window_, make_window);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      w->accel_ = SDL_SensorOpen(i);
      if (w->accel_) break;
    }
  }
  return w;
}

SdlWindow::~SdlWindow() {
  if (accel_) SDL_SensorClose(accel_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::window_size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void SdlWindow::pixel_size(int& w, int& h) const {
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) window_size(w, h);
}

double SdlWindow::tilt_y() const {
  if (!accel_) return 0;
  float data[3] = {0, 0, 0};
  if (SDL_SensorGetData(accel_, data, 3) != 0) return 0;
  return std::clamp(static_cast<double>(data[1]) / SDL_STANDARD_GRAVITY, -1.0, 1.0);
}

std::string SdlWindow::video_driver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "none";
}

std::string SdlWindow::renderer_name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  const bool plain = (info.flags & SDL_RENDERER_ACCELERATED) || SDL_strcmp(info.name, "software") == 0;
  return std::string(info.name) + (plain ? "" : " (software)");
}

std::unique_ptr<SdlOffscreen> SdlOffscreen::open(std::string& error) {
  // Always the offscreen driver, whatever SDL_VIDEODRIVER says: a headless run shows no window.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing is shown, so no graphics driver is loaded for the window's framebuffer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlOffscreen> o(new SdlOffscreen());
  o->window_ = SDL_CreateWindow("Dokun", 0, 0, kScreenW, kScreenH, SDL_WINDOW_HIDDEN);
  if (o->window_) o->renderer_ = SDL_CreateRenderer(o->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!o->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  return o;
}

SdlOffscreen::~SdlOffscreen() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string sdl_error() { return SDL_GetError(); }

bool sdl_open_url(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

}  // namespace dk
