// espeak-ng (its breath noise) and the creation of a FluidSynth synthesizer (its dither table)
// both draw on the C library's process-wide rand(). Holding this lock around each, with the
// speech seeding rand() first, makes every sound the same whatever the other threads render.
#pragma once

#include <mutex>

namespace dk::audio {

inline std::mutex& library_lock() {
  static std::mutex m;
  return m;
}

}  // namespace dk::audio
