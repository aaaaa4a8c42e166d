// The whole sound render, as the build runs it, into a temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "assets/gen/sound_render.h"

namespace {

void BM_RenderAllSounds(benchmark::State& state) {
  // The process id keeps two runs at once out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("dokun-bench-sounds-" + std::to_string(::getpid()));
  for (auto _ : state) {
    // Each pass starts without the earlier output; the removal falls inside the timed loop.
    std::filesystem::remove_all(dir);
    dk::snd::RenderOptions o;
    o.soundfonts[int(dk::snd::Font::FluidR3)] = DOKUN_FLUIDR3_FILE;
    o.soundfonts[int(dk::snd::Font::MuseScore)] = DOKUN_MUSESCORE_FILE;
    o.out_dir = dir.string();
    const dk::snd::RenderReport r = dk::snd::render_catalogue(o);
    // Only the first error is reported, and break still reaches the cleanup below.
    if (!r.errors.empty()) {
      state.SkipWithError(r.errors.front().c_str());
      break;
    }
    state.counters["sounds"] = r.rendered;
    state.counters["MB"] = double(r.bytes) / 1e6;
    state.counters["threads"] = r.threads;
  }
  std::filesystem::remove_all(dir);
}

// Real time, since the main thread's CPU time would miss work on other threads.
BENCHMARK(BM_RenderAllSounds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
