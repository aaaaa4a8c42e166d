// Measurements on rendered sounds, shared by the generator (which tunes its notes with them)
// and the tests (which check the files with them).
#pragma once

#include <cstddef>
#include <vector>

#include "assets/gen/audio_dsp.h"

namespace dk::audio {

// Equal temperament, A4 = 440 Hz.
double midi_hz(double midi);
// How far `hz` lies above `reference_hz`, in cents.
double cents(double hz, double reference_hz);

struct Pitch {
  double hz = 0;           // the fundamental: frequency of the first partial, 0 when unvoiced
  double period_hz = 0;    // the periodicity (YIN), which decides the octave
  double fundamental_db = -200;  // energy of the fundamental's band against the whole, dB
  double spread = 0;       // cents between the 25th and 75th percentile of the YIN frames
  int frames = 0;          // voiced YIN frames
  int total = 0;           // YIN frames examined
};

// The pitch of the steady range [begin, end) of a note, in two stages.
// 1. Periodicity: YIN (de Cheveigné and Kawahara, 2002) on frames of the range: the cumulative
//    mean normalised difference (computed with an FFT), its first dip below `threshold`, parabolic
//    interpolation; then the median of the largest cluster of frames (within 50 cents; the lower
//    on a tie). This finds the period, and so the octave.
// 2. Fundamental: the range band-passed in the frequency domain around the period (0.8 to 1.3
//    times it, so the second and higher partials are gone) and made analytic; its instantaneous
//    frequency, median-weighted by energy. Unlike the period of the whole sound it is not pulled
//    by inharmonic upper partials (a piano's stretched overtones, a sitar's buzz), and the
//    weighting makes it robust to amplitude modulation and to the phase jumps of a tremolo.
Pitch estimate_pitch(const Signal& s, int rate, std::size_t begin, std::size_t end, double fmin = 40,
                     double fmax = 2500, double threshold = 0.15);

// The strongest spectral peak between lo_hz and hi_hz of [begin, end), refined; its level
// against the strongest peak of the whole spectrum goes to `relative_db` when given.
double spectral_peak(const Signal& s, int rate, std::size_t begin, std::size_t end, double lo_hz, double hi_hz,
                     double* relative_db = nullptr);

// In-place radix-2 FFT of interleaved complex values (re, im), size a power of two.
void fft(std::vector<double>& data, bool inverse);

}  // namespace dk::audio
