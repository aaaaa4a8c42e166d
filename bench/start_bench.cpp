// Start time, peak memory and the CPU of the dokun program, run as a player starts it:
// - in a window on SDL's offscreen video driver (no display needed) with sound on OpenAL Soft's
//   null output device: from the start of the process to its first frame, seen when the trace file
//   it flushes after each frame gets its first lines; then it runs a second more and is stopped;
// - in a real window on the X display named by DISPLAY (run the benchmark under Xvfb where there
//   is no display: `xvfb-run -s "-screen 0 1280x800x24" build/bench/bench_start`), the same start;
//   then room0 with nothing touched and room0 in play (a rhythm looping, the decorations moving,
//   three note keys held through XTest) each for five seconds: the CPU of the whole process and of
//   its main thread, in per cent of a core, and the peak memory of the run. Without a display
//   these runs are skipped;
// - headless with the loopback device (every sound decoded, as on a device): the whole run of three
//   frames in which a touch opens the keyboard screen, to the end of the process;
// - headless on the clock (sound lengths only), the same three frames.
// Starts are run five times: the quickest start and the largest peak are reported. Peak memory is
// the process's largest resident set; the decoded sounds are what all the sound files hold as
// 16-bit samples, read from their headers here. DOKUN_BENCH_PROGRAM names another build of the
// program to measure instead of this one's.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/asset_index.h"
#include "app/game.h"
#include "bench/program.h"
#include "bench/x_input.h"
#include "platform/headless/recording_sound.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double decoded_sounds_mib() {
  std::string error;
  const auto idx = dk::app::read_asset_index(DOKUN_ASSET_DIR, error);
  if (!idx) return 0;
  double bytes = 0;
  for (const std::string& name : idx->sounds) {
    SF_INFO info{};
    SNDFILE* f = sf_open(idx->sound_file(name).string().c_str(), SFM_READ, &info);
    if (!f) continue;
    bytes += static_cast<double>(info.frames) * info.channels * 2;
    sf_close(f);
  }
  return bytes / (1024 * 1024);
}

struct Run {
  double seconds = -1;
  double peak_mib = 0;
  int status = -1;
};

pid_t start_program(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> argv;
    // Another build of the program may be measured the same way, for a comparison.
    const char* other = std::getenv("DOKUN_BENCH_PROGRAM");
    std::string bin = other && *other ? other : DOKUN_BINARY;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(bin.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

// Waits until the trace holds the first frame's lines; false when the program ended first.
bool first_frame(pid_t pid, const fs::path& trace) {
  for (;;) {
    std::ifstream in(trace);
    std::string line;
    if (std::getline(in, line)) return true;
    int st = 0;
    if (::waitpid(pid, &st, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// Awaits the program's end (stopping it first when asked): its status and peak memory into `r`.
void finish(pid_t pid, bool stop, Run& r) {
  if (stop) ::kill(pid, SIGTERM);
  int st = 0;
  rusage ru{};
  ::wait4(pid, &st, 0, &ru);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.peak_mib = ru.ru_maxrss / 1024.0;
}

// Starts the program with `args` and `env` added to the environment. A window run is timed to its
// first frame, runs a second more and is stopped; any other is timed to its end.
Run run_program(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
                const fs::path& trace, bool window) {
  Run r;
  const auto start = Clock::now();
  const pid_t pid = start_program(args, env);
  if (window) {
    if (!first_frame(pid, trace)) {
      finish(pid, false, r);
      r.seconds = -1;
      return r;
    }
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  finish(pid, window, r);
  if (!window) r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return r;
}

// Of all runs: the quickest start (the machine may be busy with other work) and the largest peak.
struct Runs {
  Run best;
  int runs = 0;
  void add(const Run& r) {
    if (runs++ == 0) {
      best = r;
      return;
    }
    if (r.seconds >= 0 && (best.seconds < 0 || r.seconds < best.seconds)) best.seconds = r.seconds;
    best.peak_mib = std::max(best.peak_mib, r.peak_mib);
    if (r.status != 0) best.status = r.status;
  }
};

void report(benchmark::State& state, const Runs& runs, double decoded) {
  const Run& r = runs.best;
  state.counters["start_s"] = r.seconds;
  state.counters["peak_MiB"] = r.peak_mib;
  state.counters["decoded_sounds_MiB"] = decoded;
  state.counters["peak_over_sounds_MiB"] = r.peak_mib - decoded;
  state.counters["exit_status"] = r.status;
}

struct Folder {
  fs::path dir = fs::temp_directory_path() / ("dokun-bench-start-" + std::to_string(::getpid()));
  Folder() { fs::create_directories(dir); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

std::vector<std::string> window_args(const Folder& f) {
  return {"--assets", DOKUN_ASSET_DIR, "--data-dir", (f.dir / "data").string(), "--trace",
          (f.dir / "trace.jsonl").string(), "--seed", "1", "--online", "no"};
}

void window(benchmark::State& state, std::vector<std::pair<std::string, std::string>> env) {
  Folder f;
  const double decoded = decoded_sounds_mib();
  Runs r;
  for (auto _ : state) {
    fs::remove_all(f.dir / "data");
    fs::remove(f.dir / "trace.jsonl");
    r.add(run_program(window_args(f), env, f.dir / "trace.jsonl", true));
  }
  report(state, r, decoded);
}

// The window as it opens under the offscreen driver: nothing is shown there, so the program takes
// SDL's software renderer and loads no graphics library.
void BM_StartInWindow(benchmark::State& state) {
  window(state, {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
}
BENCHMARK(BM_StartInWindow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

bool has_display(benchmark::State& state) {
  const char* d = std::getenv("DISPLAY");
  if (d && *d) return true;
  state.SkipWithError("no X display (DISPLAY is not set): run under xvfb-run");
  return false;
}

// The window on the X display, with the renderer the program chooses there.
void BM_StartInXWindow(benchmark::State& state) {
  if (has_display(state)) window(state, {{"ALSOFT_DRIVERS", "null"}});
}
BENCHMARK(BM_StartInXWindow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU time of a process, or of one of its threads, in seconds.
double cpu_seconds(const std::string& stat_file) {
  std::ifstream in(stat_file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int k = 3; k < 14; ++k) fields >> skip;  // state .. cmajflt
  double utime = 0, stime = 0;
  fields >> utime >> stime;
  return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool trace_holds(const fs::path& trace, const std::string& text) {
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Where the screen's objects are once a touch has opened room0 on a first run, as the window
// run has them: the game played headless the same way.
dk::Point rhythm_slot() {
  dk::RecordingSoundBackend backend(64, [](const std::string&) { return 2.0; });
  dk::RecordingRenderer renderer;
  dk::bench::ProgramWorld p(backend, renderer);
  dk::register_game(p.world);
  p.world.start(dk::kFirstScreen);
  p.world.step_frame();
  p.world.push_input({dk::InputEvent::TouchDown, 0, 400, 240});
  p.world.step_frame();
  p.world.push_input({dk::InputEvent::TouchUp, 0, 0, 0});
  for (int k = 0; k < 30; ++k) p.world.step_frame();
  return dk::bench::centre_of(p.world, "aa_2_bos");
}

// room0 in a window on the X display for five seconds, untouched or in play; the CPU of the
// process and of its main thread.
void room0_in_x_window(benchmark::State& state, bool play) {
  if (!has_display(state)) return;
  dk::bench::XInput x;
  if (!x.ok()) {
    state.SkipWithError("cannot open the X display");
    return;
  }
  Folder f;
  const double decoded = decoded_sounds_mib();
  const dk::Point slot = rhythm_slot();
  const KeySym keys[] = {XK_KP_0, XK_KP_1, XK_KP_2};  // low do, la, si
  Run r;
  double process = 0, main_thread = 0;
  bool in_room0 = false;
  int loops = 0, notes = 0;
  for (auto _ : state) {
    fs::remove_all(f.dir / "data");
    fs::remove(f.dir / "trace.jsonl");
    const pid_t pid = start_program(window_args(f), {{"ALSOFT_DRIVERS", "null"}});
    if (!first_frame(pid, f.dir / "trace.jsonl") || !x.find_window("Dokun", 10)) {
      finish(pid, true, r);
      state.SkipWithError("the program's window did not open");
      return;
    }
    // A touch on the opening screen opens room0 (again while a window just shown misses it).
    for (int tries = 0; tries < 20 && !trace_holds(f.dir / "trace.jsonl", "\"room\":\"room0\""); ++tries) {
      x.pointer(400, 240, true);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      x.pointer(400, 240, false);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (play) {
      x.pointer(static_cast<int>(slot.x), static_cast<int>(slot.y), true);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      x.pointer(static_cast<int>(slot.x), static_cast<int>(slot.y), false);
      for (KeySym k : keys) x.key(k, true);
    }
    // Fades and first hints settle first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::string proc = "/proc/" + std::to_string(pid);
    const double p0 = cpu_seconds(proc + "/stat"), m0 = cpu_seconds(proc + "/task/" + std::to_string(pid) + "/stat");
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double p1 = cpu_seconds(proc + "/stat"), m1 = cpu_seconds(proc + "/task/" + std::to_string(pid) + "/stat");
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (play)
      for (KeySym k : keys) x.key(k, false);
    finish(pid, true, r);
    // What the run did, from its trace: that room0 opened, and in play that the rhythm looped and
    // the keys sounded.
    std::ifstream trace(f.dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
      if (line.find("\"room\":\"room0\"") != std::string::npos) in_room0 = true;
      if (line.find("\"event\":\"play\"") != std::string::npos)
        ++(line.find("\"loop\":true") != std::string::npos ? loops : notes);
    }
    process = 100 * (p1 - p0) / wall;
    main_thread = 100 * (m1 - m0) / wall;
  }
  if (!in_room0) state.SkipWithError("room0 did not open");
  state.counters["rhythm_loops"] = loops;
  state.counters["sounds"] = notes;
  state.counters["cpu_percent"] = process;
  state.counters["main_thread_cpu_percent"] = main_thread;
  state.counters["peak_MiB"] = r.peak_mib;
  state.counters["peak_over_sounds_MiB"] = r.peak_mib - decoded;
}

void BM_Room0IdleInXWindow(benchmark::State& state) { room0_in_x_window(state, false); }
BENCHMARK(BM_Room0IdleInXWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Room0InPlayInXWindow(benchmark::State& state) { room0_in_x_window(state, true); }
BENCHMARK(BM_Room0InPlayInXWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void headless(benchmark::State& state, bool loopback) {
  Folder f;
  const double decoded = decoded_sounds_mib();
  {
    std::ofstream in(f.dir / "open.txt");
    in << "0 touch_down 0 400 240\n1 touch_up 0\n";
  }
  Runs r;
  for (auto _ : state) {
    fs::remove_all(f.dir / "data");
    std::vector<std::string> args = {"--headless", "--frames", "3", "--input", (f.dir / "open.txt").string(),
                                     "--assets", DOKUN_ASSET_DIR, "--data-dir", (f.dir / "data").string()};
    if (loopback) args.insert(args.end(), {"--audio", "loopback"});
    r.add(run_program(args, {}, {}, false));
  }
  report(state, r, decoded);
}

void BM_StartHeadlessLoopback(benchmark::State& state) { headless(state, true); }
BENCHMARK(BM_StartHeadlessLoopback)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartHeadlessClock(benchmark::State& state) { headless(state, false); }
BENCHMARK(BM_StartHeadlessClock)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
