// Key-to-sound latency on a real output device, through the program's own game.
//
// The device is the machine's default OpenAL Soft output; without ALSOFT_DRIVERS set it is OpenAL
// Soft's null output ("No Output"), whose mixer thread runs real periods on the clock and drops
// what it mixes, so this runs on machines without a sound card. room0 runs at 60 frames a second
// in real time with instrument 9 (the piano); a note key goes down at a frame, and the benchmark
// watches the voices the frame started until OpenAL's mixer has mixed their first samples (a
// source's play offset leaves 0 once its first period is mixed). That is key-to-mixer, from the
// start of the key's frame. Key-to-ear adds the latency the device reports for a playing source
// (AL_SOFT_source_latency): what is queued between the mixer and the speaker.
//
// The device's figures are read here straight from OpenAL (ALC_REFRESH, ALC_FREQUENCY, the source
// latency of a probe source), not from the program's back end.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/asset_index.h"
#include "app/game.h"
#include "bench/program.h"
#include "common/globals.h"
#include "platform/openal/openal_sound.h"
#include "platform/world.h"

namespace {

using namespace dk;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct DeviceFigures {
  std::string name;
  int rate = 0, refresh = 0;
  double period_ms = 0, queue_ms = 0;
};

DeviceFigures read_device() {
  DeviceFigures d;
  ALCcontext* ctx = alcGetCurrentContext();
  ALCdevice* dev = ctx ? alcGetContextsDevice(ctx) : nullptr;
  if (!dev) return d;
  if (const ALCchar* s = alcGetString(dev, ALC_DEVICE_SPECIFIER)) d.name = s;
  alcGetIntegerv(dev, ALC_FREQUENCY, 1, &d.rate);
  alcGetIntegerv(dev, ALC_REFRESH, 1, &d.refresh);
  d.period_ms = d.refresh > 0 ? 1000.0 / d.refresh : 0;
  auto get_dv = reinterpret_cast<LPALGETSOURCEDVSOFT>(alGetProcAddress("alGetSourcedvSOFT"));
  if (get_dv) {
    ALuint probe = 0;
    alGenSources(1, &probe);
    double v[2] = {0, 0};
    get_dv(probe, AL_SEC_OFFSET_LATENCY_SOFT, v);
    d.queue_ms = v[1] * 1000;
    alDeleteSources(1, &probe);
  }
  return d;
}

// Every source's state and offset.
struct Voice {
  ALuint id;
  ALint state, offset;
};
std::vector<Voice> voices_now() {
  std::vector<Voice> out;
  for (ALuint id = 1; id <= 1024; ++id) {
    if (!alIsSource(id)) continue;
    Voice v{id, 0, 0};
    alGetSourcei(id, AL_SOURCE_STATE, &v.state);
    alGetSourcei(id, AL_SAMPLE_OFFSET, &v.offset);
    out.push_back(v);
  }
  return out;
}

// The voices a frame has just started: playing now, and before it either not playing or further
// into their sound (a voice taken over for the new note starts again). The mixer may already have
// begun on them.
std::vector<ALuint> fresh_voices(const std::vector<Voice>& before) {
  std::vector<ALuint> out;
  for (const Voice& now : voices_now()) {
    if (now.state != AL_PLAYING) continue;
    const auto was = std::find_if(before.begin(), before.end(), [&](const Voice& v) { return v.id == now.id; });
    if (was == before.end() || was->state != AL_PLAYING || now.offset < was->offset) out.push_back(now.id);
  }
  return out;
}

bool any_mixed(const std::vector<ALuint>& voices) {
  for (ALuint id : voices) {
    ALint state = 0, offset = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    alGetSourcei(id, AL_SAMPLE_OFFSET, &offset);
    if (offset > 0 || state != AL_PLAYING) return true;
  }
  return false;
}

void BM_KeyToMixerOnDevice(benchmark::State& state) {
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  std::string error;
  const auto idx = app::read_asset_index(DOKUN_ASSET_DIR, error);
  if (!idx) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto al = OpenAlSound::open_device({64, 100, 48000}, error);
  if (!al) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!al->load(idx->dir / "sounds", idx->sounds, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const DeviceFigures dev = read_device();

  RecordingRenderer renderer;
  bench::ProgramWorld program(*al, renderer);
  World& w = program.world;
  register_game(w);
  w.start("room0");
  globals(w).nota = 9;

  // Frames at 60 a second in real time; between frames the voices are watched.
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFrameRate));
  auto next_frame = Clock::now();
  std::vector<double> to_mixer;
  double queue_sum = 0;
  auto get_dv = reinterpret_cast<LPALGETSOURCEDVSOFT>(alGetProcAddress("alGetSourcedvSOFT"));
  unsigned seed = 3;
  for (auto _ : state) {
    // A few frames pass first, so presses fall at every phase of the device's period.
    seed = seed * 1103515245u + 12345u;
    const int wait = 6 + static_cast<int>((seed >> 8) % 7);
    for (int f = 0; f < wait; ++f) {
      std::this_thread::sleep_until(next_frame);
      next_frame += frame;
      w.step_frame();
    }
    std::this_thread::sleep_until(next_frame);
    next_frame += frame;
    const std::vector<Voice> before = voices_now();
    w.push_input({InputEvent::KeyDown, key::kNumpad0, 0, 0});
    const auto key_frame = Clock::now();
    w.step_frame();
    const std::vector<ALuint> voices = fresh_voices(before);
    if (voices.empty()) {
      state.SkipWithError("the note key started no voice");
      break;
    }
    while (!any_mixed(voices)) std::this_thread::sleep_for(std::chrono::microseconds(20));
    to_mixer.push_back(ms_since(key_frame));
    double v[2] = {0, 0};
    if (get_dv) get_dv(voices.front(), AL_SEC_OFFSET_LATENCY_SOFT, v);
    queue_sum += v[1] * 1000;
    w.push_input({InputEvent::KeyUp, key::kNumpad0, 0, 0});
    if (Clock::now() > next_frame) next_frame = Clock::now();
  }
  if (to_mixer.empty()) return;
  double sum = 0;
  for (double t : to_mixer) sum += t;
  const double mean = sum / to_mixer.size();
  const double worst = *std::max_element(to_mixer.begin(), to_mixer.end());
  const double queue = queue_sum / to_mixer.size();
  state.counters["period_ms"] = dev.period_ms;
  state.counters["queue_ms"] = dev.queue_ms;
  state.counters["key_to_mixer_ms"] = mean;
  state.counters["key_to_mixer_worst_ms"] = worst;
  state.counters["key_to_ear_ms"] = mean + queue;
  state.counters["key_to_ear_worst_ms"] = worst + queue;
  std::printf("device \"%s\" (ALSOFT_DRIVERS=%s): %d Hz, ALC_REFRESH %d: period %.2f ms, %.2f ms queued\n",
              dev.name.c_str(), std::getenv("ALSOFT_DRIVERS"), dev.rate, dev.refresh, dev.period_ms, dev.queue_ms);
  std::printf("%zu presses: key to mixer %.2f ms (worst %.2f), key to ear %.2f ms (worst %.2f)\n", to_mixer.size(),
              mean, worst, mean + queue, worst + queue);
}
BENCHMARK(BM_KeyToMixerOnDevice)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
