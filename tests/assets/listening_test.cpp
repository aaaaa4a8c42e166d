// The listener's measures on signals whose answer is known: they must be right before the tests
// of the rendered sounds can trust them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include <sndfile.h>

#include "tests/assets/listening.h"

namespace dk::listen {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

Samples tone(double f, double seconds, int partials, double first = 1.0) {
  Samples s(std::size_t(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double v = 0;
    for (int k = 1; k <= partials; ++k) v += (k == 1 ? first : 1.0 / k) * std::sin(kTwoPi * k * f * double(i) / kRate);
    s[i] = float(0.3 * v);
  }
  return s;
}

TEST(Listening, ReadsAFileAndFindsItsPeakAndItsFirstLoudSample) {
  // A float WAV written here through libsndfile: two channels, the first read back.
  const std::string path = (std::filesystem::temp_directory_path() / "dokun_listening_read.wav").string();
  const float frames[] = {0, 9, 0.001f, 9, -0.02f, 9, 0.5f, 9, -0.97f, 9, 0.1f, 9};
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr);
  sf_writef_float(f, frames, 6);
  sf_close(f);
  const SoundFile read = read_file(path);
  std::remove(path.c_str());
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.rate, kRate);
  EXPECT_EQ(read.channels, 2);
  EXPECT_EQ(read.samples, (Samples{0, 0.001f, -0.02f, 0.5f, -0.97f, 0.1f}));
  EXPECT_FLOAT_EQ(largest(read.samples), 0.97f);
  EXPECT_FLOAT_EQ(largest(read.samples, 0, 4), 0.5f);
  EXPECT_NEAR(dbfs(largest(read.samples)), -0.2646, 1e-3);
  EXPECT_EQ(first_reaching(read.samples, 0.01), 2u);  // either sign
  EXPECT_EQ(first_reaching(read.samples, 2.0), read.samples.size());
  EXPECT_FALSE(read_file(path).ok);
}

TEST(Listening, AutocorrelationFindsThePeriodAndItsOctave) {
  for (double f : {65.4, 130.8, 261.6, 440.0, 880.0}) {
    const Periodicity p = autocorrelation_pitch(tone(f, 0.6, 8), kRate, 2205, 24255);
    EXPECT_NEAR(cents(p.hz, f), 0, 1) << f;
    EXPECT_GT(p.clarity, 0.9);
  }
  // A fundamental 20 dB under its octave is still the period: not an octave up.
  EXPECT_NEAR(cents(autocorrelation_pitch(tone(220, 0.6, 8, 0.1), kRate, 2205, 24255).hz, 220), 0, 2);
  EXPECT_EQ(autocorrelation_pitch(Samples(kRate, 0.0f), kRate, 0, kRate).hz, 0);
}

TEST(Listening, PartialsAgreeOnAHarmonicToneAndSpreadOnADetunedOne) {
  const Partials p = partials_pitch(tone(330, 0.6, 6), kRate, 2205, 24255, 330);
  EXPECT_EQ(p.fundamental_hz.size(), 5u);
  EXPECT_NEAR(cents(p.median_hz, 330), 0, 0.5);
  EXPECT_LT(p.spread_cents, 1);
}

// A harmonic tone (partial k at 1/k) whose pitch swings `depth` cents either way `rate` times a
// second about `centre` cents from `f`.
Samples vibrato(double f, double centre, double depth, double rate, double seconds) {
  Samples s(std::size_t(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kTwoPi * f * std::pow(2.0, (centre + depth * std::sin(kTwoPi * rate * t)) / 1200) / kRate;
    double v = 0;
    for (int k = 1; k <= 6; ++k) v += std::sin(k * phase) / k;
    s[i] = float(0.3 * v);
  }
  return s;
}

TEST(Listening, APitchTrackFindsAVibratosCentreRateAndDepthWhereThePartialsBlur) {
  const double f = 329.63;
  const Samples s = vibrato(f, 4, 20, 5.5, 3.0);
  // One long window blurs each partial into sidebands 5.5 Hz apart: the partials disagree.
  EXPECT_GT(partials_pitch(s, kRate, 6615, 28665, f).spread_cents, 12);
  const PitchTrack track = pitch_track(s, kRate, 6615, 3 * kRate - 4410);
  ASSERT_GT(track.hz.size(), 100u);
  const TrackSummary t = summarise(track, f);
  EXPECT_EQ(t.found, 1);
  EXPECT_EQ(t.in_octave, 1);
  // Over 15.4 swings: the part swing leans the median a little.
  EXPECT_NEAR(t.median_cents, 4, 2);
  // A 40 ms window hears a little less than the whole swing; the 10th to 90th percentile of a
  // sine is 0.95 of its amplitude.
  EXPECT_NEAR(t.depth_cents, 0.95 * 20, 2.5);
  const Swing swing = strongest_swing(track);
  EXPECT_NEAR(swing.rate_hz, 5.5, 0.1);
  EXPECT_GT(swing.cents, 15);
  EXPECT_LE(swing.cents, 20);
}

TEST(Listening, APitchTrackHearsEachPitchAndTheOctaveItIsIn) {
  for (double f : {261.63, 440.0, 880.0}) {
    const TrackSummary t = summarise(pitch_track(tone(f * std::pow(2.0, 7 / 1200.0), 1.0, 8), kRate, 0, kRate), f);
    EXPECT_NEAR(t.median_cents, 7, 0.2) << f;
    EXPECT_LT(t.depth_cents, 0.2) << f;
  }
  // An octave up is found as such; silence has no period.
  EXPECT_EQ(summarise(pitch_track(tone(660, 1.0, 8), kRate, 0, kRate), 330).in_octave, 0);
  EXPECT_EQ(summarise(pitch_track(Samples(kRate, 0.0f), kRate, 0, kRate), 330).found, 0);
}

TEST(Listening, APitchTrackHearsAChorusAndARestruckNoteAtTheirCentre) {
  const double f = 392.0;
  // Three voices 9 cents apart, beating.
  const Samples a = tone(f * std::pow(2.0, -9 / 1200.0), 3.0, 6), b = tone(f, 3.0, 6),
                c = tone(f * std::pow(2.0, 9 / 1200.0), 3.0, 6);
  Samples chorus(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) chorus[i] = (a[i] + 0.8f * b[i] + c[i]) / 3;
  EXPECT_NEAR(summarise(pitch_track(chorus, kRate, 6615, 2 * kRate), f).median_cents, 0, 2);
  // A tone plucked again 13 times a second, each stroke dying away: over a long window its
  // spectrum is a comb of lines 13 Hz apart, and the partials disagree.
  Samples restruck(2 * kRate, 0.0f);
  const double g = f * std::pow(2.0, 5 / 1200.0);
  const std::size_t stroke = std::size_t(kRate / 13.0);
  for (std::size_t from = 0; from < restruck.size(); from += stroke)
    for (std::size_t i = 0; from + i < restruck.size() && i < stroke; ++i) {
      double v = 0;
      for (int k = 1; k <= 6; ++k) v += std::sin(kTwoPi * k * g * double(i) / kRate) / k;
      restruck[from + i] = float(0.3 * v * std::exp(-double(i) / (0.3 * kRate)));
    }
  EXPECT_GT(partials_pitch(restruck, kRate, 6615, 28665, f).spread_cents, 12);
  EXPECT_NEAR(summarise(pitch_track(restruck, kRate, 6615, 2 * kRate - 4410), f).median_cents, 5, 2);
}

TEST(Listening, AStiffStringsFitFindsItsFundamentalWhereThePartialsMedianLiesSharp) {
  // Partial k at k f sqrt(1 + B k^2), amplitudes 1/k.
  const double f = 523.25, b = 1.5e-3;
  Samples s(kRate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double v = 0;
    for (int k = 1; k <= 10; ++k) v += std::sin(kTwoPi * k * f * std::sqrt(1 + b * k * k) * double(i) / kRate) / k;
    s[i] = float(0.3 * v);
  }
  const Partials partials = partials_pitch(s, kRate, 6615, 28665, f);
  EXPECT_GT(partials.spread_cents, 12);
  EXPECT_GT(cents(partials.median_hz, f), 5);
  const StiffString stiff = stiff_string(s, kRate, 6615, 28665, f);
  EXPECT_EQ(stiff.number.size(), 8u);  // partial 8 lies 78 cents sharp of its place, and is found
  EXPECT_NEAR(cents(stiff.fundamental_hz, f), 0, 0.5);
  EXPECT_NEAR(stiff.inharmonicity, b, 0.05 * b);
  EXPECT_LT(stiff.misfit_cents, 1);
  // A harmonic tone is a string of no stiffness.
  const StiffString harmonic = stiff_string(tone(f, 0.6, 8), kRate, 2205, 24255, f);
  EXPECT_NEAR(cents(harmonic.fundamental_hz, f), 0, 0.2);
  EXPECT_LT(harmonic.inharmonicity, 1e-6);
}

TEST(Listening, LoudnessOfAFullScaleSineIsMinus3LUFS) {
  Samples s(kRate);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(std::sin(kTwoPi * 997 * double(i) / kRate));
  EXPECT_NEAR(loudest_400ms(s, kRate), -3.01, 0.1);
  for (float& v : s) v *= 0.1f;
  EXPECT_NEAR(loudest_400ms(s, kRate), -23.01, 0.1);
}

TEST(Listening, EnvelopeAndAttack) {
  // Rises linearly over 100 ms, then holds.
  Samples s = tone(440, 1.0, 1);
  for (std::size_t i = 0; i < 4410; ++i) s[i] *= float(double(i) / 4410);
  const Envelope e = envelope(s, kRate);
  EXPECT_NEAR(attack_seconds(e), 0.09, 0.011);
  EXPECT_LT(e.at(0.02), e.peak_db - 6);
  EXPECT_NEAR(e.at(0.5), e.peak_db, 0.1);
}

TEST(Listening, SimilarityOfTheSameAndOfDifferentSounds) {
  const Samples a = tone(262, 1.0, 8), b = tone(262, 1.0, 1);
  Samples shifted(a.size(), 0.0f);
  std::copy(a.begin(), a.end() - 50, shifted.begin() + 50);
  EXPECT_NEAR(waveform_correlation(waveform(a, 22050), waveform(shifted, 22050), 220), 1.0, 0.01);
  EXPECT_NEAR(spectral_cosine(mean_spectrum(a, kRate, 0, kRate), mean_spectrum(a, kRate, 0, kRate)), 1.0, 1e-9);
  EXPECT_LT(spectral_cosine(mean_spectrum(a, kRate, 0, kRate), mean_spectrum(tone(392, 1.0, 8), kRate, 0, kRate)), 0.5);
  EXPECT_LT(spectral_cosine(mean_spectrum(a, kRate, 0, kRate), mean_spectrum(b, kRate, 0, kRate)), 0.9);
  EXPECT_NEAR(centroid_hz(mean_spectrum(b, kRate, 0, kRate)), 262, 15);
}

}  // namespace
}  // namespace dk::listen
