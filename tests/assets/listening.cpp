#include "tests/assets/listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace dk::listen {

namespace {

using Complex = std::complex<double>;

std::size_t power_of_two(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// Iterative radix-2 transform, in place; the inverse is unscaled.
void transform(std::vector<Complex>& x, bool inverse) {
  const std::size_t n = x.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double angle = 2 * std::numbers::pi / double(len) * (inverse ? 1 : -1);
    const Complex step(std::cos(angle), std::sin(angle));
    for (std::size_t i = 0; i < n; i += len) {
      Complex w(1, 0);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const Complex u = x[i + k];
        const Complex v = x[i + k + len / 2] * w;
        x[i + k] = u + v;
        x[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

double hann(std::size_t i, std::size_t n) {
  return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
}

double db(double power_ratio) { return 10 * std::log10(std::max(power_ratio, 1e-20)); }

// One biquad section, direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K weighting (a high shelf for the head, then the revised low-frequency
// B curve), from the analogue prototypes of BS.1770 so that they hold at any rate.
std::vector<double> k_weighted(const Samples& s, int rate) {
  const double fs = rate;
  double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(std::numbers::pi * f0 / fs);
  const double vh = std::pow(10.0, gain_db / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  f0 = 38.13547087602444;
  q = 0.5003270373238773;
  k = std::tan(std::numbers::pi * f0 / fs);
  a0 = 1 + k / q + k * k;
  Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  std::vector<double> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = high(shelf(s[i]));
  return out;
}

}  // namespace

double cents(double hz, double reference_hz) { return 1200 * std::log2(hz / reference_hz); }

std::size_t onset(const Samples& s) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  const float threshold = top * 0.01f;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) >= threshold && top > 0) return i;
  return s.size();
}

double loudest_400ms(const Samples& s, int rate) {
  const std::vector<double> k = k_weighted(s, rate);
  const std::size_t window = std::size_t(0.4 * rate), hop = std::size_t(0.1 * rate);
  double best = 0;
  for (std::size_t start = 0; start == 0 || start + window <= k.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < std::min(k.size(), start + window); ++i) sum += k[i] * k[i];
    best = std::max(best, sum / double(window));
  }
  return -0.691 + db(best);
}

double Envelope::at(double seconds_after_onset) const {
  if (db.empty()) return -200;
  const long i = std::lround(seconds_after_onset / 0.005);
  return db[std::size_t(std::clamp<long>(i, 0, long(db.size()) - 1))];
}

Envelope envelope(const Samples& s, int rate) {
  Envelope e;
  const std::size_t start = onset(s), half = std::size_t(0.01 * rate), hop = std::size_t(0.005 * rate);
  for (std::size_t c = start; c < s.size(); c += hop) {
    const std::size_t from = c > half ? c - half : 0, to = std::min(s.size(), c + half);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    const double level = db(sum / double(2 * half));
    if (level > e.peak_db) {
      e.peak_db = level;
      e.peak_index = e.db.size();
    }
    e.db.push_back(level);
  }
  return e;
}

double attack_seconds(const Envelope& e) {
  const double target = e.peak_db + 20 * std::log10(0.9);
  for (std::size_t i = 0; i < e.db.size(); ++i)
    if (e.db[i] >= target) return double(i) * 0.005;
  return 0;
}

Periodicity autocorrelation_pitch(const Samples& s, int rate, std::size_t begin, std::size_t end) {
  end = std::min(end, s.size());
  if (end <= begin + 64) return {};
  const std::size_t n = end - begin;
  const std::size_t max_lag = std::min(n / 2, std::size_t(rate / 40.0));
  const std::size_t min_lag = std::size_t(rate / 2000.0);
  // Beyond the longest period, for the refinement over several periods.
  const std::size_t last_lag = std::min(n / 2, max_lag + std::size_t(0.04 * rate));
  // r(t) through the spectrum; m(t), the energy of both overlapping parts, by running sums.
  std::vector<Complex> x(power_of_two(2 * n), 0.0);
  for (std::size_t i = 0; i < n; ++i) x[i] = s[begin + i];
  transform(x, false);
  for (auto& v : x) v = std::norm(v);
  transform(x, true);
  std::vector<double> nsdf(last_lag + 1, 0.0);
  double m = 0;
  for (std::size_t i = 0; i < n; ++i) m += 2.0 * double(s[begin + i]) * s[begin + i];
  for (std::size_t lag = 0; lag <= last_lag; ++lag) {
    if (lag > 0) {
      const double a = s[begin + lag - 1], b = s[end - lag];
      m -= a * a + b * b;
    }
    nsdf[lag] = m > 0 ? 2 * x[lag].real() / double(x.size()) / m : 0;
  }
  // The key maxima: the highest point of each lobe above zero; the period is the first one
  // within 90 % of the highest, so a strong octave below never wins over the period itself.
  std::vector<std::size_t> peaks;
  std::size_t lag = min_lag;
  while (lag < max_lag && nsdf[lag] > 0) ++lag;  // past the lobe at lag 0
  while (lag < max_lag) {
    while (lag < max_lag && nsdf[lag] <= 0) ++lag;
    std::size_t best = lag;
    while (lag < max_lag && nsdf[lag] > 0) {
      if (nsdf[lag] > nsdf[best]) best = lag;
      ++lag;
    }
    if (best < max_lag && nsdf[best] > 0) peaks.push_back(best);
  }
  if (peaks.empty()) return {};
  double highest = 0;
  for (std::size_t p : peaks) highest = std::max(highest, nsdf[p]);
  std::size_t period = peaks.front();
  for (std::size_t p : peaks)
    if (nsdf[p] >= 0.9 * highest) {
      period = p;
      break;
    }
  // Octave check: a period of which half the lag is as periodic is really an octave higher.
  const std::size_t half = period / 2;
  for (std::size_t p : peaks)
    if (p + 2 >= half && p <= half + 2 && nsdf[p] >= 0.9 * nsdf[period]) period = p;
  // Refine over as many periods as fit 30 ms of lag: the error of the lag is shared by them.
  const std::size_t periods = std::max<std::size_t>(1, std::size_t(0.03 * rate) / period);
  std::size_t centre = std::min(last_lag - 1, period * periods);
  const std::size_t reach = std::max<std::size_t>(1, period / 4);
  std::size_t best = centre;
  for (std::size_t l = centre > reach ? centre - reach : 1; l <= std::min(last_lag - 1, centre + reach); ++l)
    if (nsdf[l] > nsdf[best]) best = l;
  const double y0 = nsdf[best - 1], y1 = nsdf[best], y2 = nsdf[best + 1];
  const double denom = y0 - 2 * y1 + y2;
  const double shift = denom < 0 ? 0.5 * (y0 - y2) / denom : 0;
  return {double(rate) * double(periods) / (double(best) + shift), nsdf[period]};
}

Partials partials_pitch(const Samples& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                        int count) {
  Partials out;
  end = std::min(end, s.size());
  if (end <= begin + 64) return out;
  const std::size_t n = end - begin;
  std::vector<Complex> x(power_of_two(std::max<std::size_t>(n * 4, 1 << 17)), 0.0);
  for (std::size_t i = 0; i < n; ++i) x[i] = s[begin + i] * hann(i, n);
  transform(x, false);
  const double bin = double(rate) / double(x.size());
  std::vector<double> level(x.size() / 2);
  double top = 0;
  for (std::size_t i = 0; i < level.size(); ++i) {
    level[i] = std::abs(x[i]);
    top = std::max(top, level[i]);
  }
  for (int k = 1; k <= count; ++k) {
    const double centre = k * expected_hz;
    if (centre * 1.06 >= rate / 2.0) break;
    // Within 80 cents of the partial's place: far from its neighbours, near enough to miss none.
    const std::size_t lo = std::size_t(centre * std::pow(2.0, -80 / 1200.0) / bin);
    const std::size_t hi = std::size_t(centre * std::pow(2.0, 80 / 1200.0) / bin) + 1;
    std::size_t peak = lo;
    for (std::size_t i = lo; i <= hi; ++i)
      if (level[i] > level[peak]) peak = i;
    if (peak == lo || peak == hi || level[peak] < top * 0.01) continue;  // no partial there (-40 dB)
    const double a = std::log(level[peak - 1]), b = std::log(level[peak]), c = std::log(level[peak + 1]);
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    out.fundamental_hz.push_back((double(peak) + shift) * bin / k);
  }
  if (out.fundamental_hz.empty()) return out;
  std::vector<double> sorted = out.fundamental_hz;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t m = sorted.size();
  out.median_hz = m % 2 ? sorted[m / 2] : 0.5 * (sorted[m / 2 - 1] + sorted[m / 2]);
  out.spread_cents = cents(sorted.back(), sorted.front());
  return out;
}

Spectrum mean_spectrum(const Samples& s, int rate, std::size_t begin, std::size_t end, double max_hz) {
  constexpr std::size_t kSize = 4096;
  Spectrum out;
  out.bin_hz = double(rate) / kSize;
  const std::size_t bins = std::min(kSize / 2, std::size_t(max_hz / out.bin_hz));
  out.magnitude.assign(bins, 0.0);
  end = std::min(end, s.size());
  int frames = 0;
  std::vector<Complex> x(kSize);
  for (std::size_t start = begin; start + kSize <= end; start += kSize / 2, ++frames) {
    for (std::size_t i = 0; i < kSize; ++i) x[i] = s[start + i] * hann(i, kSize);
    transform(x, false);
    for (std::size_t i = 0; i < bins; ++i) out.magnitude[i] += std::abs(x[i]);
  }
  for (auto& v : out.magnitude) v /= std::max(frames, 1);
  return out;
}

double centroid_hz(const Spectrum& s) {
  double sum = 0, weighted = 0;
  for (std::size_t i = 0; i < s.magnitude.size(); ++i) {
    sum += s.magnitude[i];
    weighted += s.magnitude[i] * double(i) * s.bin_hz;
  }
  return sum > 0 ? weighted / sum : 0;
}

double spectral_cosine(const Spectrum& a, const Spectrum& b) {
  // On levels as the ear weighs them: each bin in dB above a floor 60 dB under the spectrum's
  // strongest, so that the partials' pattern, the noise between them and the bright top count,
  // not only the loudest partial.
  auto heard = [](const Spectrum& s) {
    double top = 0;
    for (double v : s.magnitude) top = std::max(top, v);
    std::vector<double> out;
    for (double v : s.magnitude) out.push_back(std::max(0.0, 60 + 20 * std::log10(std::max(v, 1e-30) / top)));
    return out;
  };
  const std::vector<double> x = heard(a), y = heard(b);
  const std::size_t n = std::min(x.size(), y.size());
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    xy += x[i] * y[i];
    xx += x[i] * x[i];
    yy += y[i] * y[i];
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

Waveform waveform(const Samples& s, std::size_t count) {
  Waveform w;
  std::vector<Complex> x(power_of_two(2 * count), 0.0);
  for (std::size_t i = 0; i < std::min(count, s.size()); ++i) {
    x[i] = s[i];
    w.energy += double(s[i]) * s[i];
  }
  transform(x, false);
  for (const auto& v : x) {
    w.re.push_back(v.real());
    w.im.push_back(v.imag());
  }
  return w;
}

double waveform_correlation(const Waveform& a, const Waveform& b, std::size_t max_shift) {
  const std::size_t n = a.re.size();
  if (n == 0 || n != b.re.size() || a.energy <= 0 || b.energy <= 0) return 0;
  std::vector<Complex> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = Complex(a.re[i], a.im[i]) * std::conj(Complex(b.re[i], b.im[i]));
  transform(x, true);
  double best = 0;
  for (std::size_t d = 0; d <= max_shift; ++d) {
    best = std::max(best, std::fabs(x[d].real()));
    best = std::max(best, std::fabs(x[(n - d) % n].real()));
  }
  return best / double(n) / std::sqrt(a.energy * b.energy);
}

}  // namespace dk::listen
