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

}  // namespace

PartialsPitch pitch_by_partials(const Signal& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                                double within_cents) {
  PartialsPitch out;
  end = std::min(end, s.size());
  if (end <= begin + 64 || expected_hz <= 0) return out;
  const std::size_t n = end - begin;
  // Hann window, zero-padded to a fine grid of bins; each peak is then refined on a parabola
  // through the log magnitudes of its bin and the two beside it.
  const std::size_t size = pow2_at_least(std::max<std::size_t>(4 * n, std::size_t(1) << 17));
  std::vector<double> a(2 * size, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    a[2 * i] = s[begin + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1)));
  fft(a, false);
  const double bin = double(rate) / double(size);
  auto magnitude = [&](std::size_t k) { return std::hypot(a[2 * k], a[2 * k + 1]); };
  double strongest = 0;
  for (std::size_t k = 1; k < size / 2; ++k) strongest = std::max(strongest, magnitude(k));
  std::vector<double> found;
  for (int k = 1; k <= kPartials; ++k) {
    const double place = k * expected_hz;
    if (place * 1.05 >= rate / 2.0) break;
    // Half a semitone either side, unless narrowed: the note is that near after its first
    // render, and its neighbours are a whole partial away.
    const double reach = std::pow(2.0, within_cents / 1200.0);
    const std::size_t lo = std::max<std::size_t>(1, std::size_t(place / reach / bin));
    const std::size_t hi = std::min(size / 2 - 2, std::size_t(place * reach / bin) + 1);
    std::size_t top = lo;
    for (std::size_t i = lo; i <= hi; ++i)
      if (magnitude(i) > magnitude(top)) top = i;
    if (top == lo || top == hi || magnitude(top) < strongest * 1e-2) continue;  // none here (-40 dB)
    const double l = std::log(magnitude(top - 1)), c = std::log(magnitude(top)), r = std::log(magnitude(top + 1));
    const double den = l - 2 * c + r;
    const double offset = den < 0 ? 0.5 * (l - r) / den : 0;
    out.each_hz[std::size_t(k - 1)] = (double(top) + offset) * bin / k;
    found.push_back(out.each_hz[std::size_t(k - 1)]);
  }
  out.partials = int(found.size());
  if (found.empty()) return out;
  std::sort(found.begin(), found.end());
  const std::size_t m = found.size();
  out.hz = m % 2 ? found[m / 2] : 0.5 * (found[m / 2 - 1] + found[m / 2]);
  out.spread_cents = cents(found.back(), found.front());
  return out;
}

PeriodsPitch pitch_by_periods(const Signal& s, int rate, std::size_t begin, std::size_t end, double expected_hz) {
  PeriodsPitch out;
  end = std::min(end, s.size());
  const std::size_t window = std::size_t(0.04 * rate), hop = std::size_t(0.02 * rate);
  if (expected_hz <= 0 || end < begin + window) return out;
  const double period = rate / expected_hz;
  // Several periods in one lag share its rounding; at most four, so that the lags within a
  // semitone of them never reach the next multiple.
  const int periods = std::clamp(int(0.01 * rate / period), 1, 4);
  const std::size_t lo = std::size_t(periods * period / std::pow(2.0, 100 / 1200.0));
  const std::size_t hi = std::size_t(periods * period * std::pow(2.0, 100 / 1200.0)) + 1;
  if (hi + 2 >= window) return out;
  std::vector<double> found, d(hi + 2);
  for (std::size_t from = begin; from + window <= end; from += hop) {
    ++out.windows;
    // d(lag): the squared difference of the window's first part and the part `lag` later,
    // against their energy (0 for a perfect repeat, 1 for unrelated parts).
    const std::size_t span = window - hi - 1;
    for (std::size_t lag = lo - 1; lag <= hi + 1; ++lag) {
      double diff = 0, energy = 0;
      for (std::size_t i = 0; i < span; ++i) {
        const double a = s[from + i], b = s[from + i + lag];
        diff += (a - b) * (a - b);
        energy += a * a + b * b;
      }
      d[lag] = energy > 0 ? diff / energy : 1;
    }
    std::size_t best = lo;
    for (std::size_t lag = lo; lag <= hi; ++lag)
      if (d[lag] < d[best]) best = lag;
    if (best == lo || best == hi || d[best] > 1.0 / 3) continue;  // no repeat in reach
    const double l = d[best - 1], c = d[best], r = d[best + 1];
    const double den = l - 2 * c + r;
    const double offset = den > 0 ? 0.5 * (l - r) / den : 0;
    found.push_back(rate * periods / (double(best) + offset));
    ++out.periodic;
  }
  if (found.empty()) return out;
  std::sort(found.begin(), found.end());
  const std::size_t m = found.size();
  out.hz = m % 2 ? found[m / 2] : 0.5 * (found[m / 2 - 1] + found[m / 2]);
  return out;
}

}  // namespace dk::audio
