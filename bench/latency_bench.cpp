// From a key to the device's output, on the real path: the program's own window run (its main
// loop, SDL's event queue, the game, OpenAL Soft) in a window on an X display (under xvfb-run when
// there is none), with OpenAL Soft's wave writer as the device. The writer keeps time: it mixes a
// period whenever the clock has run a period's worth, and writes it to a file.
//
// - Key to output: keypad 0 in room0 at random moments, as SDL events pushed from a thread of the
//   benchmark (the moment of each is taken just before it is pushed); the note's first sample is
//   found in the written file, and its position in the output becomes a moment through the
//   device's clock (ALC_SOFT_device_clock), watched from another thread: the moment the device had
//   mixed past that position. Key to ear adds what the device says it queues after the mixer
//   (ALC_DEVICE_LATENCY_SOFT).
// - The busy scene: room0 in play (a rhythm looping, ten fingers on the keys, the decorations
//   moving) for a minute on a loaded machine (a spinning thread for every core), the device's
//   clock watched: a device holding `periods` periods goes without sound (an underrun) when a
//   period comes later than the periods queued before it last.
//
// The device's periods are the program's own (`kDeviceConfiguration`) unless --period_size=N and
// --periods=N say others; --keys=N and --busy_seconds=N set the lengths, --load_threads=N spins that
// many threads during the runs instead (0 for none; the keys run with none unless it is given).
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/asset_index.h"
#include "app/game.h"
#include "app/run.h"
#include "bench/program.h"
#include "platform/headless/recording_sound.h"
#include "platform/openal/openal_sound.h"
#include "platform/renderer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds_now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
void sleep_s(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// What the command line sets.
struct Settings {
  int period_size = 0, periods = 0;  // 0: the program's own
  int keys = 100;
  double busy_seconds = 60;
  int load_threads = -1;  // unset: none for the keys, one for every core in the busy scene
};
Settings settings;

// The program's own periods, read from its configuration text.
int configured(const char* key) {
  std::istringstream in(dk::kDeviceConfiguration);
  for (std::string line; std::getline(in, line);) {
    int v = 0;
    if (line.rfind(key, 0) == 0 && std::sscanf(line.c_str() + std::strlen(key), " = %d", &v) == 1) return v;
  }
  return 0;
}

// A folder of its own: the device's configuration and its output for the process, the data folder
// and the trace for a run.
struct RunFolder {
  fs::path dir;
  RunFolder(RunFolder&& o) noexcept : dir(std::move(o.dir)) { o.dir.clear(); }
  explicit RunFolder(const fs::path& in = fs::temp_directory_path()) {
    std::string name = (in / "dokun-latency-XXXXXX").string();
    if (::mkdtemp(name.data())) dir = name;
  }
  ~RunFolder() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  RunFolder(const RunFolder&) = delete;
  fs::path wav() const { return dir / "out.wav"; }
  fs::path trace() const { return dir / "trace.json"; }
};

int period_size() { return settings.period_size > 0 ? settings.period_size : configured("period_size"); }
int period_count() { return settings.periods > 0 ? settings.periods : configured("periods"); }

// The wave writer as OpenAL Soft's device, configured as the program configures its device, with
// the periods asked for. OpenAL reads its configuration once a process, so every run of this
// program has the same device, which writes its file anew each time it is opened.
const RunFolder& device_folder() {
  static const RunFolder f = [] {
    // In memory where the machine has it: a write to a busy disk may block the writer, which no
    // sound card does.
    std::error_code ec;
    RunFolder d(fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path());
    std::ofstream conf(d.dir / "alsoft.conf");
    conf << "[general]\ndrivers = wave\n";
    std::istringstream program(dk::kDeviceConfiguration);
    for (std::string line; std::getline(program, line);) {
      if (line.rfind("period_size", 0) == 0) line = "period_size = " + std::to_string(period_size());
      if (line.rfind("periods", 0) == 0) line = "periods = " + std::to_string(period_count());
      if (line != "[general]") conf << line << "\n";
    }
    conf << "[wave]\nfile = " << d.wav().string() << "\n";
    ::setenv("ALSOFT_CONF", (d.dir / "alsoft.conf").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    return d;
  }();
  return f;
}

// The device's clock, watched from a thread of its own: each time it moves, the moment and the
// sample frames mixed so far.
class DeviceWatch {
 public:
  struct Seen {
    double when;
    long long frames;
  };
  void start() {
    run_ = true;
    thread_ = std::thread([this] { watch(); });
  }
  void stop() {
    run_ = false;
    if (thread_.joinable()) thread_.join();
  }
  bool ready() const { return ready_; }
  int rate = 0, refresh = 0;
  double queued_ms = 0;  // ALC_DEVICE_LATENCY_SOFT, read as the device plays
  std::string name;
  std::vector<Seen> seen;

  // The moment the device had mixed past `frame` (a position in its output).
  double moment_of(long long frame) const {
    const auto it = std::upper_bound(seen.begin(), seen.end(), frame,
                                     [](long long f, const Seen& s) { return f < s.frames; });
    return it == seen.end() ? -1 : it->when;
  }
  // The moment the device's output began: the earliest its clock allows.
  double origin() const {
    double o = 1e300;
    for (const Seen& s : seen) o = std::min(o, s.when - static_cast<double>(s.frames) / rate);
    return o;
  }

 private:
  void watch() {
    // Ahead of the program's threads where the machine allows it, so that the moments it takes are
    // the device's and not its own wait for a core; but not at a real-time priority: OpenAL Soft
    // reads its clock by yielding until the mixer ends its period, and a real-time thread yielding
    // never lets a normal one on its core run, so the mixer would wait for the watcher.
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), -20);
    ALCdevice* dev = nullptr;
    LPALCGETINTEGER64VSOFT get = nullptr;
    long long last = -1;
    while (run_) {
      if (!dev) {
        ALCcontext* ctx = alcGetCurrentContext();
        dev = ctx ? alcGetContextsDevice(ctx) : nullptr;
        if (!dev) {
          sleep_s(0.001);
          continue;
        }
        get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(dev, "alcGetInteger64vSOFT"));
        alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
        alcGetIntegerv(dev, ALC_REFRESH, 1, &refresh);
        if (const ALCchar* s = alcGetString(dev, ALC_DEVICE_SPECIFIER)) name = s;
        if (!get || rate <= 0) return;
        ready_ = true;
      }
      ALCint64SOFT ns = 0;
      get(dev, ALC_DEVICE_CLOCK_SOFT, 1, &ns);
      const double when = seconds_now();
      const long long frames = static_cast<long long>(std::llround(static_cast<double>(ns) * rate / 1e9));
      if (frames != last) {
        seen.push_back({when, frames});
        last = frames;
      }
      if (seen.size() == 200) {  // a second or more of playing: the queue as the device keeps it
        ALCint64SOFT latency = 0;
        get(dev, ALC_DEVICE_LATENCY_SOFT, 1, &latency);
        queued_ms = static_cast<double>(latency) / 1e6;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  std::atomic<bool> run_{false}, ready_{false};
  std::thread thread_;
};

// Threads that spin while a run lasts, so the program plays on a loaded machine.
class Load {
 public:
  explicit Load(int n) {
    for (int i = 0; i < n; ++i)
      threads_.emplace_back([this] {
        volatile unsigned x = 0;
        while (run_) x = x * 1664525u + 1013904223u;
      });
  }
  ~Load() {
    run_ = false;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> run_{true};
  std::vector<std::thread> threads_;
};

// The trace the program flushes after each frame, read as it grows.
bool trace_has(const fs::path& trace, const std::string& what, double timeout) {
  const double end = seconds_now() + timeout;
  while (seconds_now() < end) {
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find(what) != std::string::npos) return true;
    sleep_s(0.02);
  }
  return false;
}
int trace_count(const fs::path& trace, const std::string& what) {
  std::ifstream in(trace);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(what) != std::string::npos;
  return n;
}

// SDL events as a player's hand makes them, pushed into SDL's queue (safe from any thread).
void push_key(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = SDL_SCANCODE_KP_0;
  e.key.keysym.sym = SDLK_KP_0;
  e.key.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
}
void push_click(double x, double y) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<int>(x);
  e.button.y = static_cast<int>(y);
  SDL_PushEvent(&e);
  sleep_s(0.05);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}
void push_finger(bool down, int finger, double x, double y) {
  SDL_Event e{};
  e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = static_cast<float>(x / dk::kScreenW);
  e.tfinger.y = static_cast<float>(y / dk::kScreenH);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

// Runs the program's window run on this thread while `hand` plays on another; `hand` gets the
// trace's path and returns once done, after which the program is asked to quit.
bool run_program(const RunFolder& f, DeviceWatch& watch, const std::function<void()>& hand, std::string& error) {
  device_folder();
  dk::app::Options o;
  o.assets = DOKUN_ASSET_DIR;
  o.data_dir = (f.dir / "data").string();
  o.trace = f.trace().string();
  o.seed = 1;
  o.online = dk::app::Online::No;
  watch.start();
  std::thread player([&] {
    if (trace_has(f.trace(), "\"room\":\"acilis\"", 60)) hand();
    watch.stop();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  const int status = dk::app::run_window(o, dk::app::the_game());
  player.join();
  if (status != 0) error = "the program's window run failed (status " + std::to_string(status) + ")";
  else if (!watch.ready()) error = "the device's clock could not be read (ALC_SOFT_device_clock)";
  return status == 0 && watch.ready();
}

// From the intro to room0, settled.
bool open_room0(const RunFolder& f) {
  sleep_s(0.3);
  push_click(dk::kScreenW / 2.0, dk::kScreenH / 2.0);
  if (!trace_has(f.trace(), "\"room\":\"room0\"", 10)) return false;
  sleep_s(1.5);
  return true;
}

// The written output, one channel's worth (the louder of the two at each frame).
std::vector<float> read_output(const fs::path& wav, int& rate) {
  SF_INFO info{};
  SNDFILE* s = sf_open(wav.c_str(), SFM_READ, &info);
  if (!s) return {};
  std::vector<float> all(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = sf_readf_float(s, all.data(), info.frames);
  sf_close(s);
  rate = info.samplerate;
  std::vector<float> out(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float m = 0;
    for (int c = 0; c < info.channels; ++c)
      m = std::max(m, std::fabs(all[i * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)]));
    out[i] = m;
  }
  return out;
}

void print_device(const DeviceWatch& w, int size, int count) {
  std::printf("device \"%s\": %d Hz, period_size %d x %d periods (ALC_REFRESH %d: %.2f ms), %.2f ms queued "
              "(ALC_DEVICE_LATENCY_SOFT)\n",
              w.name.c_str(), w.rate, size, count, w.refresh, 1000.0 / std::max(1, w.refresh), w.queued_ms);
}

void BM_KeyToOutput(benchmark::State& state) {
  std::string error;
  const auto idx = dk::app::read_asset_index(DOKUN_ASSET_DIR, error);
  if (!idx) {
    state.SkipWithError(error.c_str());
    return;
  }
  double ring = 0;
  for (const char* s : {"pi_do", "basdo1"})
    if (auto it = idx->sound_seconds.find(s); it != idx->sound_seconds.end()) ring = std::max(ring, it->second);
  RunFolder f;
  DeviceWatch watch;
  std::vector<double> keys;
  for (auto _ : state) {
    const bool ran = run_program(f, watch, [&] {
      if (!open_room0(f)) return;
      Load load(std::max(0, settings.load_threads));
      // Each note rings out before the next, so that its first sample stands out of silence: keypad
      // 0 plays the piano's do and the bass's, which ring for their whole length.
      std::mt19937 random(std::random_device{}());
      std::uniform_real_distribution<double> gap(ring + 0.1, ring + 0.5);
      for (int k = 0; k < settings.keys; ++k) {
        sleep_s(gap(random));
        keys.push_back(seconds_now());
        push_key(true);
        sleep_s(0.08);
        push_key(false);
      }
      sleep_s(0.5);
    }, error);
    if (!ran) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  int rate = 0;
  const std::vector<float> out = read_output(device_folder().wav(), rate);
  if (out.empty() || rate != watch.rate || keys.empty()) {
    state.SkipWithError("no output was written, or the keys did not reach room0");
    return;
  }
  const int played = trace_count(f.trace(), "\"sound\":\"pi_do\"");
  // Each note's first sample: the first sample from a little before the key above -60 dBFS, in an
  // output quiet for the 20 ms before.
  const double origin = watch.origin();
  std::vector<double> latency;
  int unclear = 0;
  const auto size = static_cast<long long>(out.size());
  for (double key : keys) {
    const long long from = std::max(0LL, static_cast<long long>((key - origin) * rate) - rate / 100);
    float before = 0;
    for (long long i = std::max(0LL, from - rate / 50); i < from && i < size; ++i)
      before = std::max(before, out[static_cast<std::size_t>(i)]);
    const float threshold = 0.001f;
    long long first = -1;
    for (long long i = from; i < size && i < from + rate / 5; ++i)
      if (out[static_cast<std::size_t>(i)] >= threshold) {
        first = i;
        break;
      }
    const double heard = first >= 0 ? watch.moment_of(first) : -1;
    if (before >= threshold || heard < 0) {
      ++unclear;
      continue;
    }
    latency.push_back((heard - key) * 1000);
  }
  if (latency.empty()) {
    state.SkipWithError("no note was found in the output");
    return;
  }
  double sum = 0;
  for (double l : latency) sum += l;
  const double mean = sum / static_cast<double>(latency.size());
  const double worst = *std::max_element(latency.begin(), latency.end());
  const double best = *std::min_element(latency.begin(), latency.end());
  state.counters["keys"] = static_cast<double>(latency.size());
  state.counters["key_to_output_ms"] = mean;
  state.counters["key_to_output_worst_ms"] = worst;
  state.counters["device_queue_ms"] = watch.queued_ms;
  state.counters["key_to_ear_ms"] = mean + watch.queued_ms;
  state.counters["key_to_ear_worst_ms"] = worst + watch.queued_ms;
  print_device(watch, period_size(), period_count());
  std::printf("%zu keys at random moments (%d notes in the trace, %d not found clearly): key to output %.2f ms "
              "mean, %.2f best, %.2f worst; key to ear (with what the device queues) %.2f ms mean, %.2f worst\n",
              latency.size(), played, unclear, mean, best, worst, mean + watch.queued_ms, worst + watch.queued_ms);
}
BENCHMARK(BM_KeyToOutput)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_BusySceneUnderruns(benchmark::State& state) {
  RunFolder f;
  DeviceWatch watch;
  std::string error;
  double from = 0, to = 0;
  for (auto _ : state) {
    const bool ran = run_program(f, watch, [&] {
      if (!open_room0(f)) return;
      // Where room0's rhythm slot lies, from a world of the game's own.
      dk::RecordingSoundBackend silent(64, [](const std::string&) { return 1.0; });
      dk::RecordingRenderer drawn;
      dk::bench::ProgramWorld scratch(silent, drawn);
      dk::register_game(scratch.world);
      scratch.world.start("room0");
      scratch.world.step_frame();
      const dk::Point slot = dk::bench::centre_of(scratch.world, "aa_2_bos");
      push_click(slot.x, slot.y);
      for (int id = 0; id < dk::kMaxTouches; ++id) push_finger(true, id, 44.0 + 65 * id, 420.0);
      Load load(settings.load_threads >= 0 ? settings.load_threads
                                            : static_cast<int>(std::thread::hardware_concurrency()));
      from = seconds_now();
      sleep_s(settings.busy_seconds);
      to = seconds_now();
      for (int id = 0; id < dk::kMaxTouches; ++id) push_finger(false, id, 44.0 + 65 * id, 420.0);
    }, error);
    if (!ran) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  if (to <= from) {
    state.SkipWithError("room0 was not reached");
    return;
  }
  // How late each mix came against the device's clock, over the busy minute.
  const double origin = watch.origin();
  const double period = static_cast<double>(period_size()) / watch.rate;
  // A device holding `count` periods runs dry when a mix comes more than count - 1 periods late;
  // the mixes after it, catching up, belong to the same gap.
  const double slack = (period_count() - 1) * period * 1000;
  std::vector<double> late;
  struct Gap {
    double at_s, latest_ms;  // its moment into the scene, and how late its latest mix came
  };
  std::vector<Gap> gaps;
  bool dry = false;
  for (std::size_t i = 1; i < watch.seen.size(); ++i) {
    const auto& s = watch.seen[i];
    if (s.when < from || s.when > to) continue;
    late.push_back((s.when - static_cast<double>(s.frames) / watch.rate - origin) * 1000);
    if (late.back() > slack && !dry) gaps.push_back({s.when - from, 0});
    dry = late.back() > slack;
    if (dry) gaps.back().latest_ms = std::max(gaps.back().latest_ms, late.back());
  }
  std::sort(late.begin(), late.end());
  const double worst = late.empty() ? 0 : late.back();
  const double p999 = late.empty() ? 0 : late[late.size() * 999 / 1000];
  const int loops = trace_count(f.trace(), "\"loop\":true");
  state.counters["mixes"] = static_cast<double>(late.size());
  state.counters["worst_late_ms"] = worst;
  state.counters["underruns"] = static_cast<double>(gaps.size());
  print_device(watch, period_size(), period_count());
  std::printf("busy room0 for %.0f s (%d looping sounds started): %zu mixes, latest %.2f ms behind the clock "
              "(99.9%%: %.2f), %zu underruns for %d periods (slack %.2f ms)\n",
              to - from, loops, late.size(), worst, p999, gaps.size(), period_count(), slack);
  if (!gaps.empty()) {
    std::printf("underruns at:");
    for (const Gap& g : gaps) std::printf(" %.2f s (%.0f ms)", g.at_s, g.latest_ms);
    std::printf("\n");
  }
}
BENCHMARK(BM_BusySceneUnderruns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // No display: the same run again under a virtual X server.
  if (!std::getenv("DISPLAY") && !std::getenv("DOKUN_BENCH_NO_XVFB")) {
    ::setenv("DOKUN_BENCH_NO_XVFB", "1", 1);
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp("xvfb-run", args.data());
  }
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name, auto& out) {
      const std::string p = std::string("--") + name + "=";
      if (a.rfind(p, 0) != 0) return false;
      std::istringstream(a.substr(p.size())) >> out;
      return true;
    };
    if (value("period_size", settings.period_size) || value("periods", settings.periods) ||
        value("keys", settings.keys) || value("busy_seconds", settings.busy_seconds) ||
        value("load_threads", settings.load_threads))
      continue;
    rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
