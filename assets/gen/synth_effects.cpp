/*
 * Synthesises four sound effects from sines, exponential decays and noise, without reading any
 * recording. Each function works out every sample from its index and returns a mono signal of the
 * requested length. Nothing is shared between calls: the noise source is a local with a fixed
 * seed. Tones that glide add up their phase sample by sample, while fixed tones take the sine of
 * the time directly.
 */
#include "assets/gen/synth_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dk::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small deterministic noise source (xorshift), uniform in [-1, 1].
struct Noise {
  std::uint32_t state;
  // Zero is replaced because xorshift never leaves it: next() would return -1 for ever.
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
};

// The clamp lets callers pass times before or after a ramp; 0.25 gives 0.15625.
double smooth_step(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

}  // namespace

Signal synth_click(int rate, std::size_t length) {
  Signal s(length);
  Noise noise(7);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / rate;
    // At 12 ms the tick is down to 0.14 and the thump to 0.22, so the lower tone outlasts the
    // brighter one.
    const double tick = std::sin(kTwoPi * 2400 * t) * std::exp(-t / 0.006);
    const double thump = 0.6 * std::sin(kTwoPi * 900 * t) * std::exp(-t / 0.012);
    const double grit = 0.25 * noise.next() * std::exp(-t / 0.002);
    s[i] = float(0.5 * (tick + thump + grit));
  }
  highpass(s, rate, 300);
  return s;
}

Signal synth_whistle(int rate, std::size_t length) {
  Signal s(length, 0.0f);
  Noise noise(11);
  struct Glide {
    double start, end;     // seconds
    double f0, f1, f2;     // frequency at the start, the middle and the end
  };
  const Glide glides[] = {{0.0, 0.34, 1250, 2100, 2650}, {0.46, 1.22, 1350, 2950, 1150}};
  // Runs on from one glide into the next; the envelope starts from zero, so the phase it resumes
  // at makes no click.
  double phase = 0;
  double breath_low = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / rate;
    for (const Glide& g : glides) {
      if (t < g.start || t >= g.end) continue;
      const double x = (t - g.start) / (g.end - g.start);
      // Frequency along a smooth curve through the three points (log-frequency).
      const double lf = x < 0.5 ? std::log(g.f0) + (std::log(g.f1) - std::log(g.f0)) * smooth_step(x * 2)
                                : std::log(g.f1) + (std::log(g.f2) - std::log(g.f1)) * smooth_step(x * 2 - 1);
      const double vibrato = 1 + 0.008 * std::sin(kTwoPi * 6 * t);
      // Summed, since the sine of frequency times time would jump about as the frequency moves. A
      // quarter into the first glide lf gives about 1620 Hz, the geometric mean of 1250 and 2100.
      phase += kTwoPi * std::exp(lf) * vibrato / rate;
      const double env = std::min(1.0, (t - g.start) / 0.012) * std::min(1.0, (g.end - t) / 0.05);
      breath_low += 0.2 * (noise.next() - breath_low);
      s[i] += float(env * (0.8 * std::sin(phase) + 0.05 * breath_low));
    }
  }
  return s;
}

Signal synth_ululation(int rate, std::size_t length) {
  Signal s(length, 0.0f);
  Noise noise(23);
  // The voice ends 0.5 s before the sound, dying away over its last 0.35 s, and the room rings on.
  const double total = double(length) / rate - 0.5;
  const double trill = 7.2;  // tongue strokes a second
  double phase = 0;
  double jitter = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = double(i) / rate;
    // Pitch: a quick rise into a high sustained voice, a fall at the end.
    double f0 = 860 + 120 * smooth_step(t / 0.25);
    // The fall is complete 0.05 s before the voice ends: 980 Hz down to 760, before vibrato and
    // jitter.
    if (t > total - 0.45) f0 -= 220 * smooth_step((t - (total - 0.45)) / 0.4);
    jitter += 0.002 * (noise.next() - jitter);
    f0 *= 1 + 0.012 * std::sin(kTwoPi * 5.5 * t) + jitter;
    phase += kTwoPi * f0 / rate;
    // The tongue: 0 on the vowel "i", 1 on the "l", with short closures.
    const double cycle = std::fmod(t * trill, 1.0);
    // Peaks where the cycle wraps, so strokes join smoothly; a quarter through it is 0.125,
    // halfway 0.
    const double l = std::pow(std::fabs(std::cos(std::numbers::pi * cycle)), 6.0);
    const double f1 = 300 + 80 * l, f2 = 2500 - 1300 * l, f3 = 3200 - 500 * l;
    double v = 0;
    // At 980 Hz this sums eight harmonics, the last at 7840 Hz.
    for (int k = 1; k * f0 < 8000; ++k) {
      const double f = k * f0;
      auto res = [&](double centre, double bw) { return 1.0 / (1.0 + std::pow((f - centre) / bw, 2.0)); };
      const double shape = res(f1, 120) + 0.7 * res(f2, 180) + 0.4 * res(f3, 250) + 0.02;
      v += shape / k * std::sin(k * phase);
    }
    // The rest stays at the zeros it was filled with; a length of 0.5 s or less is all silence.
    if (t >= total) break;
    const double env = std::min(1.0, t / 0.03) * (1 - smooth_step((t - (total - 0.35)) / 0.35)) * (1 - 0.8 * l);
    s[i] = float(env * (v + 0.01 * noise.next()));
  }
  return s;
}

Signal synth_finger_cymbals(int rate, std::size_t length) {
  Signal s(length, 0.0f);
  Noise noise(31);
  struct Mode {
    // `decay` is the seconds to fall to 1/e: 0.9 takes about 4.1 s to lose 40 dB.
    double hz, amp, decay;
  };
  // Rings some 4 s, until 40 dB under its strike.
  const Mode modes[] = {{2790, 1.0, 0.9}, {2797, 0.8, 0.85}, {4130, 0.55, 0.6}, {5870, 0.5, 0.45},
                        {7320, 0.32, 0.3}, {9050, 0.22, 0.2}, {11200, 0.14, 0.12}};
  struct Stroke {
    double at, gain, detune;
  };
  const Stroke strokes[] = {{0.0, 1.0, 1.0}, {0.17, 0.75, 1.012}, {0.34, 0.95, 1.0}};
  // Strokes overlap, each ringing to the end of the signal. They draw on one noise sequence in
  // turn, so changing `length` alters the noise of the later strokes.
  for (const Stroke& st : strokes) {
    const std::size_t start = std::size_t(st.at * rate);
    for (std::size_t i = start; i < length; ++i) {
      const double t = double(i - start) / rate;
      double v = 0;
      for (const Mode& m : modes) v += m.amp * std::sin(kTwoPi * m.hz * st.detune * t) * std::exp(-t / m.decay);
      v += 0.6 * noise.next() * std::exp(-t / 0.003);
      s[i] += float(0.25 * st.gain * v);
    }
  }
  highpass(s, rate, 1500);
  return s;
}

}  // namespace dk::audio
