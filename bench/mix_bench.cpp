// The mix on OpenAL's loopback device: 64 voices of the program's own sounds at the program's
// gains, with the output limiter on, and voices stopped (fading) and started again every frame.
// It mixes at 44.1 kHz, the rate of the sounds and the one OpenAL Soft opens a player's device at,
// in blocks of a frame as the headless run does. `x_real_time` is seconds of sound mixed per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/mix.h"
#include "assets/sounds.h"
#include "platform/openal/openal_sound.h"
#include "platform/types.h"

namespace {

using namespace dk;

void BM_Mix64VoicesWithFadesAndLimiter(benchmark::State& state) {
  // Sixty-four different sounds from the sound list (instrument notes from number 5 on), looped so
  // that all of them play throughout.
  std::vector<std::string> names;
  for (int n = 5; names.size() < 64; ++n) names.push_back(sound_name(n));
  std::string error;
  auto al = OpenAlSound::open_loopback({64, 100, 44100}, error);
  if (!al || !al->load(std::string(DOKUN_ASSET_DIR) + "/sounds", names, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!al->limiter()) state.SkipWithError("no output limiter");
  al->clock_by_frames(true);
  SoundSystem sound(*al);
  sound.set_mix(app::game_mix());
  for (const std::string& name : names) sound.play(name, 1, true);
  std::size_t next = 0;
  for (auto _ : state) {
    for (int k = 0; k < state.range(0); ++k, next = (next + 1) % names.size()) {
      sound.stop(names[next]);
      sound.play(names[next], 1, true);
    }
    sound.end_frame();
  }
  state.counters["voices"] = 64;
  state.counters["fading"] = al->fading();
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / kFrameRate, benchmark::Counter::kIsRate);
}
// Without stops, and with one or four voices stopped and started again every frame (60 or 240 stops
// a second: more than ten fingers make).
BENCHMARK(BM_Mix64VoicesWithFadesAndLimiter)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
