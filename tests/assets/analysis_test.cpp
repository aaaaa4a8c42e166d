// The generator's tools on signals whose answer is known: its tuners (by partials, by periods),
// its loudness and its attack lift.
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
  const PartialsPitch p = pitch_by_partials(s, kRate, 6615, 28665, f);
  EXPECT_GT(p.hz, 0);
  return cents(p.hz, f);
}

TEST(PartialsTuner, FindsRichHarmonicTonesAcrossTheRange) {
  for (double midi : {36.0, 45.0, 60.0, 62.5, 71.0, 81.0}) {
    const double f = midi_hz(midi);
    EXPECT_NEAR(measured_cents(tone(f, 0.8, 20), f), 0, 0.5) << "MIDI " << midi;
  }
}

TEST(PartialsTuner, FindsANoteThatIsOffAndASine) {
  // 30 cents flat of the note it is expected as: found where it is.
  const double f = midi_hz(64);
  EXPECT_NEAR(measured_cents(tone(f * std::pow(2.0, -30 / 1200.0), 0.8, 12), f), -30, 0.5);
  const PartialsPitch sine = pitch_by_partials(tone(f, 0.8, 1), kRate, 6615, 28665, f);
  EXPECT_EQ(sine.partials, 1);
  EXPECT_NEAR(cents(sine.hz, f), 0, 0.5);
}

TEST(PartialsTuner, TakesTheMedianOfStretchedPartials) {
  // Like a piano: upper partials sharp; the median is the third partial's, a few cents sharp.
  const double f = midi_hz(72);
  const PartialsPitch p = pitch_by_partials(tone(f, 0.8, 12, 4e-4), kRate, 6615, 28665, f);
  EXPECT_EQ(p.partials, 5);
  EXPECT_NEAR(cents(p.hz, f), 1200 * std::log2(std::sqrt(1 + 4e-4 * 9)), 0.5);
  EXPECT_GT(p.spread_cents, 5);
}

TEST(PartialsTuner, ReportsAChorusAsPartialsThatDisagree) {
  // Two layers 20 cents apart whose partials do not lie together: each partial is found on one
  // layer or the other, and their fundamentals spread.
  const double f = midi_hz(67);
  Signal a = tone(f * std::pow(2.0, -10 / 1200.0), 0.8, 6, 0, [](int k) { return k % 2 ? 1.0 : 0.2; });
  const Signal b = tone(f * std::pow(2.0, 10 / 1200.0), 0.8, 6, 0, [](int k) { return k % 2 ? 0.2 : 1.0; });
  for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
  const PartialsPitch p = pitch_by_partials(a, kRate, 6615, 28665, f);
  EXPECT_GT(p.spread_cents, 15);
  EXPECT_NEAR(cents(p.hz, f), 0, 11);
}

TEST(PartialsTuner, ToleratesNoise) {
  const double f = midi_hz(57);
  Signal s = tone(f, 0.8, 8);
  std::uint32_t x = 12345;
  for (float& v : s) {
    x = x * 1664525u + 1013904223u;
    v += float(0.02 * (double(x >> 8) / double(1 << 24) - 0.5));
  }
  EXPECT_NEAR(measured_cents(s, f), 0, 1);
}

TEST(PartialsTuner, ANarrowedSearchKeepsToThePartialNearItsPlace) {
  // A drum's principal mode split in two: a louder one 45 cents flat and a softer one 2 cents
  // sharp. Half a semitone either side finds the louder; 25 cents, the one near the note.
  const double f = midi_hz(64);
  Signal s = tone(f * std::pow(2.0, -45 / 1200.0), 0.8, 1);
  const Signal near = tone(f * std::pow(2.0, 2 / 1200.0), 0.8, 1);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += 0.6f * near[i];
  EXPECT_NEAR(cents(pitch_by_partials(s, kRate, 6615, 28665, f).each_hz[0], f), -45, 1);
  EXPECT_NEAR(cents(pitch_by_partials(s, kRate, 6615, 28665, f, 25).each_hz[0], f), 2, 1);
}

TEST(PartialsTuner, FindsNothingInSilence) {
  const Signal s(kRate, 0.0f);
  EXPECT_EQ(pitch_by_partials(s, kRate, 0, s.size(), 440).hz, 0);
}

TEST(PeriodsTuner, FindsTonesAcrossTheRange) {
  for (double midi : {48.0, 60.0, 64.5, 71.0, 81.0}) {
    const double f = midi_hz(midi);
    const Signal s = tone(f * std::pow(2.0, -12 / 1200.0), 1.0, 10);
    const PeriodsPitch p = pitch_by_periods(s, kRate, 6615, 40000, f);
    EXPECT_NEAR(cents(p.hz, f), -12, 0.3) << "MIDI " << midi;
    EXPECT_EQ(p.windows, 36);  // 40 ms windows every 20 ms
    EXPECT_EQ(p.periodic, p.windows);
  }
}

TEST(PeriodsTuner, FindsAVibratosCentreWhereThePartialsDisagree) {
  // Swinging 25 cents either way 6 times a second about 6 cents sharp, for 2.7 s.
  const double f = midi_hz(67);
  Signal s(std::size_t(3 * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    phase += kTwoPi * f * std::pow(2.0, (6 + 25 * std::sin(kTwoPi * 6 * double(i) / kRate)) / 1200) / kRate;
    double v = 0;
    for (int k = 1; k <= 6; ++k) v += std::sin(k * phase) / k;
    s[i] = float(0.3 * v);
  }
  EXPECT_GT(pitch_by_partials(s, kRate, 6615, 28665, f).spread_cents, 12);
  EXPECT_NEAR(cents(pitch_by_periods(s, kRate, 6615, 2 * kRate + 39690, f).hz, f), 6, 2);
}

TEST(PeriodsTuner, FindsNothingInSilenceOrNoise) {
  EXPECT_EQ(pitch_by_periods(Signal(kRate, 0.0f), kRate, 0, kRate, 440).hz, 0);
  Signal noise(kRate);
  std::uint32_t x = 99;
  for (float& v : noise) {
    x = x * 1664525u + 1013904223u;
    v = float(double(x >> 8) / double(1 << 24) - 0.5);
  }
  const PeriodsPitch p = pitch_by_periods(noise, kRate, 0, kRate, 440);
  EXPECT_EQ(p.hz, 0);
  EXPECT_EQ(p.periodic, 0);
  EXPECT_GT(p.windows, 0);
}

TEST(Dsp, LoudnessIsBS1770sForASine) {
  // A 997 Hz sine at full scale is -3.01 LUFS; a quarter of a second of it in a second of
  // silence counts as that much of a 400 ms window.
  Signal s(kRate);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(std::sin(kTwoPi * 997 * double(i) / kRate));
  EXPECT_NEAR(loudest_400ms(s, kRate), -3.01, 0.1);
  for (std::size_t i = kRate / 4; i < s.size(); ++i) s[i] = 0;
  EXPECT_NEAR(loudest_400ms(s, kRate), -3.01 + 10 * std::log10(0.25 / 0.4), 0.2);
  set_loudness(s, kRate, -20, -2);
  EXPECT_NEAR(loudest_400ms(s, kRate), -20, 0.05);
}

TEST(Dsp, LiftAttackBringsASwellUpAtOnceAndLeavesTheRest) {
  // A tone that swells over a second, then holds.
  Signal s = tone(440, 2.0, 4);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] *= float(std::min(1.0, double(i) / kRate));
  const double held = rms(s, std::size_t(1.5 * kRate), 4410);
  lift_attack(s, kRate, 0.04, 0);
  EXPECT_GT(to_db(rms(s, std::size_t(0.06 * kRate), 882)), to_db(held) - 2);
  EXPECT_NEAR(to_db(rms(s, std::size_t(1.5 * kRate), 4410)), to_db(held), 0.01);
  EXPECT_LT(to_db(rms(s, 0, 88)), to_db(held) - 10);  // the very start still rises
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
  const PartialsPitch p = pitch_by_partials(up, kRate, 4410, 39690, 1000);
  EXPECT_NEAR(cents(p.hz, 1000), 0, 0.5);
  EXPECT_NEAR(peak(Signal(up.begin() + 4410, up.end() - 4410)), 0.5, 0.02);
}

}  // namespace
}  // namespace dk::audio
