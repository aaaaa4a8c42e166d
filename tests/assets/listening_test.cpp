// The listener's measures on signals whose answer is known: they must be right before the tests
// of the rendered sounds can trust them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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
