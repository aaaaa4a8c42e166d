// Key-to-sound latency through OpenAL's loopback device, in mixing periods.
//
// The loopback device stands in for a sound card: it mixes one period (10 ms) at each period
// boundary, while the program runs its frames at 60 a second. A key goes down in a frame whose
// handler starts a note; the latency is the time from that frame to the first non-silent sample
// mixed, counted in periods. Frames and periods drift against each other, so the key frames fall
// at every phase of a period.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/openal/openal_sound.h"
#include "platform/world.h"

namespace {

using namespace dk;

void BM_KeyToFirstSoundInPeriods(benchmark::State& state) {
  std::string error;
  auto al = OpenAlSound::open_loopback({64, 100, 48000}, error);
  if (!al) {
    state.SkipWithError(error.c_str());
    return;
  }
  Pcm tone;
  tone.rate = 44100;
  tone.samples.resize(44100);
  for (std::size_t i = 0; i < tone.samples.size(); ++i)
    tone.samples[i] = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * i / 44100.0));
  al->add("note", tone);

  SoundSystem sound(*al);
  RecordingRenderer renderer;
  Services services;
  SettingsStore settings(std::filesystem::temp_directory_path() / ("dokun-bench-" + std::to_string(::getpid())));
  World w(sound, renderer, services, settings);
  ObjectType& keys = w.define("keys");
  keys.key_down[key::kNumpad0] = [](World& w, Instance&) { w.sound().play("note", 1, false); };
  w.add_room({"bench", {{"keys", 0, 0}}, nullptr});
  w.start("bench");

  const int period = al->period_frames();
  const double period_s = static_cast<double>(period) / al->rate();
  std::vector<float> mix(static_cast<std::size_t>(period) * 2);
  long frames = 0, periods = 0;
  auto frame_time = [&] { return frames / kFrameRate; };
  auto period_time = [&] { return periods * period_s; };
  // Whichever comes first: the next period's mix (on a tie, the mix: it is already under way) or
  // the next frame. Returns the offset of the first non-silent sample of a mixed period, or -1.
  auto advance = [&]() -> int {
    if (period_time() <= frame_time()) {
      al->render(mix.data(), period);
      ++periods;
      for (int i = 0; i < period; ++i)
        if (mix[2 * i] != 0 || mix[2 * i + 1] != 0) return i;
      return -1;
    }
    w.step_frame();
    ++frames;
    return -1;
  };

  double total = 0, worst = 0;
  long presses = 0;
  for (auto _ : state) {
    w.push_input({InputEvent::KeyDown, key::kNumpad0, 0, 0});
    const long key_frame = frames;
    while (frames == key_frame) advance();
    const double pressed_at = key_frame / kFrameRate;
    w.push_input({InputEvent::KeyUp, key::kNumpad0, 0, 0});
    for (;;) {
      const int i = advance();
      if (i < 0) continue;
      const double heard_at = (periods - 1) * period_s + static_cast<double>(i) / al->rate();
      const double latency = (heard_at - pressed_at) / period_s;
      total += latency;
      worst = std::max(worst, latency);
      ++presses;
      break;
    }
    sound.stop_all();
    // Let a frame or two pass, so the next press falls at another phase of the period.
    for (int k = 0; k < 1 + static_cast<int>(presses % 2); ++k) {
      const long f = frames;
      while (frames == f) advance();
    }
  }
  state.counters["mean_periods"] = presses ? total / presses : 0;
  state.counters["worst_periods"] = worst;
  state.counters["period_ms"] = period_s * 1000;
  std::error_code ec;
  std::filesystem::remove_all(settings.dir(), ec);
}
BENCHMARK(BM_KeyToFirstSoundInPeriods)->Unit(benchmark::kMicrosecond);

}  // namespace
