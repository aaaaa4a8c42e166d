#include "platform/headless/recording_sound.h"

#include <algorithm>

#include "platform/types.h"

namespace dk {

RecordingSoundBackend::RecordingSoundBackend(int voices, std::function<double(const std::string&)> length_of)
    : voices_(voices), length_of_(std::move(length_of)) {}

void RecordingSoundBackend::start(int voice, const std::string& asset, double pitch, bool loop, double gain) {
  Voice& v = voices_.at(voice);
  v.asset = asset;
  const double len = length_of_(asset);
  v.length = len > 0 ? len : 0;
  v.position = 0;
  v.pitch = pitch;
  v.gain = gain;
  v.loop = loop;
  v.busy = true;
}

void RecordingSoundBackend::stop(int voice) { voices_.at(voice).busy = false; }

void RecordingSoundBackend::set_pitch(int voice, double pitch) { voices_.at(voice).pitch = pitch; }

bool RecordingSoundBackend::finished(int voice) {
  if (voice < 0) return true;
  return !voices_.at(voice).busy;
}

void RecordingSoundBackend::end_frame() {
  // Positions add up in steps of pitch / frame rate, which are not exact in binary: the end is
  // reached within a small tolerance, so a sound of k frames' length plays exactly k frames.
  constexpr double kEps = 1e-9;
  for (Voice& v : voices_) {
    if (!v.busy) continue;
    v.position += v.pitch / kFrameRate;
    if (v.loop) {
      if (v.length > kEps)
        while (v.position >= v.length - kEps) v.position = std::max(0.0, v.position - v.length);
    } else if (v.position >= v.length - kEps) {
      v.busy = false;
    }
  }
}

}  // namespace dk
