// Small signal tools of the sound generator: levels, trimming, fades, loop wrapping, limiting,
// reverb and resampling. Signals are mono float, full scale = 1.
#pragma once

#include <cstddef>
#include <vector>

namespace dk::audio {

using Signal = std::vector<float>;

double to_db(double linear);
double from_db(double db);

double peak(const Signal& s);
// Root mean square of [begin, begin + count), clipped to the signal; 0 for an empty range.
double rms(const Signal& s, std::size_t begin, std::size_t count);

// Index of the first sample whose magnitude reaches `threshold`, or s.size() when none does.
std::size_t first_above(const Signal& s, double threshold);

// Cuts the silence before the onset: finds the first sample at `relative_db` below the peak,
// keeps `pre` samples before it and fades those in.
void trim_leading(Signal& s, double relative_db, std::size_t pre);

void fade_in(Signal& s, std::size_t n);
void fade_out(Signal& s, std::size_t n);
// Pads with silence or cuts to exactly n samples; a cut fades out over `fade` samples.
void fit_length(Signal& s, std::size_t n, std::size_t fade);

// Makes a seamless loop of `length` samples: everything past the end (the tail of the last
// events) is added onto the start, as it would sound when the loop plays again.
void wrap_tail(Signal& s, std::size_t length);

// Crossfades the part that follows `length` into the first `fade` samples, then cuts to
// `length`, for sustained material whose start and end differ.
void crossfade_loop(Signal& s, std::size_t length, std::size_t fade);

// Look-ahead peak limiter: keeps every sample at or below `ceiling` (linear) with a gain that
// falls ahead of a peak and recovers over `release` samples.
void limit(Signal& s, double ceiling, std::size_t lookahead, std::size_t release);

void scale(Signal& s, double gain);
void mix_into(Signal& dst, const Signal& src, std::size_t offset, double gain);

// Sets the RMS of [begin, begin + count) to `target_db` and keeps peaks at or below `ceiling_db`.
void normalise(Signal& s, std::size_t begin, std::size_t count, double target_db, double ceiling_db);

// A small room (parallel combs and series all-passes, after Schroeder and Moorer), added to the
// dry signal at level `wet`. The signal grows by the reverb's tail (`tail` samples).
void add_reverb(Signal& s, int rate, double room, double damp, double wet, std::size_t tail);

// Windowed-sinc resampling from `from` Hz to `to` Hz.
Signal resample(const Signal& s, int from, int to);

// Loudness as ITU-R BS.1770 weighs it (the K curve): the loudest 400 ms window, stepped by
// 100 ms, in LUFS; a sound shorter than a window counts as followed by silence.
double loudest_400ms(const Signal& s, int rate);
// Scales the sound so that its loudest 400 ms are `target_lufs`, then keeps peaks at or below
// `ceiling_db`.
void set_loudness(Signal& s, int rate, double target_lufs, double ceiling_db);

// A peaking equaliser section (RBJ's cookbook): `db` at `hz`, bandwidth by `q`; in place.
void peaking(Signal& s, int rate, double hz, double db, double q);

// Makes a sound speak at once and hold while its key is held. Its level is measured in 20 ms
// windows against the loudest of its first `hold` seconds: where it swells for longer than
// `settle` seconds before it first comes within 1.5 dB of that, the swell is lifted to it from
// `settle` on (the first `settle` seconds rise to it); and until `hold`, no window stays more
// than 9 dB under it (2.5 dB in the first 100 ms after it is reached). With no `hold`, the
// loudest of the whole sound counts and nothing is held up. A sample that fades in over a second, or pulses, becomes a note that is
// there at once and stays. The rest, the release, is left as it was.
void lift_attack(Signal& s, int rate, double settle, double hold);

// One-pole filters, in place.
void lowpass(Signal& s, int rate, double hz);
void highpass(Signal& s, int rate, double hz);

}  // namespace dk::audio
