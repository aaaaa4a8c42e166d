// One frame of a screen with 500 instances that have step, alarm and touch handlers, with ten
// touches held.
#include <benchmark/benchmark.h>

#include "platform/headless/headless.h"

namespace {

void BM_Frame500Instances10Touches(benchmark::State& state) {
  dk::HeadlessPlatform hp;
  dk::World& w = hp.world();
  w.sprites().add("box", {40, 40, 4, 0, 0});
  dk::ObjectType& t = w.define("busy");
  t.sprite = "box";
  t.step = [](dk::World&, dk::Instance& i) { i.var("n") += 1; };
  t.alarm[0] = [](dk::World&, dk::Instance& i) { i.set_alarm(0, 3); };
  t.hold = [](dk::World&, dk::Instance& i) { i.var("held") += 1; };
  t.press = [](dk::World&, dk::Instance& i) { i.var("pressed") += 1; };
  t.create = [](dk::World&, dk::Instance& i) { i.set_alarm(0, 1 + static_cast<int>(i.x) % 3); };
  dk::Room room{"bench", {}, nullptr};
  for (int k = 0; k < 500; ++k) room.placements.emplace_back("busy", (k * 37) % 760, (k * 53) % 440);
  w.add_room(room);
  w.start("bench");
  for (int id = 0; id < dk::kMaxTouches; ++id) w.push_input({dk::InputEvent::TouchDown, id, 40.0 + id * 70, 200.0});
  for (auto _ : state) {
    w.step_frame();
  }
  state.SetLabel("time per frame");
}
BENCHMARK(BM_Frame500Instances10Touches)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
