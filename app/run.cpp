#include "app/run.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "app/asset_index.h"
#include "app/echo.h"
#include "app/game.h"
#include "app/json_trace.h"
#include "app/mix.h"
#include "app/script.h"
#include "app/signals.h"
#include "app/system.h"
#include "app/text_file.h"
#include "assets/catalogue.h"
#include "platform/frame_clock.h"
#include "platform/headless/headless.h"
#include "platform/headless/recording_sound.h"
#include "platform/openal/mix_file.h"
#include "platform/openal/openal_sound.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"

#ifndef DOKUN_DEFAULT_ASSET_DIR
#define DOKUN_DEFAULT_ASSET_DIR "assets"
#endif
// Where an installed program's assets lie, from the folder of the program itself.
#ifndef DOKUN_INSTALLED_ASSET_DIR
#define DOKUN_INSTALLED_ASSET_DIR "../share/dokun"
#endif

namespace dk::app {

namespace {

namespace fs = std::filesystem;

constexpr int kVoices = 64;
constexpr int kFailed = 2;

int fail(const std::string& message) {
  std::cerr << "dokun: " << message << '\n';
  return kFailed;
}

// What was opened, said once each with --verbose.
struct Verbose {
  bool on = false;
  void say(const std::string& what, const std::string& value) const {
    if (on) std::cerr << "dokun: " << what << ": " << value << '\n';
  }
};

// --assets, else the assets installed beside the program, else the ones the build rendered.
fs::path assets_dir(const Options& o) {
  if (!o.assets.empty()) return o.assets;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = (self.parent_path() / DOKUN_INSTALLED_ASSET_DIR).lexically_normal();
    if (fs::is_regular_file(installed / "sounds.txt", ec)) return installed;
  }
  return DOKUN_DEFAULT_ASSET_DIR;
}

fs::path data_dir(const Options& o) { return o.data_dir.empty() ? SettingsStore::default_dir() : fs::path(o.data_dir); }

// The sounds and pictures the program uses: the ones it names, and every object type's own
// picture, which a world of the program's types knows.
void needed_assets(const Program& program, std::vector<std::string>& sounds, std::vector<std::string>& pictures) {
  HeadlessOptions none{.data_dir = {}};  // a world of types only: no settings folder is opened
  HeadlessPlatform scratch(none);
  program.install(scratch.world());
  sounds = program.sounds;
  pictures = program.pictures;
  for (const ObjectType* t : scratch.world().types())
    if (!t->sprite.empty()) pictures.push_back(t->sprite);
}

// The asset index, checked against what the program uses; nothing (and the error) otherwise.
std::optional<AssetIndex> load_index(const Options& o, const Program& program, std::string& error) {
  auto idx = read_asset_index(assets_dir(o), error);
  if (!idx) return std::nullopt;
  std::vector<std::string> sounds, pictures;
  needed_assets(program, sounds, pictures);
  const std::string missing = missing_assets(*idx, sounds, pictures);
  if (!missing.empty()) {
    error = "the assets in " + echo_text(idx->dir.string()) + " lack what the program uses: " + missing;
    return std::nullopt;
  }
  return idx;
}

// A back end that only keeps time, each sound lasting as long as the index says.
std::unique_ptr<RecordingSoundBackend> clock_backend(const AssetIndex& idx) {
  return std::make_unique<RecordingSoundBackend>(kVoices, [lengths = idx.sound_seconds](const std::string& name) {
    auto it = lengths.find(name);
    return it == lengths.end() ? -1.0 : it->second;
  });
}

void say_limiter(const Verbose& v, const OpenAlSound& al) { v.say("output limiter", al.limiter() ? "on" : "off"); }

void say_folders(const Verbose& v, const AssetIndex& idx, const Options& o) {
  v.say("assets", echo_text(idx.dir.string()));
  const fs::path data = data_dir(o);
  v.say("data folder", data.empty() ? "none (settings are kept in memory only)" : echo_text(data.string()));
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

Program the_game() {
  Program p{register_game, kFirstScreen};
  p.sounds = sound_names();
  p.mix = game_mix();
  for (const SpriteDef& d : sprite_catalogue()) p.pictures.push_back(d.name);
  return p;
}

int run(const Options& o, const Program& program) {
  if (o.help) {
    std::cout << help_text();
    return 0;
  }
  if (o.version) {
    std::cout << "dokun " << kVersion << '\n';
    return 0;
  }
  // A program whose registration refers to a type it never defines stops before it starts.
  try {
    return o.headless ? run_headless(o, program) : run_window(o, program);
  } catch (const UndefinedTypeError& e) {
    return fail(e.what());
  }
}

int run_headless(const Options& o, const Program& program) {
  const StopSignals stop;
  const Verbose verbose{o.verbose};
  std::string error;
  const auto idx = load_index(o, program, error);
  if (!idx) return fail(error);

  std::vector<ScriptLine> script;
  if (!o.input.empty()) {
    std::string text;
    if (!read_text_file(o.input, kMaxScriptBytes, text, error)) return fail("--input: " + error);
    std::istringstream in(text);
    auto parsed = parse_script(in, error);
    if (!parsed) return fail(echo_text(o.input) + ": " + error);
    script = std::move(*parsed);
  }

  // Sound: a clock that knows each sound's length, or OpenAL's loopback device mixing into memory,
  // and with --audio-out into a file as well.
  MixFile mix_file;
  std::unique_ptr<SoundBackend> backend;
  if (o.loopback) {
    auto al = OpenAlSound::open_loopback({kVoices, 100, 48000}, error);
    if (!al) return fail(error);
    if (!al->load(idx->dir / "sounds", idx->sounds, error)) return fail(error);
    al->clock_by_frames(true);
    if (!o.audio_out.empty()) {
      if (!mix_file.open(o.audio_out, al->rate(), error)) return fail("--audio-out: " + error);
      al->on_mixed([&mix_file](const float* stereo, int frames) { mix_file.write(stereo, frames); });
    }
    verbose.say("audio device", "loopback: " + describe(al->timing()));
    say_limiter(verbose, *al);
    backend = std::move(al);
  } else {
    backend = clock_backend(*idx);
    verbose.say("audio device", "none (a clock of the sounds' lengths)");
  }
  say_folders(verbose, *idx, o);

  TraceFile trace;
  if (!o.trace.empty() && !trace.open(o.trace)) return fail("cannot write trace " + echo_text(o.trace));

  SoundSystem sound(*backend);
  sound.set_mix(program.mix);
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
  for (long f = 0; f < o.frames && !world.ended() && !stop.caught(); ++f) {
    std::vector<const ScriptLine*> dumps;
    for (; next < script.size() && script[next].frame == f; ++next) {
      const ScriptLine& l = script[next];
      switch (l.kind) {
        case ScriptLine::Raw:
          world.push_input(l.event);
          break;
        case ScriptLine::TouchObject: {
          const std::string where = echo_text(o.input) + ": input line " + std::to_string(l.line) + ": ";
          if (!world.find_type(l.type)) return fail(where + "no object type " + echo_text(l.type));
          Instance* i = world.first(l.type);
          if (!i)
            return fail(where + "no active instance of " + echo_text(l.type) + " in frame " + std::to_string(f));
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
  const bool stopped = stop.trace_end(world);
  if (!trace.finish()) return fail("cannot write trace " + echo_text(o.trace));
  if (!mix_file.close(error)) return fail("--audio-out: " + error);

  if (!o.screenshot.empty()) {
    // The last frame again, drawn by the real renderer into an offscreen target.
    auto offscreen = SdlOffscreen::open(error);
    if (!offscreen) return fail("cannot draw the screenshot: " + error);
    SdlRenderer sdl(offscreen->renderer());
    if (!sdl.ok()) return fail("cannot draw the screenshot: " + std::string(SDL_GetError()));
    if (!sdl.load(idx->dir / "sprites", idx->sprites, error)) return fail(error);
    sdl.begin_frame();
    for (const auto& c : renderer.cmds()) {
      if (c.kind == RecordingRenderer::Cmd::Sprite)
        sdl.sprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.color, c.alpha);
      else
        sdl.rect(c.x, c.y, c.x2, c.y2, c.color, c.alpha);
    }
    sdl.draw_banner_on_screen(services);
    if (!sdl.screenshot(o.screenshot, error)) return fail(error);
  }
  return stopped ? stop.status() : 0;
}

int run_window(const Options& o, const Program& program) {
  const StopSignals stop;
  const Verbose verbose{o.verbose};
  std::string error;
  const auto idx = load_index(o, program, error);
  if (!idx) return fail(error);

  auto window = SdlWindow::open(o.fullscreen, error);
  if (!window) return fail("no display to open a window on (" + error + "); use --headless to run without one");
  SdlRenderer renderer(window->renderer());
  if (!renderer.ok()) return fail("cannot draw in the window: " + std::string(SDL_GetError()));
  verbose.say("video driver", window->video_driver());
  verbose.say("renderer", window->renderer_name());

  // Sound on the machine's device; without one the program runs silent on a clock. The sounds
  // decode on threads of their own while this thread loads the pictures (whose files decode on
  // threads too), so the two take the time of the longer, not of both.
  std::unique_ptr<SoundBackend> backend;
  std::string sound_error;
  std::thread sounds;
  const OpenAlSound* device = nullptr;
  if (auto al = OpenAlSound::open_device({kVoices, 100, 48000}, error)) {
    device = al.get();
    sounds = std::thread([&sound_error, al = al.get(), dir = idx->dir / "sounds", &names = idx->sounds] {
      al->load(dir, names, sound_error);
    });
    backend = std::move(al);
  } else {
    std::cerr << "dokun: warning: " << error << "; the keyboard runs without sound\n";
    backend = clock_backend(*idx);
  }
  const bool pictures = renderer.load(idx->dir / "sprites", idx->sprites, error);
  if (sounds.joinable()) sounds.join();
  if (!pictures) return fail(error);
  if (!sound_error.empty()) return fail(sound_error);
  // Said once the device has played a while, so that its queue is what it keeps in play.
  if (device) {
    verbose.say("audio device", describe(device->timing_now()));
    say_limiter(verbose, *device);
  }
  say_folders(verbose, *idx, o);

  TraceFile trace;
  if (!o.trace.empty() && !trace.open(o.trace)) return fail("cannot write trace " + echo_text(o.trace));

  SoundSystem sound(*backend);
  sound.set_mix(program.mix);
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
      if (const std::string refused = link_refusal(url); !refused.empty())
        std::cerr << "dokun: " << refused << '\n';
      else if (!sdl_open_url(url, why))
        std::cerr << "dokun: cannot open " << echo_text(url) << ": " << why << '\n';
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

  // 60 frames a second, a press's frame at once (see FrameClock), then one picture. Only the shown
  // frame is drawn: the renderer draws a frame when it is put on the window. Between frames the
  // loop sleeps until the next tick or the next event, whichever comes first.
  FrameClock clock(1.0 / kFrameRate);
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [ticks] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticks; };
  std::vector<InputEvent> events;
  bool quit = false;
  auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_QUIT) quit = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_geometry();
    // A lost target or an uncovered window: the next picture is drawn or put on it whole.
    renderer.window_event(e);
    events.clear();
    input.translate(e, events);
    for (const InputEvent& ev : events) {
      world.push_input(ev);
      if (hurries_frame(ev)) clock.hurry();
    }
  };
  while (!quit && !world.ended() && !stop.caught()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    bool drawn = false;
    for (int n = clock.due(seconds()); n > 0 && !world.ended() && !quit && !stop.caught(); --n) {
      world.step_frame();
      drawn = true;
    }
    if (drawn && trace.sink) trace.file.flush();  // a window run's trace can be followed as it grows
    if (drawn) {
      renderer.present(services);
      continue;
    }
    const int wait_ms = static_cast<int>(std::ceil(clock.wait(seconds()) * 1000));
    if (wait_ms > 0 && SDL_WaitEventTimeout(&e, wait_ms)) handle(e);
  }
  stop.trace_end(world);
  if (!trace.finish()) return fail("cannot write trace " + echo_text(o.trace));
  return 0;
}

int main(const std::vector<std::string>& args) {
  std::string error;
  const auto options = parse_options(args, error);
  if (!options) {
    std::cerr << "dokun: " << error << '\n' << usage();
    return kFailed;
  }
  return run(*options, the_game());
}

}  // namespace dk::app
