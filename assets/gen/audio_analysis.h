// The generator's measurements of what it renders: its tuner.
#pragma once

#include <cstddef>
#include <vector>

#include "assets/gen/audio_dsp.h"

namespace dk::audio {

// Equal temperament, A4 = 440 Hz.
double midi_hz(double midi);
// How far `hz` lies above `reference_hz`, in cents.
double cents(double hz, double reference_hz);

// The pitch of a note by its partials: partials 1 to kPartials found in the spectrum of
// [begin, end) within half a semitone of their places over `expected_hz`, each divided by its
// number; the median of them is the note's fundamental. Where the partials disagree (by more
// than a few cents) the sound is no single tone: detuned layers of a chorus, or strings that
// beat.
inline constexpr int kPartials = 5;
struct PartialsPitch {
  double hz = 0;            // 0 when no partial was found
  double spread_cents = 0;  // between the highest and the lowest of the partials' fundamentals
  int partials = 0;         // how many of the kPartials were found
  double each_hz[kPartials] = {};  // partial k's frequency over k, 0 where none was found
};
// `within_cents` narrows the search either side of each partial's place.
PartialsPitch pitch_by_partials(const Signal& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                                double within_cents = 50);

// The pitch of a note whose partials blur in one long window (a vibrato, a chorus, beating
// reeds): the period of 40 ms windows every 20 ms over [begin, end), each the lag of least
// squared difference within a semitone of `expected_hz`'s period, refined over a few periods;
// the median of them. Unlike one long spectrum, it follows the pitch as it moves, and a swing's
// median is its centre.
struct PeriodsPitch {
  double hz = 0;     // 0 when no window had a period
  int windows = 0;   // windows measured
  int periodic = 0;  // of them, those whose best lag repeats the window (difference < 1/3 energy)
};
PeriodsPitch pitch_by_periods(const Signal& s, int rate, std::size_t begin, std::size_t end, double expected_hz);

// In-place radix-2 FFT of interleaved complex values (re, im), size a power of two.
void fft(std::vector<double>& data, bool inverse);

}  // namespace dk::audio
