// The cost of a frame on the platform and in the program's own game, and what a steady frame
// allocates:
// - 500 instances with step, alarm and touch handlers, ten touches held;
// - 500 and 1,000 instances moving about the screen, each with a collision handler against its own
//   type (a few thousand overlapping pairs a frame);
// - the allocations of a steady frame of room0 in play (a rhythm, ten touches, decorations) and of
//   the collision screen, counted by the counting allocator linked into this program (the global
//   operator new of every thread);
// - the same for room0 in play put on a real window on the X display each frame, with the
//   renderer the program chooses there and with OpenGL. These need DISPLAY (run the benchmark under
//   Xvfb where there is no display: `xvfb-run -s "-screen 0 1280x800x24" build/bench/bench_frame`)
//   and are skipped without one.
#include <benchmark/benchmark.h>
#include "app/game.h"
#include "bench/counting_allocator.h"
#include "bench/display_window.h"
#include "bench/program.h"
#include "platform/headless/headless.h"

namespace {

using namespace dk;

void BM_Frame500Instances10Touches(benchmark::State& state) {
  HeadlessPlatform hp;
  World& w = hp.world();
  w.sprites().add("box", {40, 40, 4, 0, 0});
  ObjectType& t = w.define("busy");
  t.sprite = "box";
  t.step = [](World&, Instance& i) { i.var("n") += 1; };
  t.alarm[0] = [](World&, Instance& i) { i.set_alarm(0, 3); };
  t.hold = [](World&, Instance& i) { i.var("held") += 1; };
  t.press = [](World&, Instance& i) { i.var("pressed") += 1; };
  t.create = [](World&, Instance& i) { i.set_alarm(0, 1 + static_cast<int>(i.x) % 3); };
  Room room{"bench", {}, nullptr};
  for (int k = 0; k < 500; ++k) room.placements.emplace_back("busy", (k * 37) % 760, (k * 53) % 440);
  w.add_room(room);
  w.start("bench");
  for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchDown, id, 40.0 + id * 70, 200.0});
  for (auto _ : state) w.step_frame();
  state.SetLabel("time per frame");
}
BENCHMARK(BM_Frame500Instances10Touches)->Unit(benchmark::kMicrosecond);

// Balls of 16 x 16 pixels bouncing inside the screen, each counting the balls it touches.
void add_ball_screen(World& w, int balls) {
  w.sprites().add("ball", {16, 16, 1, 8, 8});
  ObjectType& t = w.define("ball");
  t.sprite = "ball";
  t.create = [](World&, Instance& i) {
    i.set_motion(static_cast<double>(i.id * 47 % 360), 1.5 + i.id % 3);
    i.var("hits") = 0;
  };
  t.step = [](World&, Instance& i) {
    if (i.x < 8 || i.x > kScreenW - 8) i.hspeed = -i.hspeed;
    if (i.y < 8 || i.y > kScreenH - 8) i.vspeed = -i.vspeed;
  };
  t.collision.emplace_back("ball", [](World&, Instance& self, Instance&) { self.var("hits") += 1; });
  Room room{"balls", {}, nullptr};
  unsigned seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % static_cast<unsigned>(n));
  };
  for (int k = 0; k < balls; ++k) room.placements.emplace_back("ball", 8 + next(kScreenW - 16), 8 + next(kScreenH - 16));
  w.add_room(room);
  w.start("balls");
}

void BM_StepCollidingInstances(benchmark::State& state) {
  HeadlessPlatform hp;
  add_ball_screen(hp.world(), static_cast<int>(state.range(0)));
  hp.frames(10);
  double hits_before = 0;
  for (Instance* i : hp.world().instances()) hits_before += i->get("hits");
  long frames = 0;
  for (auto _ : state) {
    hp.world().step_frame();
    ++frames;
  }
  double hits = 0;
  for (Instance* i : hp.world().instances()) hits += i->get("hits");
  state.counters["handler_calls_per_frame"] = frames ? (hits - hits_before) / frames : 0;
}
BENCHMARK(BM_StepCollidingInstances)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The program's frame without a trace sink, as a window run without --trace has it.
struct Program {
  RecordingSoundBackend backend{64, [](const std::string&) { return 2.0; }};
  RecordingRenderer renderer;
  bench::ProgramWorld p{backend, renderer};
  World& world = p.world;
};

void count_steady_frames(benchmark::State& state, World& w) {
  const std::size_t before = bench::allocations();
  long frames = 0;
  for (auto _ : state) {
    w.step_frame();
    ++frames;
  }
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(bench::allocations() - before) / frames : 0;
}

void BM_Room0InPlaySteadyFrame(benchmark::State& state) {
  Program p;
  register_game(p.world);
  bench::put_room0_in_play(p.world);
  count_steady_frames(state, p.world);
}
BENCHMARK(BM_Room0InPlaySteadyFrame)->Unit(benchmark::kMicrosecond);

// room0 in play drawn by the real renderer and put on the window every frame.
void room0_in_display_window(benchmark::State& state, const char* render_driver) {
  auto window = bench::window_for(state, render_driver);
  if (!window) return;
  SdlRenderer sdl(window->renderer());
  std::string error;
  if (!bench::load_pictures(sdl, DOKUN_ASSET_DIR, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  RecordingSoundBackend backend(64, [](const std::string&) { return 2.0; });
  bench::ProgramWorld p(backend, sdl);
  register_game(p.world);
  bench::put_room0_in_play(p.world);
  for (int f = 0; f < 10; ++f) {  // the window's surface and buffers are set up
    p.world.step_frame();
    sdl.present(p.services);
  }
  const std::size_t before = bench::allocations();
  long frames = 0;
  for (auto _ : state) {
    p.world.step_frame();
    sdl.present(p.services);
    ++frames;
  }
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(bench::allocations() - before) / frames : 0;
}

void BM_Room0InPlaySteadyFrameDisplayWindow(benchmark::State& state) { room0_in_display_window(state, nullptr); }
BENCHMARK(BM_Room0InPlaySteadyFrameDisplayWindow)->Unit(benchmark::kMicrosecond);

void BM_Room0InPlaySteadyFrameDisplayWindowOpenGL(benchmark::State& state) {
  room0_in_display_window(state, "opengl");
}
BENCHMARK(BM_Room0InPlaySteadyFrameDisplayWindowOpenGL)->Unit(benchmark::kMicrosecond);

void BM_CollidingInstancesSteadyFrame(benchmark::State& state) {
  Program p;
  add_ball_screen(p.world, 500);
  for (int f = 0; f < 10; ++f) p.world.step_frame();
  count_steady_frames(state, p.world);
}
BENCHMARK(BM_CollidingInstancesSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
