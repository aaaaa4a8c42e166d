// Effect sounds the generator synthesises itself, deterministically.
#pragma once

#include <cstddef>

#include "assets/gen/audio_dsp.h"

namespace dk::audio {

// A short button click: a damped high tick over a soft thump.
Signal synth_click(int rate, std::size_t length);

// A two-note whistle through the lips: a sine gliding up, then up and down, with vibrato and a
// little breath.
Signal synth_whistle(int rate, std::size_t length);

// Zılgıt, the ululation: a high voice (harmonics shaped by formants) whose tongue trills between
// an "i" and an "l" seven times a second, rising and falling at the end.
Signal synth_ululation(int rate, std::size_t length);

// Zil, finger cymbals: three strokes (right, left, right) of small bronze cymbals, each a set of
// inharmonic partials that ring on over the next.
Signal synth_finger_cymbals(int rate, std::size_t length);

}  // namespace dk::audio
