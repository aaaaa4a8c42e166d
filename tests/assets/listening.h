// What a listener hears in a rendered sound, measured independently of the generator: none of
// this shares code with the generator's tuner, level setting or analysis. Signals are mono at
// the catalogue's rate, full scale 1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dk::listen {

using Samples = std::vector<float>;

// A sound file read straight through libsndfile, mono or the first channel.
struct SoundFile {
  bool ok = false;
  std::string error;
  int rate = 0;
  int channels = 0;
  Samples samples;
};
SoundFile read_file(const std::string& path);

// The largest magnitude of [begin, end), and in dB of full scale.
double largest(const Samples& s, std::size_t begin = 0, std::size_t end = std::size_t(-1));
double dbfs(double linear);
// The first sample whose magnitude is at least `level`, or s.size().
std::size_t first_reaching(const Samples& s, double level);

// The first sample within 40 dB of the sound's peak.
std::size_t onset(const Samples& s);

// Loudness as ITU-R BS.1770 hears it: K-weighted, over 400 ms windows every 100 ms; the loudest
// window, in LUFS. A sound shorter than a window is measured as if followed by silence.
double loudest_400ms(const Samples& s, int rate);

// The amplitude envelope: RMS over 20 ms windows centred every 5 ms from the onset, in dB.
struct Envelope {
  std::vector<double> db;  // db[i] is centred at onset + i * 5 ms
  double peak_db = -200;
  std::size_t peak_index = 0;
  double at(double seconds_after_onset) const;  // the window nearest that time
};
Envelope envelope(const Samples& s, int rate);
// Time from the onset until the envelope first reaches 90 % of its peak (-0.92 dB).
double attack_seconds(const Envelope& e);

// Pitch by the normalised square difference of the range [begin, end) (McLeod and Wyvill's
// autocorrelation), its lag refined over several periods. The octave is checked by the lags of
// half and double the period.
struct Periodicity {
  double hz = 0;      // 0 when no clear period
  double clarity = 0;  // the normalised autocorrelation at the period, 0..1
};
Periodicity autocorrelation_pitch(const Samples& s, int rate, std::size_t begin, std::size_t end);

// Pitch by the partials: partials 1 to `count` found near their multiples of `expected_hz` in
// the spectrum of [begin, end), each divided by its number.
struct Partials {
  std::vector<double> fundamental_hz;  // one per partial found; empty partials are left out
  std::vector<int> number;             // the number of each one found
  double median_hz = 0;
  double spread_cents = 0;  // between the highest and lowest of them
};
Partials partials_pitch(const Samples& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                        int count = 5);

// A stiff string's partials lie sharp of the harmonic places, ever more so up the series: partial
// k at k f0 sqrt(1 + B k^2). Partials 1 to `count` of [begin, end), each looked for where those
// below it put it, and the fit of f0 and B through them.
struct StiffString {
  std::vector<double> partial_hz;  // as found
  std::vector<int> number;
  double fundamental_hz = 0;       // f0 of the fit: 0 when no partial was found
  double inharmonicity = 0;        // B
  double misfit_cents = 0;         // the largest distance of a partial from the fit
};
StiffString stiff_string(const Samples& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                         int count = 8);

// The period (autocorrelation_pitch) of short windows, `window_seconds` long every `hop_seconds`,
// over [begin, end): how the pitch moves, where one long window hears only a blur.
struct PitchTrack {
  double hop_seconds = 0;
  std::vector<double> hz;  // one per window; 0 where it has no clear period (clarity under 0.5)
};
PitchTrack pitch_track(const Samples& s, int rate, std::size_t begin, std::size_t end, double window_seconds = 0.04,
                       double hop_seconds = 0.02);
// A track against the pitch it should have.
struct TrackSummary {
  double found = 0;         // share of the windows that have a period
  double in_octave = 0;     // share of those within 100 cents of the reference
  double median_cents = 0;  // of those with a period, from the reference
  double depth_cents = 0;   // half the distance between the track's 10th and 90th percentiles
};
TrackSummary summarise(const PitchTrack& t, double reference_hz);
// The strongest sinusoidal swing of a track between 1 and 20 Hz, a slow drift taken away: a
// vibrato swings at its rate; a chorus of voices a little apart jitters without a rate of its own.
struct Swing {
  double rate_hz = 0;
  double cents = 0;  // its amplitude, either way
};
Swing strongest_swing(const PitchTrack& t);

// The mean magnitude spectrum of [begin, end) (Hann windows of 4096, half overlapping) up to
// `max_hz`.
struct Spectrum {
  std::vector<double> magnitude;
  double bin_hz = 0;
};
Spectrum mean_spectrum(const Samples& s, int rate, std::size_t begin, std::size_t end, double max_hz = 10000);
double centroid_hz(const Spectrum& s);
// Cosine similarity of two spectra of the same resolution, on their levels in dB above a floor
// 60 dB under each one's strongest bin: 1 for one timbre, lower the more they differ.
double spectral_cosine(const Spectrum& a, const Spectrum& b);
// The first `count` samples of a sound, ready to be correlated with others.
struct Waveform {
  std::vector<double> re, im;  // its spectrum, zero-padded
  double energy = 0;
};
Waveform waveform(const Samples& s, std::size_t count);
// The largest normalised cross-correlation of two waveforms of the same `count` over shifts of
// up to `max_shift` samples either way: 1 for the same sound, near 0 for unrelated ones.
double waveform_correlation(const Waveform& a, const Waveform& b, std::size_t max_shift);

double cents(double hz, double reference_hz);

}  // namespace dk::listen
