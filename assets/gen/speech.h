// Speech through libespeak-ng (synchronous mode, samples delivered to a callback into memory).
// espeak-ng keeps global state, so every call is serialised (assets/gen/library_lock.h).
#pragma once

#include <string>

#include "assets/gen/audio_dsp.h"

namespace dk::audio {

struct SpeechVoice {
  std::string voice = "tr";  // language voice, optionally "+variant"
  int rate = 175;            // words a minute
  int pitch = 50;            // 0..99
  int range = 50;            // 0..99
};

// Speaks `text` and returns it at `rate` Hz; empty with `error` set on failure.
Signal speak(const std::string& text, const SpeechVoice& voice, int rate, std::string* error);

}  // namespace dk::audio
