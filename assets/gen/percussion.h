// The Turkish percussion of the rhythms, synthesised stroke by stroke, deterministically:
// the darbuka (goblet drum) by the modes of its membrane over the air of its goblet, the def
// (frame drum) with its jingles, the davul with its tokmak and çubuk, the zil (finger cymbals)
// and the kaşık (wooden spoons).
#pragma once

#include <cstdint>

#include "assets/gen/audio_dsp.h"
#include "assets/sound_catalogue.h"

namespace dk::audio {

// Whether `role` is a drum role this synthesis plays (D, T, K, B, S, M, Z, Q).
bool synthesised_role(char role);

// One stroke of `role` at `velocity` (1..127), from its first sample; `seed` varies the
// strokes of one line a little, as a hand does.
Signal percussion_stroke(char role, snd::Voicing darbuka, int velocity, std::uint32_t seed, int rate);

}  // namespace dk::audio
