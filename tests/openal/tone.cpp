/*
 * Makes half-amplitude sine tones as mono Ogg Vorbis files through libsndfile, and measures sample
 * buffers by frequency, by amplitude at one frequency and by peak. The functions share no state.
 * Both sine measurements expect a single channel, so interleaved stereo goes through left() first.
 */
#include "tests/openal/tone.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dk::test {

bool write_tone(const std::filesystem::path& file, double hz, double seconds, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!f) return false;
  const auto n = static_cast<sf_count_t>(seconds * rate);
  std::vector<float> s(static_cast<std::size_t>(n));
  for (sf_count_t i = 0; i < n; ++i)
    s[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate));
  const bool ok = sf_writef_float(f, s.data(), n) == n;
  return sf_close(f) == 0 && ok;
}

std::vector<float> left(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i];
  return out;
}

double measure_hz(const std::vector<float>& m, int rate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = 1; i < m.size(); ++i) {
    if (m[i - 1] < 0 && m[i] >= 0) {
      // Linear interpolation places the crossing between two samples: -0.25 followed by 0.75 gives
      // i - 1 + 0.25.
      const double t = (i - 1) + m[i - 1] / (m[i - 1] - m[i]);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // N crossings span N - 1 periods, hence one less than the count.
  return (crossings - 1) / ((last - first) / rate);
}

double amplitude_at(const std::vector<float>& m, int rate, double hz) {
  const double w = 2 * std::numbers::pi * hz / rate;
  const double c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (float x : m) {
    const double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Rounding can push the power slightly below zero, so the square root clamps it.
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(m.size());
}

float peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

}  // namespace dk::test
