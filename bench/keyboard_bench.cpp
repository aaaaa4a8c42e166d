// Frames of the keyboard screen: the whole program headless, with no key, and with a note key going
// down in every other frame on a layered voice (two voice-table layers, a stop list, the bend).
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "common/globals.h"
#include "platform/headless/headless.h"

namespace {

using namespace dk;

HeadlessOptions options() {
  HeadlessOptions o;
  o.sound_length = [](const std::string&) { return 2.0; };
  return o;
}

void BM_KeyboardFrameIdle(benchmark::State& state) {
  HeadlessPlatform hp(options());
  register_game(hp.world());
  hp.world().start("room0");
  for (auto _ : state) hp.world().step_frame();
}
BENCHMARK(BM_KeyboardFrameIdle);

void BM_KeyboardFrameWithNotes(benchmark::State& state) {
  HeadlessPlatform hp(options());
  World& w = hp.world();
  register_game(w);
  w.start("room0");
  globals(w).nota = static_cast<int>(state.range(0));
  bool down = false;
  for (auto _ : state) {
    down = !down;
    if (down) {
      w.input().key_down(96);
      w.input().key_down(27);
    } else {
      w.input().key_up(96);
      w.input().key_up(27);
    }
    w.step_frame();
  }
}
BENCHMARK(BM_KeyboardFrameWithNotes)->Arg(38)->Arg(9);

}  // namespace

BENCHMARK_MAIN();
