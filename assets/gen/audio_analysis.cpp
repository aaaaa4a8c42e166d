#include "assets/gen/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dk::audio {

double midi_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double cents(double hz, double reference_hz) { return 1200.0 * std::log2(hz / reference_hz); }

void fft(std::vector<double>& a, bool inverse) {
  const std::size_t n = a.size() / 2;
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(a[2 * i], a[2 * j]);
      std::swap(a[2 * i + 1], a[2 * j + 1]);
    }
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = 2 * std::numbers::pi / double(len) * (inverse ? 1 : -1);
    const double wr = std::cos(ang), wi = std::sin(ang);
    for (std::size_t i = 0; i < n; i += len) {
      double cr = 1, ci = 0;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::size_t p = 2 * (i + k), q = 2 * (i + k + len / 2);
        const double tr = a[q] * cr - a[q + 1] * ci;
        const double ti = a[q] * ci + a[q + 1] * cr;
        a[q] = a[p] - tr;
        a[q + 1] = a[p + 1] - ti;
        a[p] += tr;
        a[p + 1] += ti;
        const double nr = cr * wr - ci * wi;
        ci = cr * wi + ci * wr;
        cr = nr;
      }
    }
  }
  if (inverse)
    for (double& v : a) v /= double(n);
}

namespace {

std::size_t pow2_at_least(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// One YIN frame starting at x; returns the period in samples, or 0 when unvoiced.
double yin_frame(const float* x, std::size_t w, std::size_t tau_min, std::size_t tau_max, double threshold,
                 std::vector<double>& work_a, std::vector<double>& work_b, std::vector<double>& d) {
  const std::size_t span = w + tau_max;
  const std::size_t n = pow2_at_least(span + w);
  work_a.assign(2 * n, 0.0);
  work_b.assign(2 * n, 0.0);
  for (std::size_t j = 0; j < w; ++j) work_a[2 * j] = x[j];
  for (std::size_t j = 0; j < span; ++j) work_b[2 * j] = x[j];
  fft(work_a, false);
  fft(work_b, false);
  for (std::size_t k = 0; k < n; ++k) {
    // conj(A) * B gives the cross-correlation sum_j a[j] b[j + tau].
    const double ar = work_a[2 * k], ai = -work_a[2 * k + 1];
    const double br = work_b[2 * k], bi = work_b[2 * k + 1];
    work_b[2 * k] = ar * br - ai * bi;
    work_b[2 * k + 1] = ar * bi + ai * br;
  }
  fft(work_b, true);
  // Energies of the windows x[tau, tau + w) from prefix sums of squares.
  std::vector<double> sq(span + 1, 0.0);
  for (std::size_t j = 0; j < span; ++j) sq[j + 1] = sq[j] + double(x[j]) * x[j];
  const double e0 = sq[w];
  if (e0 <= 1e-12) return 0;
  d.assign(tau_max + 2, 1.0);
  double running = 0;
  for (std::size_t tau = 1; tau + w <= span; ++tau) {  // up to tau_max: the frame holds w + tau_max
    const double et = sq[tau + w] - sq[tau];
    const double diff = std::max(0.0, e0 + et - 2 * work_b[2 * tau]);
    running += diff;
    d[tau] = running > 0 ? diff * double(tau) / running : 1.0;
  }
  std::size_t best = 0;
  for (std::size_t tau = tau_min; tau <= tau_max; ++tau) {
    if (d[tau] < threshold) {
      while (tau + 1 <= tau_max && d[tau + 1] < d[tau]) ++tau;
      best = tau;
      break;
    }
  }
  if (best == 0) return 0;
  double period = double(best);
  if (best > 1 && best + 1 < d.size()) {
    const double a = d[best - 1], b = d[best], c = d[best + 1];
    const double den = a - 2 * b + c;
    if (den > 0) period += 0.5 * (a - c) / den;
  }
  return period;
}

}  // namespace

double spectral_peak(const Signal& s, int rate, std::size_t begin, std::size_t end, double lo_hz, double hi_hz,
                     double* relative_db) {
  end = std::min(end, s.size());
  if (end <= begin + 16) return 0;
  const std::size_t len = end - begin;
  // Zero-padded fourfold, so the parabola through the log magnitudes is exact to a small
  // fraction of a bin.
  const std::size_t n = std::max<std::size_t>(pow2_at_least(4 * len), 1 << 14);
  std::vector<double> a(2 * n, 0.0);
  for (std::size_t i = 0; i < len; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(len - 1));
    a[2 * i] = s[begin + i] * w;
  }
  fft(a, false);
  std::vector<double> mag(n / 2);
  double strongest = 0;
  for (std::size_t k = 0; k < n / 2; ++k) {
    mag[k] = std::hypot(a[2 * k], a[2 * k + 1]);
    strongest = std::max(strongest, mag[k]);
  }
  const double bin = double(rate) / double(n);
  const std::size_t lo = std::max<std::size_t>(1, std::size_t(std::floor(lo_hz / bin)));
  const std::size_t hi = std::min(n / 2 - 2, std::size_t(std::ceil(hi_hz / bin)));
  if (lo >= hi || strongest <= 0) return 0;
  std::size_t best = lo;
  for (std::size_t k = lo; k <= hi; ++k)
    if (mag[k] > mag[best]) best = k;
  if (relative_db) *relative_db = to_db(mag[best] / strongest);
  const double l = std::log(std::max(mag[best - 1], 1e-30));
  const double c = std::log(std::max(mag[best], 1e-30));
  const double r = std::log(std::max(mag[best + 1], 1e-30));
  const double den = l - 2 * c + r;
  const double offset = den < 0 ? 0.5 * (l - r) / den : 0.0;
  return (double(best) + offset) * bin;
}

namespace {

// The value around which most values cluster (within `width` cents), the lower one on a tie,
// and the median of that cluster. Values must be sorted.
double cluster_median(const std::vector<double>& sorted, double width) {
  std::size_t best = 0, best_count = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    std::size_t count = 0;
    for (double v : sorted)
      if (std::fabs(cents(v, sorted[i])) <= width) ++count;
    if (count > best_count) best = i, best_count = count;
  }
  std::vector<double> members;
  for (double v : sorted)
    if (std::fabs(cents(v, sorted[best])) <= width) members.push_back(v);
  return members[(members.size() - 1) / 2];
}

}  // namespace

Pitch estimate_pitch(const Signal& s, int rate, std::size_t begin, std::size_t end, double fmin, double fmax,
                     double threshold) {
  Pitch result;
  end = std::min(end, s.size());
  // Stage 1: the period, frame by frame.
  const std::size_t tau_max = std::size_t(std::ceil(rate / fmin));
  const std::size_t tau_min = std::max<std::size_t>(2, std::size_t(std::floor(rate / fmax)));
  const std::size_t w = std::max<std::size_t>(1024, pow2_at_least(2 * tau_max) / 2);
  std::vector<double> a, b, d, hz;
  for (std::size_t at = begin; at + w + tau_max <= end; at += w / 2) {
    ++result.total;
    const double period = yin_frame(s.data() + at, w, tau_min, tau_max, threshold, a, b, d);
    if (period > 0) hz.push_back(rate / period);
  }
  result.frames = int(hz.size());
  if (hz.empty()) return result;
  std::sort(hz.begin(), hz.end());
  const std::size_t m = hz.size();
  // The octave most frames agree on (frames of a decaying note can flip to its octave).
  result.period_hz = cluster_median(hz, 50);
  result.spread = cents(hz[(3 * (m - 1)) / 4], hz[(m - 1) / 4]);
  // Stage 2: the fundamental alone. The range is band-passed around the period in the frequency
  // domain (flat from 0.8 to 1.3 times it, nothing below 0.6 or above 1.65 times: the second
  // partial is gone) and made analytic (negative frequencies dropped); the frequency of the
  // fundamental is then the median of its instantaneous frequency, each sample weighted by its
  // energy, so the quiet moments and the phase jumps of a retriggered note count for little.
  const std::size_t len = end - begin;
  const std::size_t n = pow2_at_least(2 * len);
  std::vector<double> spec(2 * n, 0.0);
  for (std::size_t i = 0; i < len; ++i) spec[2 * i] = s[begin + i];
  fft(spec, false);
  const double f0 = result.period_hz;
  double total = 0, band = 0;
  auto edge = [](double x, double lo, double hi) {  // 0 at lo, 1 at hi, raised cosine between
    if (x <= lo) return 0.0;
    if (x >= hi) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (x - lo) / (hi - lo));
  };
  for (std::size_t k = 0; k < n; ++k) {
    const double e = spec[2 * k] * spec[2 * k] + spec[2 * k + 1] * spec[2 * k + 1];
    total += e;
    if (k == 0 || k > n / 2) {  // the analytic signal has no negative frequencies
      spec[2 * k] = spec[2 * k + 1] = 0;
      continue;
    }
    const double f = double(k) * rate / double(n);
    const double g = edge(f, 0.6 * f0, 0.8 * f0) * (1.0 - edge(f, 1.3 * f0, 1.65 * f0));
    band += 2 * e * g * g;
    spec[2 * k] *= 2 * g;
    spec[2 * k + 1] *= 2 * g;
  }
  fft(spec, true);
  result.fundamental_db = 10 * std::log10(std::max(band, 1e-30) / std::max(total, 1e-30));
  // Leave out the edges, where the band-pass rings.
  const std::size_t margin = std::min(len / 4, std::size_t(std::ceil(3.0 * rate / f0)));
  std::vector<std::pair<double, double>> inst;  // (frequency, weight)
  double weight = 0;
  for (std::size_t i = margin; i + 1 + margin < len; ++i) {
    const double re0 = spec[2 * i], im0 = spec[2 * i + 1];
    const double re1 = spec[2 * i + 2], im1 = spec[2 * i + 3];
    // arg(z1 * conj(z0)): the phase advance over one sample.
    const double dphi = std::atan2(im1 * re0 - re1 * im0, re1 * re0 + im1 * im0);
    const double w = re0 * re0 + im0 * im0;
    inst.emplace_back(dphi * rate / (2 * std::numbers::pi), w);
    weight += w;
  }
  if (inst.empty() || weight <= 0) return result;
  std::sort(inst.begin(), inst.end());
  double acc = 0;
  for (const auto& [f, w] : inst) {
    acc += w;
    if (acc >= weight / 2) {
      result.hz = f;
      break;
    }
  }
  return result;
}

}  // namespace dk::audio
