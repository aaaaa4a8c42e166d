// Measures of a mix, written for these tests alone: peaks, K-weighted loudness over a window
// (ITU-R BS.1770's filters at 48 kHz), the energy above 8 kHz, and the fall of a sound after a stop.
#pragma once

#include <cstddef>
#include <vector>

#include "tests/mix/wav.h"

namespace dk::mixtest {

using Signal = std::vector<float>;

double db(double ratio);

// The largest absolute sample of any channel in [from, to).
double peak(const Wav& w, std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1));
// Samples of any channel beyond full scale (by more than a float's rounding).
std::size_t beyond_full_scale(const Wav& w);

// K-weighted loudness (LUFS) of the loudest window of `ms` in [from, to), stepping a tenth of it;
// the mix must be at 48 kHz.
double loudest(const Wav& w, std::size_t from, std::size_t to, double ms = 400);

// Mean power per sample above 8 kHz (a 4th-order Butterworth high-pass) of `x` in [from, to).
double high_band_power(const Signal& x, int rate, std::size_t from, std::size_t to);

// How a stopped sound falls: `faded` is the sound as it was stopped at `stop`, `whole` the same
// sound let play on. Their ratio over 1 ms windows is the fade; the times (ms after `stop`) at
// which it first lies 0.5 dB (the fall begins in the output), 3 dB and 40 dB under, negative when
// it never does.
struct Fall {
  double begins_ms = -1;
  double at_3db_ms = -1;
  double at_40db_ms = -1;
};
Fall fall_after(const Signal& faded, const Signal& whole, int rate, std::size_t stop);

// a - b, sample by sample.
Signal minus(const Signal& a, const Signal& b);

}  // namespace dk::mixtest
