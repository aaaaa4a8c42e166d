#include "tests/assets/listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <sndfile.h>

#include "tests/support/biquad.h"

namespace dk::listen {

namespace {

using Complex = std::complex<double>;

std::size_t power_of_two(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// Iterative radix-2 transform, in place; the inverse is unscaled. The twiddles of the last stage
// serve the others strided; the butterflies are written out in real arithmetic.
void transform(std::vector<Complex>& x, bool inverse) {
  const std::size_t n = x.size();
  if (n < 2) return;
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Kept for the last size asked for: a pitch track asks for one size again and again.
  thread_local std::vector<double> cosine, sine;
  if (cosine.size() != n / 2) {
    cosine.resize(n / 2);
    sine.resize(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
      const double angle = 2 * std::numbers::pi * double(k) / double(n);
      cosine[k] = std::cos(angle);
      sine[k] = std::sin(angle);
    }
  }
  const double sign = inverse ? 1 : -1;
  double* v = reinterpret_cast<double*>(x.data());
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t half = len / 2, stride = n / len;
    for (std::size_t i = 0; i < n; i += len)
      for (std::size_t k = 0; k < half; ++k) {
        const double wr = cosine[k * stride], wi = sign * sine[k * stride];
        double* a = v + 2 * (i + k);
        double* b = v + 2 * (i + k + half);
        const double br = b[0] * wr - b[1] * wi, bi = b[0] * wi + b[1] * wr;
        b[0] = a[0] - br;
        b[1] = a[1] - bi;
        a[0] += br;
        a[1] += bi;
      }
  }
}

double hann(std::size_t i, std::size_t n) {
  return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
}

double db(double power_ratio) { return 10 * std::log10(std::max(power_ratio, 1e-20)); }

using test::Biquad;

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

SoundFile read_file(const std::string& path) {
  SoundFile f;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    f.error = path + ": " + sf_strerror(nullptr);
    return f;
  }
  f.rate = info.samplerate;
  f.channels = info.channels;
  std::vector<float> frames(std::size_t(info.frames) * std::size_t(info.channels));
  const sf_count_t got = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);
  f.samples.resize(std::size_t(std::max<sf_count_t>(got, 0)));
  for (std::size_t i = 0; i < f.samples.size(); ++i) f.samples[i] = frames[i * std::size_t(info.channels)];
  f.ok = got == info.frames;
  if (!f.ok) f.error = path + ": read " + std::to_string(got) + " of " + std::to_string(info.frames) + " frames";
  return f;
}

double largest(const Samples& s, std::size_t begin, std::size_t end) {
  double top = 0;
  for (std::size_t i = begin; i < std::min(end, s.size()); ++i) top = std::max(top, double(std::fabs(s[i])));
  return top;
}

double dbfs(double linear) { return 20 * std::log10(std::max(linear, 1e-12)); }

std::size_t first_reaching(const Samples& s, double level) {
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::fabs(s[i]) >= level) return i;
  return s.size();
}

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
  // Refine over as many periods as fit 30 ms of lag (and the lags measured, in a short window):
  // the error of the lag is shared by them.
  const std::size_t reach = std::max<std::size_t>(1, period / 4);
  const std::size_t fit = last_lag > reach + 1 ? (last_lag - 1 - reach) / period : 1;
  const std::size_t periods = std::max<std::size_t>(1, std::min(std::size_t(0.03 * rate) / period, fit));
  const std::size_t centre = std::min(last_lag - 1, period * periods);
  std::size_t best = centre;
  for (std::size_t l = centre > reach ? centre - reach : 1; l <= std::min(last_lag - 1, centre + reach); ++l)
    if (nsdf[l] > nsdf[best]) best = l;
  const double y0 = nsdf[best - 1], y1 = nsdf[best], y2 = nsdf[best + 1];
  const double denom = y0 - 2 * y1 + y2;
  const double shift = denom < 0 ? 0.5 * (y0 - y2) / denom : 0;
  return {double(rate) * double(periods) / (double(best) + shift), nsdf[period]};
}

namespace {

// The spectrum of one Hann window over [begin, end), zero-padded to a fine grid of bins, for
// finding the partials' peaks.
struct FineSpectrum {
  std::vector<double> level;
  double bin_hz = 0;
  double top = 0;
};

FineSpectrum fine_spectrum(const Samples& s, int rate, std::size_t begin, std::size_t end) {
  FineSpectrum out;
  const std::size_t n = end - begin;
  std::vector<Complex> x(power_of_two(std::max<std::size_t>(n * 4, 1 << 17)), 0.0);
  for (std::size_t i = 0; i < n; ++i) x[i] = s[begin + i] * hann(i, n);
  transform(x, false);
  out.bin_hz = double(rate) / double(x.size());
  out.level.resize(x.size() / 2);
  for (std::size_t i = 0; i < out.level.size(); ++i) {
    out.level[i] = std::abs(x[i]);
    out.top = std::max(out.top, out.level[i]);
  }
  return out;
}

// The highest peak within `reach` cents of `hz`, refined on a parabola through the log levels of
// its bin and the two beside it; 0 where there is none (the highest bin at an edge of the range,
// or 40 dB under the strongest bin).
double peak_near(const FineSpectrum& f, double hz, double reach) {
  const std::size_t lo = std::max<std::size_t>(1, std::size_t(hz * std::pow(2.0, -reach / 1200) / f.bin_hz));
  const std::size_t hi = std::min(f.level.size() - 2, std::size_t(hz * std::pow(2.0, reach / 1200) / f.bin_hz) + 1);
  if (hi <= lo) return 0;
  std::size_t peak = lo;
  for (std::size_t i = lo; i <= hi; ++i)
    if (f.level[i] > f.level[peak]) peak = i;
  if (peak == lo || peak == hi || f.level[peak] < f.top * 0.01) return 0;
  const double a = std::log(f.level[peak - 1]), b = std::log(f.level[peak]), c = std::log(f.level[peak + 1]);
  const double shift = 0.5 * (a - c) / (a - 2 * b + c);
  return (double(peak) + shift) * f.bin_hz;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size();
  return m % 2 ? v[m / 2] : 0.5 * (v[m / 2 - 1] + v[m / 2]);
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

Partials partials_pitch(const Samples& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                        int count) {
  Partials out;
  end = std::min(end, s.size());
  if (end <= begin + 64) return out;
  const FineSpectrum f = fine_spectrum(s, rate, begin, end);
  for (int k = 1; k <= count; ++k) {
    const double centre = k * expected_hz;
    if (centre * 1.06 >= rate / 2.0) break;
    // Within 80 cents of the partial's place: far from its neighbours, near enough to miss none.
    const double hz = peak_near(f, centre, 80);
    if (hz <= 0) continue;
    out.fundamental_hz.push_back(hz / k);
    out.number.push_back(k);
  }
  if (out.fundamental_hz.empty()) return out;
  out.median_hz = median(out.fundamental_hz);
  out.spread_cents = cents(*std::max_element(out.fundamental_hz.begin(), out.fundamental_hz.end()),
                           *std::min_element(out.fundamental_hz.begin(), out.fundamental_hz.end()));
  return out;
}

StiffString stiff_string(const Samples& s, int rate, std::size_t begin, std::size_t end, double expected_hz,
                         int count) {
  StiffString out;
  end = std::min(end, s.size());
  if (end <= begin + 64) return out;
  const FineSpectrum f = fine_spectrum(s, rate, begin, end);
  // Partial k of a stiff string lies at k f0 sqrt(1 + B k^2): (f_k / k)^2 is a line in k^2, of
  // intercept f0^2 and slope B f0^2. Each partial is looked for where the fit of those below
  // it puts it, so that the sharper upper partials are not missed.
  double f0 = expected_hz, b = 0;
  std::vector<double> x, y;
  for (int k = 1; k <= count; ++k) {
    const double place = k * f0 * std::sqrt(1 + b * k * k);
    if (place * 1.06 >= rate / 2.0) break;
    const double hz = peak_near(f, place, k == 1 ? 80 : 40);
    if (hz <= 0) continue;
    out.partial_hz.push_back(hz);
    out.number.push_back(k);
    x.push_back(double(k) * k);
    y.push_back((hz / k) * (hz / k));
    if (x.size() < 2) {
      f0 = hz / k;
      continue;
    }
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= double(x.size());
    my /= double(x.size());
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    const double slope = sxy / sxx, intercept = my - slope * mx;
    if (intercept <= 0) break;
    f0 = std::sqrt(intercept);
    b = std::max(0.0, slope / intercept);
  }
  if (out.partial_hz.empty()) return out;
  out.fundamental_hz = f0;
  out.inharmonicity = b;
  for (std::size_t i = 0; i < out.partial_hz.size(); ++i) {
    const int k = out.number[i];
    out.misfit_cents = std::max(out.misfit_cents, std::fabs(cents(out.partial_hz[i], k * f0 * std::sqrt(1 + b * k * k))));
  }
  return out;
}

PitchTrack pitch_track(const Samples& s, int rate, std::size_t begin, std::size_t end, double window_seconds,
                       double hop_seconds) {
  PitchTrack t;
  t.hop_seconds = hop_seconds;
  end = std::min(end, s.size());
  const std::size_t window = std::size_t(window_seconds * rate), hop = std::size_t(hop_seconds * rate);
  for (std::size_t from = begin; from + window <= end; from += hop) {
    const Periodicity p = autocorrelation_pitch(s, rate, from, from + window);
    t.hz.push_back(p.clarity >= 0.5 ? p.hz : 0);
  }
  return t;
}

TrackSummary summarise(const PitchTrack& t, double reference_hz) {
  TrackSummary out;
  std::vector<double> c;
  for (double hz : t.hz)
    if (hz > 0) c.push_back(cents(hz, reference_hz));
  if (c.empty()) return out;
  out.found = double(c.size()) / double(t.hz.size());
  std::size_t near = 0;
  for (double v : c) near += std::fabs(v) < 100;
  out.in_octave = double(near) / double(c.size());
  out.median_cents = median(c);
  out.depth_cents = 0.5 * (percentile(c, 0.9) - percentile(c, 0.1));
  return out;
}

Swing strongest_swing(const PitchTrack& t) {
  Swing out;
  std::vector<double> c;
  for (double hz : t.hz)
    if (hz > 0) c.push_back(cents(hz, 440));
  if (c.empty()) return out;
  // Of its windows within its 5th to 95th percentiles (a stray octave is no swing), a straight
  // line through them taken away (nor is a slow drift).
  const double low = percentile(c, 0.05), high = percentile(c, 0.95);
  std::vector<double> d;
  std::vector<double> time;
  for (std::size_t i = 0; i < t.hz.size(); ++i)
    if (t.hz[i] > 0 && cents(t.hz[i], 440) >= low && cents(t.hz[i], 440) <= high) {
      d.push_back(cents(t.hz[i], 440));
      time.push_back(double(i) * t.hop_seconds);
    }
  if (d.size() < 8) return out;
  double mt = 0, md = 0;
  for (std::size_t i = 0; i < d.size(); ++i) mt += time[i], md += d[i];
  mt /= double(d.size());
  md /= double(d.size());
  double stt = 0, std_ = 0;
  for (std::size_t i = 0; i < d.size(); ++i) stt += (time[i] - mt) * (time[i] - mt), std_ += (time[i] - mt) * (d[i] - md);
  const double slope = stt > 0 ? std_ / stt : 0;
  for (std::size_t i = 0; i < d.size(); ++i) d[i] -= md + slope * (time[i] - mt);
  double best = 0;
  for (double hz = 1; hz <= 20; hz += 0.05) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
      re += d[i] * std::cos(2 * std::numbers::pi * hz * time[i]);
      im += d[i] * std::sin(2 * std::numbers::pi * hz * time[i]);
    }
    const double amplitude = 2 * std::hypot(re, im) / double(d.size());
    if (amplitude > best) best = amplitude, out.rate_hz = hz;
  }
  out.cents = best;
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
