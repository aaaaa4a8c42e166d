// What drawing room0 in play costs on SDL's software renderer (the offscreen video driver, no
// window shown): the world's draw pass into the 800 x 480 target, and putting the frame on the
// window (letterbox and banner). The rendered pictures come from the build's asset folder.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/asset_index.h"
#include "app/game.h"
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

void BM_DrawRoom0InPlaySoftware(benchmark::State& state) {
  std::string error;
  const auto idx = app::read_asset_index(DOKUN_ASSET_DIR, error);
  if (!idx) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto offscreen = SdlOffscreen::open(error);
  if (!offscreen) {
    state.SkipWithError(error.c_str());
    return;
  }
  SdlRenderer sdl(offscreen->renderer());
  if (!sdl.load(idx->dir / "sprites", idx->sprites, error)) {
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
  long frames = 0;
  for (auto _ : state) {
    w.step_frame();
    const auto t = Clock::now();
    sdl.present(services);
    presenting += Clock::now() - t;
    ++frames;
  }
  const double present_ms = std::chrono::duration<double, std::milli>(presenting).count();
  state.counters["draw_ms"] = frames ? timed.drawing_ms() / frames : 0;
  state.counters["present_ms"] = frames ? present_ms / frames : 0;
  state.counters["draw_and_present_ms"] = frames ? (timed.drawing_ms() + present_ms) / frames : 0;
}
BENCHMARK(BM_DrawRoom0InPlaySoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
