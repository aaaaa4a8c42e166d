/*
 * Turns recorded samples into the figures that mix tests compare: peaks, loudness, power in the
 * high band and the course of a fade. A filter's output depends on the samples before it, so the
 * filtered measures start ahead of the range asked for where they can and sum only inside it.
 * Silence is held at a small floor before a logarithm is taken, so results in decibels stay
 * finite. Nothing is kept between calls, as each builds its own filters.
 */
#include "tests/mix/measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/biquad.h"

namespace dk::mixtest {

namespace {

using test::Biquad;

// BS.1770's K weighting at 48 kHz: a high shelf, then a high-pass (the standard's coefficients).
std::vector<double> k_weighted_square(const Signal& x) {
  // Built afresh on each call, so one channel's filter state never leaks into the next. The
  // coefficients hold for 48 kHz only.
  Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
  Biquad rlb{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
  std::vector<double> out(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double y = rlb(shelf(x[i]));
    out[i] = y * y;
  }
  return out;
}

// A high-pass of the audio cookbook's form, quality q.
Biquad high_pass(double hz, double q, int rate) {
  const double w = 2 * std::numbers::pi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  const double a0 = 1 + alpha;
  // Dividing by `a0` leaves the five coefficients `Biquad` takes. At a quarter of the rate with q
  // 0.5, they are 0.25, -0.5, 0.25, 0, 0; the first three cancel, so a constant signal is removed.
  return Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double mean_square(const Signal& x, std::size_t from, std::size_t n) {
  double s = 0;
  // Samples past the end count as silence, since the sum is still divided by `n`: four samples of
  // 1 in a window of ten give 0.4.
  for (std::size_t i = from; i < from + n && i < x.size(); ++i) s += double(x[i]) * x[i];
  return n ? s / double(n) : 0;
}

}  // namespace

double db(double ratio) { return 20 * std::log10(std::max(ratio, 1e-12)); }

double peak(const Wav& w, std::size_t from, std::size_t to) {
  double p = 0;
  for (const Signal& c : w.channels)
    for (std::size_t i = from; i < std::min(to, c.size()); ++i) p = std::max(p, double(std::fabs(c[i])));
  return p;
}

std::size_t beyond_full_scale(const Wav& w) {
  std::size_t n = 0;
  for (const Signal& c : w.channels)
    for (float v : c) n += std::fabs(v) > 1.0f + 1e-6f;
  return n;
}

double loudest(const Wav& w, std::size_t from, std::size_t to, double ms) {
  // At 48 kHz, 400 ms gives windows of 19200 samples, 1920 apart. The hop is at least 1 so that
  // the loop moves on.
  const std::size_t len = static_cast<std::size_t>(ms * w.rate / 1000), hop = std::max<std::size_t>(1, len / 10);
  to = std::min(to, w.frames());
  // The filters run in from a second before, so that nothing rings in.
  const std::size_t start = from > static_cast<std::size_t>(w.rate) ? from - static_cast<std::size_t>(w.rate) : 0;
  std::vector<std::vector<double>> sq;
  for (const Signal& c : w.channels)
    sq.push_back(k_weighted_square(Signal(c.begin() + static_cast<std::ptrdiff_t>(start),
                                          c.begin() + static_cast<std::ptrdiff_t>(std::max(to, start)))));
  double best = 0;
  for (std::size_t at = from; at + len <= to; at += hop) {
    double sum = 0;
    for (const auto& s : sq)
      for (std::size_t i = at - start; i < at - start + len; ++i) sum += s[i];
    best = std::max(best, sum / double(len));
  }
  // A range shorter than one window leaves `best` at 0 and reads about -200.7.
  return -0.691 + 10 * std::log10(std::max(best, 1e-20));
}

double high_band_power(const Signal& x, int rate, std::size_t from, std::size_t to) {
  // Two sections of a 4th-order Butterworth, run from the start so that nothing rings in.
  Biquad one = high_pass(8000, 0.54119610, rate), two = high_pass(8000, 1.30656296, rate);
  double sum = 0;
  to = std::min(to, x.size());
  for (std::size_t i = 0; i < to; ++i) {
    const double y = two(one(x[i]));
    if (i >= from) sum += y * y;
  }
  return to > from ? sum / double(to - from) : 0;
}

Fall fall_after(const Signal& faded, const Signal& whole, int rate, std::size_t stop) {
  const std::size_t win = static_cast<std::size_t>(rate / 1000), hop = std::max<std::size_t>(1, win / 4);
  Fall f;
  const double down05 = std::pow(10.0, -0.5 / 20), down3 = std::pow(10.0, -3.0 / 20), down40 = std::pow(10.0, -40.0 / 20);
  for (std::size_t at = stop; at + win <= std::min(faded.size(), whole.size()); at += hop) {
    const double ref = mean_square(whole, at, win);
    if (ref < 1e-12) continue;  // the sound is silent here: no ratio to read
    // The root turns a power ratio into an amplitude ratio, to match the thresholds above.
    const double g = std::sqrt(mean_square(faded, at, win) / ref);
    // Times are taken at the window's middle. An abrupt cut at 48 kHz therefore gives 0, 0.5 and
    // 0.5 ms, all from the first window.
    const double ms = (double(at - stop) + double(win) / 2) * 1000.0 / rate;
    if (f.begins_ms < 0 && g <= down05) f.begins_ms = std::max(0.0, ms - 0.5);  // the window's start
    if (f.at_3db_ms < 0 && g <= down3) f.at_3db_ms = ms;
    if (g <= down40) {
      f.at_40db_ms = ms;
      break;
    }
  }
  return f;
}

Signal minus(const Signal& a, const Signal& b) {
  Signal d(std::max(a.size(), b.size()), 0.0f);
  // The shorter signal is continued with zeros, so the longer one's tail stays in the result.
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = (i < a.size() ? a[i] : 0.0f) - (i < b.size() ? b[i] : 0.0f);
  return d;
}

}  // namespace dk::mixtest
