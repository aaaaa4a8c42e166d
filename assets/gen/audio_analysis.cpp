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

PartialsPitch pitch_by_partials(const Signal& s, int rate, std::size_t begin, std::size_t end, double expected_hz) {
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
    // Half a semitone either side: the note is that near after its first render, and its
    // neighbours are a whole partial away.
    const std::size_t lo = std::max<std::size_t>(1, std::size_t(place / std::pow(2.0, 50 / 1200.0) / bin));
    const std::size_t hi = std::min(size / 2 - 2, std::size_t(place * std::pow(2.0, 50 / 1200.0) / bin) + 1);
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

}  // namespace dk::audio
