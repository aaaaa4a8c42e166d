#include "app/run.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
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
#include "platform/headless/headless.h"
#include "platform/headless/recording_sound.h"
#include "platform/openal/mix_file.h"
#include "platform/openal/openal_sound.h"
#include "platform/renderer.h"
#include "platform/sdl/sdl_loop.h"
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
  bool open(const std::string& p) {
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

// What every run opens first: the signal stop (caught for the whole run) and the asset index,
// checked against what the program uses.
struct Opening {
  const StopSignals stop;
  const Verbose verbose;
  std::string error;
  std::optional<AssetIndex> idx;
  Opening(const Options& o, const Program& program) : verbose{o.verbose}, idx(load_index(o, program, error)) {}
};

// The world of a run and what it lives on, once the run has opened its sound and its drawing:
// the trace, the sound system with the program's mix, the services, the settings and the world.
struct Stage {
  std::unique_ptr<TraceFile> trace;
  SoundSystem sound;
  Services services;
  SettingsStore settings;
  World world;
  bool stopped = false;  // a signal stopped the run

  Stage(std::unique_ptr<TraceFile> t, SoundBackend& backend, Renderer& renderer, const Options& o,
        const Program& program)
      : trace(std::move(t)), sound(backend), settings(data_dir(o)), world(sound, renderer, services, settings) {
    sound.set_mix(program.mix);
  }

  // Says the folders, opens the trace and builds the stage; nullptr (and the error) when the
  // trace cannot be written.
  static std::unique_ptr<Stage> open(const Opening& at, const Options& o, const Program& program,
                                     SoundBackend& backend, Renderer& renderer, std::string& error) {
    say_folders(at.verbose, *at.idx, o);
    auto trace = std::make_unique<TraceFile>();
    if (!o.trace.empty() && !trace->open(o.trace)) {
      error = "cannot write trace " + echo_text(o.trace);
      return nullptr;
    }
    return std::make_unique<Stage>(std::move(trace), backend, renderer, o, program);
  }

  // Seeds the world, hooks the trace in, installs the program and starts on its first screen.
  // The services' hooks are set before.
  void start(const Program& program, unsigned seed) {
    world.seed(seed);
    if (trace->sink) world.trace().add(trace->sink.get());
    program.install(world);
    world.start(program.first_screen);
  }

  // After the last frame: unless the world ended on its own, the end a signal asked for (with the
  // signal's name) or the closing of the window ("close"), at the last frame run; then the trace
  // closed. Whether the trace was written whole.
  bool end(const StopSignals& stop, bool window_closed = false) {
    const std::string reason = stop.caught() ? stop.name() : window_closed ? "close" : "";
    if (!reason.empty() && !world.ended()) {
      world.trace().end(world.frame() > 0 ? world.frame() - 1 : 0, reason);
      stopped = stop.caught() != 0;
    }
    return trace->finish();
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
  Opening at(o, program);
  if (!at.idx) return fail(at.error);
  const AssetIndex& idx = *at.idx;
  std::string& error = at.error;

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
    if (!al->load(idx.dir / "sounds", idx.sounds, error)) return fail(error);
    al->clock_by_frames(true);
    if (!o.audio_out.empty()) {
      if (!mix_file.open(o.audio_out, al->rate(), error)) return fail("--audio-out: " + error);
      al->on_mixed([&mix_file](const float* stereo, int frames) { mix_file.write(stereo, frames); });
    }
    at.verbose.say("audio device", "loopback: " + describe(al->timing()));
    say_limiter(at.verbose, *al);
    backend = std::move(al);
  } else {
    backend = clock_backend(idx);
    at.verbose.say("audio device", "none (a clock of the sounds' lengths)");
  }

  RecordingRenderer renderer;
  const auto stage = Stage::open(at, o, program, *backend, renderer, error);
  if (!stage) return fail(error);
  World& world = stage->world;
  // Links go into the trace only; nothing is opened. Online and the seed have fixed defaults, so a
  // headless run repeats exactly.
  SystemHooks hooks;
  hooks.online = online_hook(o.online.value_or(Online::Yes));
  hooks.tilt_y = [] { return 0.0; };
  stage->services.set_hooks(hooks);
  stage->start(program, o.seed.value_or(1));

  std::size_t next = 0;
  for (long f = 0; f < o.frames && !world.ended() && !at.stop.caught(); ++f) {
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
    if (stage->trace->sink)
      for (std::size_t d = 0; d < dumps.size(); ++d) stage->trace->sink->dump(world, f);
  }
  if (!stage->end(at.stop)) return fail("cannot write trace " + echo_text(o.trace));
  if (!mix_file.close(error)) return fail("--audio-out: " + error);

  if (!o.screenshot.empty()) {
    // The last frame again, drawn by the real renderer into an offscreen target.
    auto offscreen = SdlOffscreen::open(error);
    if (!offscreen) return fail("cannot draw the screenshot: " + error);
    SdlRenderer sdl(offscreen->renderer());
    if (!sdl.ok()) return fail("cannot draw the screenshot: " + sdl_error());
    if (!sdl.load(idx.dir / "sprites", idx.sprites, error)) return fail(error);
    sdl.begin_frame();
    for (const auto& c : renderer.cmds()) {
      if (c.kind == RecordingRenderer::Cmd::Sprite)
        sdl.sprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.color, c.alpha);
      else
        sdl.rect(c.x, c.y, c.x2, c.y2, c.color, c.alpha);
    }
    sdl.draw_banner_on_screen(stage->services);
    if (!sdl.screenshot(o.screenshot, error)) return fail(error);
  }
  return stage->stopped ? at.stop.status() : 0;
}

int run_window(const Options& o, const Program& program) {
  Opening at(o, program);
  if (!at.idx) return fail(at.error);
  const AssetIndex& idx = *at.idx;
  std::string& error = at.error;

  auto window = SdlWindow::open(o.fullscreen, error);
  if (!window) return fail("no display to open a window on (" + error + "); use --headless to run without one");
  SdlRenderer renderer(window->renderer());
  if (!renderer.ok()) return fail("cannot draw in the window: " + sdl_error());
  at.verbose.say("video driver", window->video_driver());
  at.verbose.say("renderer", window->renderer_name());

  // Sound on the machine's device; without one the program runs silent on a clock. The sounds
  // decode on threads of their own while this thread loads the pictures (whose files decode on
  // threads too), so the two take the time of the longer, not of both.
  std::unique_ptr<SoundBackend> backend;
  std::string sound_error;
  std::thread sounds;
  const OpenAlSound* device = nullptr;
  if (auto al = OpenAlSound::open_device({kVoices, 100, 48000}, error)) {
    device = al.get();
    sounds = std::thread([&sound_error, al = al.get(), dir = idx.dir / "sounds", &names = idx.sounds] {
      al->load(dir, names, sound_error);
    });
    backend = std::move(al);
  } else {
    std::cerr << "dokun: warning: " << error << "; the keyboard runs without sound\n";
    backend = clock_backend(idx);
  }
  const bool pictures = renderer.load(idx.dir / "sprites", idx.sprites, error);
  if (sounds.joinable()) sounds.join();
  if (!pictures) return fail(error);
  if (!sound_error.empty()) return fail(sound_error);
  // Said once the device has played a while, so that its queue is what it keeps in play.
  if (device) {
    at.verbose.say("audio device", describe(device->timing_now()));
    say_limiter(at.verbose, *device);
  }

  const auto stage = Stage::open(at, o, program, *backend, renderer, error);
  if (!stage) return fail(error);
  const auto online = online_hook(o.online.value_or(Online::Auto));
  SdlWindow* win = window.get();
  // The hooks know the display's size, so they are set again when the window's size changes.
  auto set_hooks = [&stage, &online, win] {
    int pw = 0, ph = 0;
    win->pixel_size(pw, ph);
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
    stage->services.set_hooks(hooks);
  };
  set_hooks();
  // A run without --seed differs from the last one, as a player expects of random choices.
  stage->start(program, o.seed.value_or(std::random_device{}()));

  // A window run's trace can be followed as it grows: it is flushed after each run of frames.
  const auto flush_trace = [&trace = *stage->trace] {
    if (trace.sink) trace.file.flush();
  };
  const bool closed = run_sdl_loop({.world = stage->world,
                                    .window = *win,
                                    .renderer = renderer,
                                    .services = stage->services,
                                    .stop = [&at] { return at.stop.caught() != 0; },
                                    .resized = set_hooks,
                                    .stepped = flush_trace});
  if (!stage->end(at.stop, closed)) return fail("cannot write trace " + echo_text(o.trace));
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
