// Start time and peak memory of the dokun program, run as a player starts it:
// - in a window (SDL's offscreen video driver, so no display is needed) with sound on OpenAL Soft's
//   null output device: from the start of the process to its first frame, seen when the trace file
//   it flushes after each frame gets its first lines; then it runs a second more and is stopped;
// - headless with the loopback device (every sound decoded, as on a device): the whole run of three
//   frames in which a touch opens the keyboard screen, to the end of the process;
// - headless on the clock (sound lengths only), the same three frames.
// Each is run five times: the quickest start and the largest peak are reported. Peak memory is the
// process's largest resident set; the decoded sounds are what all the sound files hold as 16-bit
// samples, read from their headers here. DOKUN_BENCH_PROGRAM names another build of the program to
// measure instead of this one's.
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
#include <string>
#include <thread>
#include <vector>

#include "app/asset_index.h"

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

// Starts the program with `args` and `env` added to the environment; `ready` is polled until it
// says the program is up (or, when it is empty, the program's end is awaited).
Run run_program(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
                const fs::path& trace, bool window) {
  Run r;
  const auto start = Clock::now();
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
  if (window) {
    // The first frame is up once the trace holds more than the screen's start.
    for (;;) {
      std::ifstream in(trace);
      std::string line;
      int lines = 0;
      while (std::getline(in, line)) ++lines;
      if (lines > 0) break;
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) return r;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ::kill(pid, SIGTERM);
  }
  int st = 0;
  rusage ru{};
  ::wait4(pid, &st, 0, &ru);
  if (!window) r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.peak_mib = ru.ru_maxrss / 1024.0;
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

void window(benchmark::State& state, std::vector<std::pair<std::string, std::string>> env) {
  Folder f;
  const double decoded = decoded_sounds_mib();
  env.insert(env.end(), {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
  Runs r;
  for (auto _ : state) {
    fs::remove_all(f.dir / "data");
    fs::remove(f.dir / "trace.jsonl");
    r.add(run_program({"--assets", DOKUN_ASSET_DIR, "--data-dir", (f.dir / "data").string(), "--trace",
                     (f.dir / "trace.jsonl").string(), "--seed", "1", "--online", "no"},
                    env, f.dir / "trace.jsonl", true));
  }
  report(state, r, decoded);
}

// The window as it opens under the offscreen driver: nothing is shown there, so the program takes
// SDL's software renderer and loads no graphics library.
void BM_StartInWindow(benchmark::State& state) { window(state, {}); }
BENCHMARK(BM_StartInWindow)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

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
