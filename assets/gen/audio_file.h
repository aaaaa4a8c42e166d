// Reading and writing sound files through libsndfile.
#pragma once

#include <string>

#include "assets/gen/audio_dsp.h"

namespace dk::audio {

// Writes mono Ogg Vorbis at `rate` Hz; `quality` 0..1 (libsndfile's VBR quality). Returns false
// and fills `error` on failure.
bool write_ogg(const std::string& path, const Signal& s, int rate, double quality, std::string* error);

struct Decoded {
  Signal samples;  // mono: a file of several channels is averaged
  int rate = 0;
  int channels = 0;
  bool ok = false;
  std::string error;
};

Decoded read_sound(const std::string& path);

}  // namespace dk::audio
