// What drawing room0 in play costs: the world's draw pass into the 800 x 480 target, and putting
// the frame on the window (letterbox and banner), with the CPU time of the main thread and of the
// whole process (a GL driver's threads too) per frame put on the display.
// - On SDL's software renderer under the offscreen video driver (no window shown).
// - In a real window on the X display, with the renderer the program chooses there, and with
//   OpenGL for a comparison. These need DISPLAY; where there is no display run the benchmark
//   under Xvfb: `xvfb-run -s "-screen 0 1280x800x24" build/bench/bench_draw`. Without one they
//   are skipped.
// The rendered pictures come from the build's asset folder.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

#include "app/asset_index.h"
#include "app/game.h"
#include "bench/display_window.h"
#include "bench/program.h"
#include "platform/headless/recording_sound.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace {

using namespace dk;
using Clock = std::chrono::steady_clock;

// Passes every call on to the SDL renderer and adds up the time from the start to the end of each
// frame's drawing.
class TimedRenderer : public Renderer {
 public:
  explicit TimedRenderer(SdlRenderer& r) : r_(r) {}
  void begin_frame() override {
    start_ = Clock::now();
    r_.begin_frame();
  }
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale, double angle,
              int blend, double alpha) override {
    r_.sprite(name, frame, x, y, xscale, yscale, angle, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override {
    r_.rect(x1, y1, x2, y2, color, alpha);
  }
  int sprite_handle(const std::string& name) override { return r_.sprite_handle(name); }
  void sprite_by_handle(int handle, int frame, double x, double y, double xscale, double yscale, double angle,
                        int blend, double alpha) override {
    r_.sprite_by_handle(handle, frame, x, y, xscale, yscale, angle, blend, alpha);
  }
  void end_frame() override {
    r_.end_frame();
    drawing_ += Clock::now() - start_;
  }
  double drawing_ms() const { return std::chrono::duration<double, std::milli>(drawing_).count(); }
  void reset() { drawing_ = {}; }

 private:
  SdlRenderer& r_;
  Clock::time_point start_;
  Clock::duration drawing_{};
};

double cpu_ms(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// room0 in play, a frame stepped and put on the window each iteration.
void draw_room0_in_play(benchmark::State& state, SDL_Renderer* renderer) {
  std::string error;
  SdlRenderer sdl(renderer);
  if (!bench::load_pictures(sdl, DOKUN_ASSET_DIR, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  TimedRenderer timed(sdl);
  RecordingSoundBackend backend(64, [](const std::string&) { return 2.0; });
  bench::ProgramWorld program(backend, timed);
  World& w = program.world;
  const Services& services = program.services;
  register_game(w);
  bench::put_room0_in_play(w);
  // The first frames put on the window set up its surface: not part of a frame's cost.
  for (int f = 0; f < 10; ++f) {
    w.step_frame();
    sdl.present(services);
  }

  timed.reset();
  Clock::duration presenting{};
  long frames = 0, presented = 0;
  const double thread0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID), process0 = cpu_ms(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    w.step_frame();
    const auto t = Clock::now();
    presented += sdl.present(services) ? 1 : 0;
    presenting += Clock::now() - t;
    ++frames;
  }
  const double thread_ms = cpu_ms(CLOCK_THREAD_CPUTIME_ID) - thread0;
  const double process_ms = cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - process0;
  const double present_ms = std::chrono::duration<double, std::milli>(presenting).count();
  state.counters["draw_ms"] = frames ? timed.drawing_ms() / frames : 0;
  state.counters["present_ms"] = frames ? present_ms / frames : 0;
  state.counters["draw_and_present_ms"] = frames ? (timed.drawing_ms() + present_ms) / frames : 0;
  state.counters["presented_share"] = frames ? static_cast<double>(presented) / frames : 0;
  state.counters["main_thread_cpu_ms_per_presented"] = presented ? thread_ms / presented : 0;
  state.counters["process_cpu_ms_per_presented"] = presented ? process_ms / presented : 0;
}

void BM_DrawRoom0InPlaySoftware(benchmark::State& state) {
  std::string error;
  auto offscreen = SdlOffscreen::open(error);
  if (!offscreen) {
    state.SkipWithError(error.c_str());
    return;
  }
  draw_room0_in_play(state, offscreen->renderer());
}
BENCHMARK(BM_DrawRoom0InPlaySoftware)->Unit(benchmark::kMillisecond);

void draw_in_display_window(benchmark::State& state, const char* render_driver) {
  auto window = bench::window_for(state, render_driver);
  if (!window) return;
  draw_room0_in_play(state, window->renderer());
}

// The renderer the program takes on this display.
void BM_DrawRoom0InPlayDisplayWindow(benchmark::State& state) { draw_in_display_window(state, nullptr); }
BENCHMARK(BM_DrawRoom0InPlayDisplayWindow)->Unit(benchmark::kMillisecond);

// OpenGL on the same display (a software rasterizer where there is no graphics device).
void BM_DrawRoom0InPlayDisplayWindowOpenGL(benchmark::State& state) { draw_in_display_window(state, "opengl"); }
BENCHMARK(BM_DrawRoom0InPlayDisplayWindowOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
