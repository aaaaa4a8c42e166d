// The measuring tools on signals whose answer is known: the pitch estimator must be right before
// the tests of the rendered sounds can trust it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/gen/audio_analysis.h"
#include "assets/gen/audio_dsp.h"

namespace dk::audio {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A tone of `partials` harmonics with amplitudes 1/k (or `amp(k)`), each partial k at
// k * f * sqrt(1 + B k^2) (B = 0: harmonic; a piano's B is about 1e-4 .. 1e-3).
Signal tone(double f, double seconds, int partials, double inharmonicity = 0,
            double (*amp)(int) = [](int k) { return 1.0 / k; }) {
  Signal s(std::size_t(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (int k = 1; k <= partials; ++k) {
      const double fk = k * f * std::sqrt(1 + inharmonicity * k * k);
      if (fk < kRate / 2) v += amp(k) * std::sin(kTwoPi * fk * t + 0.3 * k);
    }
    s[i] = float(0.3 * v);
  }
  return s;
}

double measured_cents(const Signal& s, double f) {
  const Pitch p = estimate_pitch(s, kRate, 2205, s.size() - 2205);
  EXPECT_GT(p.hz, 0);
  return cents(p.hz, f);
}

TEST(PitchEstimator, FindsSinesAcrossTheRange) {
  for (double midi : {36.0, 40.0, 48.0, 60.0, 64.3, 69.0, 72.0, 76.0, 81.0, 88.0}) {
    const double f = midi_hz(midi);
    EXPECT_NEAR(measured_cents(tone(f, 0.8, 1), f), 0, 0.5) << "MIDI " << midi;
  }
}

TEST(PitchEstimator, FindsRichHarmonicTones) {
  for (double midi : {36.0, 45.0, 60.0, 62.5, 71.0, 81.0}) {
    const double f = midi_hz(midi);
    EXPECT_NEAR(measured_cents(tone(f, 0.8, 20), f), 0, 0.5) << "MIDI " << midi;
  }
}

TEST(PitchEstimator, MeasuresTheFundamentalOfStretchedPartials) {
  // Like a piano: upper partials sharp; the period of the whole sound is pulled up, the
  // fundamental is not.
  const double f = midi_hz(72);
  const Signal s = tone(f, 0.8, 12, 8e-4);
  const Pitch p = estimate_pitch(s, kRate, 2205, s.size() - 2205);
  EXPECT_NEAR(cents(p.hz, f), 0, 1.0);
  EXPECT_GT(cents(p.period_hz, f), 5);  // the period alone is pulled sharp
  EXPECT_LT(std::fabs(cents(p.period_hz, f)), 100);  // but is in the right octave
}

TEST(PitchEstimator, KeepsTheOctaveOfAWeakFundamental) {
  // Fundamental 20 dB below its second partial: still that note, not its octave.
  const double f = midi_hz(64);
  const Signal s = tone(f, 0.8, 10, 0, [](int k) { return k == 1 ? 0.1 : 1.0 / k; });
  const Pitch p = estimate_pitch(s, kRate, 2205, s.size() - 2205);
  EXPECT_NEAR(cents(p.hz, f), 0, 0.5);
  EXPECT_LT(std::fabs(cents(p.period_hz, f)), 100);
}

TEST(PitchEstimator, AveragesOverVibrato) {
  const double f = midi_hz(67);
  Signal s(std::size_t(1.2 * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    phase += kTwoPi * f * std::pow(2.0, 30.0 / 1200 * std::sin(kTwoPi * 5.5 * t)) / kRate;
    s[i] = float(0.3 * (std::sin(phase) + 0.5 * std::sin(2 * phase)));
  }
  EXPECT_NEAR(measured_cents(s, f), 0, 3);
}

TEST(PitchEstimator, IgnoresTheRestartsOfATremolo) {
  // A pluck restarted thirteen times a second: the restarts form a 13 Hz line comb that must
  // not be taken for the note.
  const double f = midi_hz(60);
  Signal s(std::size_t(1.2 * kRate));
  const std::size_t period = kRate / 13;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = double(i % period) / kRate;
    s[i] = float(0.4 * std::exp(-t / 0.05) * (std::sin(kTwoPi * f * t) + 0.4 * std::sin(kTwoPi * 2 * f * t)));
  }
  EXPECT_NEAR(measured_cents(s, f), 0, 3);
}

TEST(PitchEstimator, ToleratesNoise) {
  const double f = midi_hz(57);
  Signal s = tone(f, 0.8, 8);
  std::uint32_t x = 12345;
  for (float& v : s) {
    x = x * 1664525u + 1013904223u;
    v += float(0.02 * (double(x >> 8) / double(1 << 24) - 0.5));
  }
  EXPECT_NEAR(measured_cents(s, f), 0, 1);
}

TEST(PitchEstimator, ReportsSilenceAsUnvoiced) {
  const Signal s(kRate, 0.0f);
  EXPECT_EQ(estimate_pitch(s, kRate, 0, s.size()).hz, 0);
}

TEST(Dsp, WrapTailFoldsTheTailOntoTheStart) {
  Signal s = {1, 2, 3, 4, 5, 6, 7};
  wrap_tail(s, 3);
  EXPECT_EQ(s, (Signal{1 + 4 + 7, 2 + 5, 3 + 6}));
}

TEST(Dsp, FitLengthPadsOrCutsExactly) {
  Signal s(100, 1.0f);
  fit_length(s, 150, 10);
  EXPECT_EQ(s.size(), 150u);
  EXPECT_EQ(s[120], 0.0f);
  fit_length(s, 50, 10);
  EXPECT_EQ(s.size(), 50u);
  EXPECT_NEAR(s.back(), 0.0f, 1e-6);
}

TEST(Dsp, TrimLeadingStartsAtTheOnset) {
  Signal s(1000, 0.0f);
  for (std::size_t i = 600; i < 1000; ++i) s[i] = 0.5f;
  trim_leading(s, -50, 22);
  EXPECT_EQ(s.size(), 422u);
  EXPECT_FLOAT_EQ(s[22], 0.5f);
}

TEST(Dsp, LimiterHoldsTheCeiling) {
  Signal s = tone(440, 0.5, 5);
  for (std::size_t i = 5000; i < 5100; ++i) s[i] *= 6;  // a spike
  limit(s, 0.5, 44, 2205);
  EXPECT_LE(peak(s), 0.5 + 1e-6);
}

TEST(Dsp, NormaliseSetsTheLoudnessAndKeepsTheCeiling) {
  Signal s = tone(220, 1.0, 10);
  normalise(s, 0, 22050, -20, -2);
  EXPECT_NEAR(to_db(rms(s, 0, 22050)), -20, 0.3);
  EXPECT_LE(to_db(peak(s)), -2 + 1e-6);
}

TEST(Dsp, ResamplesASineToTheSamePitch) {
  Signal s(22050);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(0.5 * std::sin(kTwoPi * 1000 * double(i) / 22050));
  const Signal up = resample(s, 22050, kRate);
  EXPECT_NEAR(double(up.size()), 44100, 1);
  const Pitch p = estimate_pitch(up, kRate, 4410, 39690);
  EXPECT_NEAR(cents(p.hz, 1000), 0, 0.5);
  EXPECT_NEAR(peak(Signal(up.begin() + 4410, up.end() - 4410)), 0.5, 0.02);
}

}  // namespace
}  // namespace dk::audio
