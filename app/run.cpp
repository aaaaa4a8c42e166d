#include "app/run.h"

#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <thread>
#include <unordered_map>

#include "app/asset_index.h"
#include "app/game.h"
#include "app/json_trace.h"
#include "app/script.h"
#include "app/system.h"
#include "platform/headless/recording_sound.h"
#include "platform/openal/openal_sound.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

#ifndef DOKUN_DEFAULT_ASSET_DIR
#define DOKUN_DEFAULT_ASSET_DIR "assets"
#endif

namespace dk::app {

namespace {

constexpr int kVoices = 64;
constexpr int kBadInput = 2;
constexpr int kOutputFailed = 1;

int fail(int status, const std::string& message) {
  std::cerr << "dokun: " << message << '\n';
  return status;
}

std::filesystem::path assets_dir(const Options& o) {
  return o.assets.empty() ? std::filesystem::path(DOKUN_DEFAULT_ASSET_DIR) : std::filesystem::path(o.assets);
}

std::filesystem::path data_dir(const Options& o) {
  return o.data_dir.empty() ? SettingsStore::default_dir() : std::filesystem::path(o.data_dir);
}

// A back end that only keeps time, each sound lasting as long as its file says; nullptr (with the
// error) when a file cannot be read.
std::unique_ptr<RecordingSoundBackend> clock_backend(const AssetIndex& idx, std::string& error) {
  std::unordered_map<std::string, double> lengths;
  for (const std::string& name : idx.sounds) {
    const double s = file_seconds(idx.sound_file(name), error);
    if (s < 0) return nullptr;
    lengths.emplace(name, s);
  }
  return std::make_unique<RecordingSoundBackend>(
      kVoices, [lengths = std::move(lengths)](const std::string& name) {
        auto it = lengths.find(name);
        return it == lengths.end() ? -1.0 : it->second;
      });
}

std::function<bool()> online_hook(Online mode) {
  switch (mode) {
    case Online::Yes: return [] { return true; };
    case Online::No: return [] { return false; };
    case Online::Auto: break;
  }
  return [] { return any_interface_up(); };
}

// Where the trace goes, when asked for.
struct TraceFile {
  std::ofstream file;
  std::unique_ptr<JsonTrace> sink;
  std::string path;
  bool open(const std::string& p) {
    path = p;
    file.open(p, std::ios::out | std::ios::trunc);
    if (!file) return false;
    sink = std::make_unique<JsonTrace>(file);
    return true;
  }
  bool finish() {
    if (!sink) return true;
    file.flush();
    return static_cast<bool>(file);
  }
};

}  // namespace

Program the_game() { return {register_game, kFirstScreen}; }

int run(const Options& o, const Program& program) {
  if (o.help) {
    std::cout << kUsage;
    return 0;
  }
  return o.headless ? run_headless(o, program) : run_window(o, program);
}

int run_headless(const Options& o, const Program& program) {
  std::string error;
  const auto idx = read_asset_index(assets_dir(o), error);
  if (!idx) return fail(kBadInput, error);

  std::vector<ScriptLine> script;
  if (!o.input.empty()) {
    std::ifstream in(o.input);
    if (!in) return fail(kBadInput, "cannot read input " + o.input);
    auto parsed = parse_script(in, error);
    if (!parsed) return fail(kBadInput, o.input + ": " + error);
    script = std::move(*parsed);
  }

  // Sound: a clock that knows each sound's length, or OpenAL's loopback device mixing into memory.
  std::unique_ptr<SoundBackend> backend;
  if (o.loopback) {
    auto al = OpenAlSound::open_loopback({kVoices, 100, 48000}, error);
    if (!al) return fail(kBadInput, error);
    if (!al->load(idx->dir / "sounds", idx->sounds, error)) return fail(kBadInput, error);
    al->clock_by_frames(true);
    backend = std::move(al);
  } else {
    backend = clock_backend(*idx, error);
    if (!backend) return fail(kBadInput, error);
  }

  TraceFile trace;
  if (!o.trace.empty() && !trace.open(o.trace)) return fail(kOutputFailed, "cannot write trace " + o.trace);

  SoundSystem sound(*backend);
  RecordingRenderer renderer;
  Services services;
  SettingsStore settings(data_dir(o));
  World world(sound, renderer, services, settings);
  // Links go into the trace only; nothing is opened. Online and the seed have fixed defaults, so a
  // headless run repeats exactly.
  SystemHooks hooks;
  hooks.online = online_hook(o.online.value_or(Online::Yes));
  hooks.tilt_y = [] { return 0.0; };
  services.set_hooks(hooks);
  world.seed(o.seed.value_or(1));
  if (trace.sink) world.trace().add(trace.sink.get());

  program.install(world);
  world.start(program.first_screen);

  std::size_t next = 0;
  for (long f = 0; f < o.frames && !world.ended(); ++f) {
    std::vector<const ScriptLine*> dumps;
    for (; next < script.size() && script[next].frame == f; ++next) {
      const ScriptLine& l = script[next];
      switch (l.kind) {
        case ScriptLine::Raw:
          world.push_input(l.event);
          break;
        case ScriptLine::TouchObject: {
          const std::string where = o.input + ": input line " + std::to_string(l.line) + ": ";
          if (!world.find_type(l.type)) return fail(kBadInput, where + "no object type " + l.type);
          Instance* i = world.first(l.type);
          if (!i)
            return fail(kBadInput, where + "no active instance of " + l.type + " in frame " + std::to_string(f));
          const Box b = world.box(*i);
          const double x = b.valid ? (b.l + b.r) / 2 : i->x;
          const double y = b.valid ? (b.t + b.b) / 2 : i->y;
          world.push_input({InputEvent::TouchDown, l.event.id, x, y});
          break;
        }
        case ScriptLine::Dump:
          dumps.push_back(&l);
          break;
      }
    }
    world.step_frame();
    if (trace.sink)
      for (std::size_t d = 0; d < dumps.size(); ++d) trace.sink->dump(world, f);
  }
  if (!trace.finish()) return fail(kOutputFailed, "cannot write trace " + o.trace);

  if (!o.screenshot.empty()) {
    // The last frame again, drawn by the real renderer into an offscreen target.
    auto offscreen = SdlOffscreen::open(error);
    if (!offscreen) return fail(kOutputFailed, "cannot draw the screenshot: " + error);
    SdlRenderer sdl(offscreen->renderer());
    if (!sdl.ok()) return fail(kOutputFailed, "cannot draw the screenshot: " + std::string(SDL_GetError()));
    if (!sdl.load(idx->dir / "sprites", idx->sprites, error)) return fail(kBadInput, error);
    sdl.begin_frame();
    for (const auto& c : renderer.cmds()) {
      if (c.kind == RecordingRenderer::Cmd::Sprite)
        sdl.sprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.color, c.alpha);
      else
        sdl.rect(c.x, c.y, c.x2, c.y2, c.color, c.alpha);
    }
    sdl.draw_banner_on_screen(services);
    if (!sdl.screenshot(o.screenshot, error)) return fail(kOutputFailed, error);
  }
  return 0;
}

int run_window(const Options& o, const Program& program) {
  std::string error;
  const auto idx = read_asset_index(assets_dir(o), error);
  if (!idx) return fail(kBadInput, error);

  auto window = SdlWindow::open(o.fullscreen, error);
  if (!window) return fail(kBadInput, "no display to open a window on (" + error + "); use --headless to run without one");
  SdlRenderer renderer(window->renderer());
  if (!renderer.ok()) return fail(kBadInput, "cannot draw in the window: " + std::string(SDL_GetError()));

  // Sound on the machine's device; without one the program runs silent on a clock. The sounds
  // decode on threads of their own while this thread loads the pictures (whose files decode on
  // threads too), so the two take the time of the longer, not of both.
  std::unique_ptr<SoundBackend> backend;
  std::string sound_error;
  std::thread sounds;
  if (auto al = OpenAlSound::open_device({kVoices, 100, 48000}, error)) {
    sounds = std::thread([&sound_error, al = al.get(), dir = idx->dir / "sounds", &names = idx->sounds] {
      al->load(dir, names, sound_error);
    });
    backend = std::move(al);
  } else {
    std::cerr << "dokun: warning: " << error << "; the keyboard runs without sound\n";
    backend = clock_backend(*idx, error);
    if (!backend) return fail(kBadInput, error);
  }
  const bool pictures = renderer.load(idx->dir / "sprites", idx->sprites, error);
  if (sounds.joinable()) sounds.join();
  if (!pictures) return fail(kBadInput, error);
  if (!sound_error.empty()) return fail(kBadInput, sound_error);

  TraceFile trace;
  if (!o.trace.empty() && !trace.open(o.trace)) return fail(kOutputFailed, "cannot write trace " + o.trace);

  SoundSystem sound(*backend);
  Services services;
  SettingsStore settings(data_dir(o));
  World world(sound, renderer, services, settings);
  SdlInput input;
  const auto online = online_hook(o.online.value_or(Online::Auto));
  SdlWindow* win = window.get();
  auto update_geometry = [&] {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    win->window_size(ww, wh);
    win->pixel_size(pw, ph);
    input.set_geometry(ww, wh, pw, ph);
    SystemHooks hooks;
    hooks.online = online;
    hooks.tilt_y = [win] { return win->tilt_y(); };
    hooks.open_url = [](const std::string& url) {
      std::string why;
      if (!web_address(url))
        std::cerr << "dokun: not opening " << url << ": only http and https addresses are opened\n";
      else if (!sdl_open_url(url, why))
        std::cerr << "dokun: cannot open " << url << ": " << why << '\n';
    };
    hooks.display_w = pw;
    hooks.display_h = ph;
    services.set_hooks(hooks);
  };
  update_geometry();
  // A run without --seed differs from the last one, as a player expects of random choices.
  world.seed(o.seed.value_or(std::random_device{}()));
  if (trace.sink) world.trace().add(trace.sink.get());

  program.install(world);
  world.start(program.first_screen);

  // A fixed step of 60 frames a second: as many frames as the clock owes, then one picture. Only
  // the shown frame is drawn: the renderer draws a frame when it is put on the window.
  const double step = 1.0 / kFrameRate;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = step;  // the first frame runs at once
  std::vector<InputEvent> events;
  bool quit = false;
  while (!quit && !world.ended()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_geometry();
      // The renderer lost what its target held: the next shown frame is drawn whole.
      if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) renderer.redraw_all();
      events.clear();
      input.translate(e, events);
      for (const InputEvent& ev : events) world.push_input(ev);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    owed += static_cast<double>(now - last) / ticks;
    last = now;
    // After a stall (a dragged window, a sleeping machine) the program goes on from now.
    if (owed > 0.25) owed = step;
    bool drawn = false;
    while (owed >= step && !world.ended() && !quit) {
      world.step_frame();
      owed -= step;
      drawn = true;
    }
    if (drawn && trace.sink) trace.file.flush();  // a window run's trace can be followed as it grows
    if (drawn)
      renderer.present(services);
    else
      SDL_Delay(1);
  }
  if (!trace.finish()) return fail(kOutputFailed, "cannot write trace " + o.trace);
  return 0;
}

int main(const std::vector<std::string>& args) {
  std::string error;
  const auto options = parse_options(args, error);
  if (!options) {
    std::cerr << "dokun: " << error << '\n' << kUsage;
    return kBadInput;
  }
  return run(*options, the_game());
}

}  // namespace dk::app
