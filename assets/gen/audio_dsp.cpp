/*
 * Measures and reshapes mono signals, nearly all of it in place on the caller's vector. The level
 * setters share one pattern: measure, scale the whole signal by one gain, then run the limiter
 * only if a peak passes the ceiling. Filters and reverb keep their memory in locals, so each call
 * starts from silence and a sound must be passed whole, not in blocks. Levels in dB are amplitude
 * ratios, converted by the same pair of functions throughout.
 */
#include "assets/gen/audio_dsp.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace dk::audio {

// The lower bound turns 0 into -240 dB instead of minus infinity.
double to_db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12)); }
double from_db(double db) { return std::pow(10.0, db / 20.0); }

double peak(const Signal& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

double rms(const Signal& s, std::size_t begin, std::size_t count) {
  // This test must come before the subtraction below, which is unsigned and would wrap for a range
  // that starts past the end.
  if (begin >= s.size()) return 0;
  const std::size_t end = std::min(s.size(), begin + count);
  if (end == begin) return 0;
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(end - begin));
}

std::size_t first_above(const Signal& s, double threshold) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) >= threshold) return i;
  return s.size();
}

void trim_leading(Signal& s, double relative_db, std::size_t pre) {
  const double p = peak(s);
  if (p <= 0) return;
  // With relative_db at or below 0 the threshold is no higher than the peak, so a sample is always
  // found.
  const std::size_t onset = first_above(s, p * from_db(relative_db));
  const std::size_t start = onset > pre ? onset - pre : 0;
  s.erase(s.begin(), s.begin() + std::ptrdiff_t(start));
  // The fade ends at the onset and never runs into the sound. An onset at 100 with pre = 30 cuts
  // 70 samples and fades 30; an onset at 10 cuts none and fades 10.
  fade_in(s, std::min(pre, onset));
}

void fade_in(Signal& s, std::size_t n) {
  n = std::min(n, s.size());
  // The gain starts at exactly 0 and would reach 1 at sample n, the first one left untouched.
  for (std::size_t i = 0; i < n; ++i) s[i] *= float(double(i) / double(n));
}

void fade_out(Signal& s, std::size_t n) {
  n = std::min(n, s.size());
  const std::size_t base = s.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // A raised-cosine fade ends on an exact zero.
    const double w = 0.5 * (1.0 + std::cos(std::numbers::pi * double(i + 1) / double(n)));
    // For n = 4 the weights are 0.854, 0.5, 0.146 and 0.
    s[base + i] *= float(w);
  }
}

void fit_length(Signal& s, std::size_t n, std::size_t fade) {
  if (s.size() > n) {
    s.resize(n);
    // The fade lies inside the n samples kept. A signal that already fits is not faded.
    fade_out(s, fade);
  } else {
    s.resize(n, 0.0f);
  }
}

void wrap_tail(Signal& s, std::size_t length) {
  if (length == 0) return;
  // The modulo folds a tail longer than the loop as often as needed: with length 100, sample 250
  // is added to sample 50. Writes stay below length, so no sample is read after being changed.
  for (std::size_t i = length; i < s.size(); ++i) s[i % length] += s[i];
  s.resize(length, 0.0f);
}

void crossfade_loop(Signal& s, std::size_t length, std::size_t fade) {
  // The padding makes s[length + i] valid for the whole fade. Keep fade at or below length, or the
  // cut comes before the fade is complete.
  if (s.size() < length + fade) s.resize(length + fade, 0.0f);
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal-power fade: the continuation past the end fades out as the start fades in.
    const double t = (double(i) + 0.5) / double(fade);
    const double in = std::sin(t * std::numbers::pi / 2);
    const double out = std::cos(t * std::numbers::pi / 2);
    // The first sample is almost wholly the old s[length], which used to follow s[length - 1], so
    // the jump back to the start is continuous.
    s[i] = float(s[i] * in + s[length + i] * out);
  }
  s.resize(length);
}

void limit(Signal& s, double ceiling, std::size_t lookahead, std::size_t release) {
  const std::size_t n = s.size();
  if (n == 0) return;
  // The averaging below divides by this value.
  lookahead = std::max<std::size_t>(lookahead, 1);
  // The gain each sample needs on its own.
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double a = std::fabs(s[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  // The smallest need within the next `lookahead` samples (a running minimum) ...
  std::vector<double> h(n);
  // Holds indices whose needs rise from front to back, so the front is the minimum. An older entry
  // with an equal or larger need can go, as the newer one stays in the window longer. Each index
  // enters and leaves once, which keeps the cost linear.
  std::deque<std::size_t> window;
  for (std::size_t i = 0, j = 0; i < n; ++i) {
    for (; j < n && j <= i + lookahead; ++j) {
      while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
      window.push_back(j);
    }
    while (window.front() < i) window.pop_front();
    h[i] = need[window.front()];
  }
  // ... averaged over the last `lookahead` samples, so the gain ramps down ahead of a peak and
  // is at or below its need on the peak itself; then it recovers exponentially.
  const double rel = release > 0 ? std::exp(-1.0 / double(release)) : 0.0;
  double sum = 0;
  double cur = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += h[i];
    if (i >= lookahead) sum -= h[i - lookahead];
    const std::size_t count = std::min(i + 1, lookahead);
    // Positions before the start count as gain 1. With lookahead 4 and a first h of 0.5, g is (0.5
    // + 3) / 4 = 0.875.
    const double g = (sum + double(lookahead - count)) / double(lookahead);
    // A falling gain is taken at once. A rising one closes the distance by a constant factor, with
    // about 37 % of it left after `release` samples.
    cur = g < cur ? g : g + (cur - g) * rel;
    s[i] = float(s[i] * std::min(cur, h[i]));
  }
}

void scale(Signal& s, double gain) {
  for (float& v : s) v = float(v * gain);
}

void mix_into(Signal& dst, const Signal& src, std::size_t offset, double gain) {
  // The destination grows to hold the source and is never shortened. It must be a different signal
  // from src, since the resize would also change the length the loop runs to.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += float(src[i] * gain);
}

void normalise(Signal& s, std::size_t begin, std::size_t count, double target_db, double ceiling_db) {
  const double level = rms(s, begin, count);
  // Silence has no gain that would bring it to the target, so it stays as it is.
  if (level <= 0) return;
  // The gain comes from the chosen range but applies to the whole signal: a level of 0.05 with a
  // target of -20 dB (0.1) gives 2. Limiting afterwards can leave the range below its target.
  scale(s, from_db(target_db) / level);
  const double ceiling = from_db(ceiling_db);
  if (peak(s) > ceiling) limit(s, ceiling, 44, 2205);
}

namespace {

// A delay line with feedback: the output is what was stored buf.size() calls ago. The feedback
// passes through a one-pole low-pass, so with a higher damp the high frequencies die away sooner.
// The buffer must not be empty.
struct Comb {
  std::vector<float> buf;
  std::size_t pos = 0;
  float store = 0;
  float process(float in, float feedback, float damp) {
    const float out = buf[pos];
    store = out * (1 - damp) + store * damp;
    buf[pos] = in + store * feedback;
    if (++pos == buf.size()) pos = 0;
    return out;
  }
};

struct AllPass {
  std::vector<float> buf;
  std::size_t pos = 0;
  float process(float in) {
    // The old value is read before its slot is overwritten, which is what makes the delay exactly
    // buf.size() samples.
    const float b = buf[pos];
    const float out = b - in;
    buf[pos] = in + b * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return out;
  }
};

}  // namespace

void add_reverb(Signal& s, int rate, double room, double damp, double wet, std::size_t tail) {
  // Without reverb the signal also keeps its length; no tail is added.
  if (wet <= 0) return;
  static const int comb_tuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int allpass_tuning[] = {556, 441, 341, 225};
  // The delays are counted in samples at 44.1 kHz and scaled to keep their duration: 1116 becomes
  // 558 at 22050 Hz.
  const double k = rate / 44100.0;
  std::vector<Comb> combs;
  for (int t : comb_tuning) combs.push_back(Comb{std::vector<float>(std::size_t(t * k), 0.0f)});
  std::vector<AllPass> passes;
  for (int t : allpass_tuning) passes.push_back(AllPass{std::vector<float>(std::size_t(t * k), 0.0f)});
  // A room of 0 gives 0.7 and a room of 1 gives 0.98. The feedback must stay below 1, or the
  // echoes would not die away.
  const float feedback = float(0.7 + 0.28 * room);
  const std::size_t n = s.size();
  s.resize(n + tail, 0.0f);
  Signal out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float in = s[i] * 0.015f;
    float acc = 0;
    for (auto& c : combs) acc += c.process(in, feedback, float(damp));
    for (auto& a : passes) acc = a.process(acc);
    out[i] = acc;
  }
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += float(out[i] * wet);
}

Signal resample(const Signal& s, int from, int to) {
  if (from == to || s.empty()) return s;
  const double ratio = double(to) / double(from);
  // The length is rounded down: 1000 samples from 48000 to 44100 Hz give 918.
  const std::size_t n = std::size_t(std::floor(double(s.size()) * ratio));
  Signal out(n);
  // Low-pass at 95 % of the lower of the two Nyquist frequencies, in input samples.
  const double fc = std::min(1.0, ratio) * 0.95;
  // Going down in rate lowers the cutoff, so the kernel widens to match: halving the rate gives 48
  // samples on each side.
  const double half = 24.0 / std::min(1.0, ratio);  // half the kernel, in input samples
  for (std::size_t i = 0; i < n; ++i) {
    const double pos = double(i) / ratio;
    const long first = long(std::ceil(pos - half));
    const long last = long(std::floor(pos + half));
    double acc = 0;
    // Samples beyond either end count as silence.
    for (long j = std::max(0L, first); j <= std::min(long(s.size()) - 1, last); ++j) {
      const double x = pos - double(j);
      const double a = std::numbers::pi * fc * x;
      const double sinc = std::fabs(a) < 1e-9 ? 1.0 : std::sin(a) / a;
      // A Blackman window, which falls to 0 at x = half (0.42 - 0.5 + 0.08), so the kernel ends
      // without a step.
      const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * x / half) +
                       0.08 * std::cos(2 * std::numbers::pi * x / half);
      acc += s[std::size_t(j)] * fc * sinc * w;
    }
    out[i] = float(acc);
  }
  return out;
}

namespace {

// Coefficients are already divided by a0. z1 and z2 carry the past from sample to sample, so each
// signal needs its own instance, run in order.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;  // transposed direct form II
  double run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The K weighting's two sections at any rate, from the analogue design behind BS.1770's
// 48 kHz coefficients: a high shelf of +4 dB above about 1.7 kHz (the head), then a high-pass
// near 38 Hz.
std::vector<double> k_weighting(const Signal& s, int rate) {
  const double pi = std::numbers::pi;
  Biquad shelf, hp;
  {
    // The tangent corrects the frequency warping of the bilinear transform, so the corner stays in
    // place at any rate above twice its frequency.
    const double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    shelf = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  }
  {
    const double k = std::tan(pi * 38.13547087602444 / rate), q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The numerator is left undivided by a0, as in the standard's own table. Its terms add up to
    // 0, so a constant offset is removed.
    hp = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  }
  std::vector<double> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = hp.run(shelf.run(s[i]));
  return out;
}

}  // namespace

double loudest_400ms(const Signal& s, int rate) {
  const std::vector<double> k = k_weighting(s, rate);
  const std::size_t window = std::size_t(rate * 0.4), step = std::size_t(rate * 0.1);
  // Running sums of squares: a window's energy is a difference of two.
  std::vector<double> sum(k.size() + 1, 0.0);
  for (std::size_t i = 0; i < k.size(); ++i) sum[i + 1] = sum[i] + k[i] * k[i];
  double loudest = 0;
  for (std::size_t at = 0;; at += step) {
    const std::size_t end = std::min(k.size(), at + window);
    // The divisor is the full window even when the signal ends inside it, so the missing part
    // counts as silence.
    loudest = std::max(loudest, (sum[end] - sum[std::min(at, k.size())]) / double(window));
    if (at + window >= k.size()) break;
  }
  // The lower bound puts silence at about -200.7, which set_loudness recognises by its -150 test.
  return -0.691 + 10 * std::log10(std::max(loudest, 1e-20));
}

void set_loudness(Signal& s, int rate, double target_lufs, double ceiling_db) {
  const double now = loudest_400ms(s, rate);
  if (now < -150) return;
  scale(s, from_db(target_lufs - now));
  const double ceiling = from_db(ceiling_db);
  if (peak(s) > ceiling) limit(s, ceiling, 44, 2205);
}

void peaking(Signal& s, int rate, double hz, double db, double q) {
  // The exponent uses db / 40 because the gain at the centre is a squared: +6 dB gives a = 1.413
  // and a gain of 1.995. At 0 dB both halves of the filter are equal and the sound passes
  // unchanged.
  const double a = std::pow(10.0, db / 40), w = 2 * std::numbers::pi * hz / rate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha / a;
  Biquad f{(1 + alpha * a) / a0, -2 * c / a0, (1 - alpha * a) / a0, -2 * c / a0, (1 - alpha / a) / a0};
  for (float& v : s) v = float(f.run(v));
}

void lift_attack(Signal& s, int rate, double settle, double hold) {
  const std::size_t hop = std::size_t(rate * 0.005), half = std::size_t(rate * 0.01);
  if (s.size() < 4 * half) return;
  // The level in 20 ms windows centred every 5 ms.
  std::vector<double> level;
  for (std::size_t c = 0; c < s.size(); c += hop) {
    const std::size_t from = c > half ? c - half : 0, to = std::min(s.size(), c + half);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    // Windows cut off by either end are still divided by the full length, so they read lower than
    // the sound there.
    level.push_back(std::sqrt(sum / double(2 * half)));
  }
  const std::size_t held = std::min(level.size(), std::size_t(std::max(hold, 0.0) / 0.005));
  const double loudest = *std::max_element(level.begin(), held > 0 ? level.begin() + std::ptrdiff_t(held) : level.end());
  if (loudest <= 0) return;
  const double near = loudest * from_db(-1.5), floor = loudest * from_db(-9);
  // The first window within 1.5 dB of the loudest. One always exists, as the loudest window itself
  // qualifies.
  std::size_t reach = 0;
  while (reach < level.size() && level[reach] < near) ++reach;
  const std::size_t settled = std::size_t(settle / 0.005);
  // The gain of each window: up to the loudest level between `settle` and `reach`, and towards
  // it before `settle` (at most +30 dB, so silence stays silent); then, while the key is held,
  // no deeper than 9 dB under it (at most +12 dB).
  std::vector<double> gain(std::max(reach, held) + 1, 1.0);
  if (reach > settled) {
    for (std::size_t i = settled; i < reach; ++i) gain[i] = std::min(from_db(30), near / std::max(level[i], 1e-9));
    for (std::size_t i = 0; i < settled; ++i) {
      // The smoothstep curve leaves gain 1 and arrives at gain[settled] with no slope at either
      // end.
      const double x = double(i) / double(settled);
      gain[i] = 1 + (gain[settled] - 1) * x * x * (3 - 2 * x);
    }
  }
  // Just after it is reached, the level stays near the loudest: an attack that overshoots and
  // falls back settles at most 2.5 dB under it within 100 ms.
  const std::size_t early = std::max(reach, settled) + 20;
  // Gains here never go below 1. With a loudest level of 1, a window at 0.2 gets 0.75 / 0.2 = 3.75
  // in the early stretch and 0.355 / 0.2 = 1.77 after it.
  for (std::size_t i = std::max(reach, settled); i < held; ++i)
    gain[i] = std::clamp((i < early ? loudest * from_db(-2.5) : floor) / std::max(level[i], 1e-9), 1.0, from_db(12));
  // Smoothed a little, then applied between window centres.
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t i = 1; i + 1 < gain.size(); ++i) gain[i] = (gain[i - 1] + 2 * gain[i] + gain[i + 1]) / 4;
  // Stopping one window short of the gain list keeps gain[w + 1] in range. Samples past that point
  // are not touched.
  for (std::size_t i = 0; i < std::min(s.size(), (gain.size() - 1) * hop); ++i) {
    const std::size_t w = i / hop;
    const double t = double(i % hop) / double(hop);
    s[i] = float(s[i] * (gain[w] * (1 - t) + gain[w + 1] * t));
  }
}

void lowpass(Signal& s, int rate, double hz) {
  // The share of the distance to the input covered per sample: 1000 Hz at 44100 Hz gives about
  // 0.133.
  const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate);
  double y = 0;
  for (float& v : s) {
    y += a * (v - y);
    v = float(y);
  }
}

void highpass(Signal& s, int rate, double hz) {
  const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate);
  double low = 0;
  for (float& v : s) {
    low += a * (v - low);
    // What the low-pass holds is taken away, so this output and that of lowpass at the same hz add
    // up to the input.
    v = float(v - low);
  }
}

}  // namespace dk::audio
