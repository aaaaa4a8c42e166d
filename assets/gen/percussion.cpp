#include "assets/gen/percussion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace dk::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Deterministic noise (xorshift), uniform in [-1, 1], and small variations drawn from it.
struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {
    if (!state) state = 1;
  }
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
  double around(double value, double spread) { return value * (1 + spread * next()); }
};

// One mode of a struck body: a damped sine whose pitch starts `glide` higher and falls back
// with time constant `glide_time` (a membrane is tighter while it is pushed out by the stroke).
struct Mode {
  double hz, amp, decay;
};

void add_modes(Signal& out, const std::vector<Mode>& modes, double glide, double glide_time, int rate,
               Noise& noise) {
  for (const Mode& m : modes) {
    const std::size_t n = std::min(out.size(), std::size_t(m.decay * 7 * rate));
    double phase = 0.3 * noise.next();  // a struck body starts from rest
    const double fall = std::exp(-1.0 / (m.decay * rate));
    double amp = m.amp;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = double(i) / rate;
      phase += kTwoPi * m.hz * (1 + glide * std::exp(-t / glide_time)) / rate;
      out[i] += float(amp * std::sin(phase));
      amp *= fall;
    }
  }
}

// A burst of noise, band-limited between `lo_hz` and `hi_hz`, that dies away over `decay`: the
// hand, stick or spoon meeting the instrument.
void add_burst(Signal& out, double amp, double decay, double lo_hz, double hi_hz, int rate, Noise& noise) {
  const std::size_t n = std::min(out.size(), std::size_t(decay * 8 * rate));
  Signal b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = float(noise.next() * std::exp(-double(i) / (decay * rate)));
  if (lo_hz > 0) highpass(b, rate, lo_hz);
  if (hi_hz > 0) {
    lowpass(b, rate, hi_hz);
    lowpass(b, rate, hi_hz);
  }
  for (std::size_t i = 0; i < n; ++i) out[i] += float(amp * b[i]);
}

// The circular membrane's modes over its lowest, loaded by the air in and around the drum:
// (0,1) (1,1) (2,1) (0,2) (3,1) (1,2) (4,1) (2,2) (0,3) (5,1).
constexpr double kMembrane[] = {1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.16, 3.50, 3.60, 3.65};

struct Darbuka {
  double goblet_hz;  // the air in the goblet (its Helmholtz resonance): the düm's depth
  double head_hz;    // the membrane's lowest mode
  double rim_hz;     // the lowest ring of the head's edge under a rim stroke
  double ring;       // how long the body lets the high modes ring
};

Darbuka darbuka(snd::Voicing v) {
  switch (v) {
    case snd::Voicing::Large: return {88, 196, 1650, 1.0};
    case snd::Voicing::Small: return {128, 292, 2150, 0.85};
    case snd::Voicing::Copper: return {104, 238, 1900, 1.5};
  }
  return {88, 196, 1650, 1.0};
}

// Düm: the open palm in the middle of the head, the goblet's air booming under it, short.
Signal dum(const Darbuka& d, Noise& noise, int rate) {
  Signal s(std::size_t(1.2 * rate), 0.0f);
  std::vector<Mode> modes = {{noise.around(d.goblet_hz, 0.01), 1.0, 0.10},
                             {d.head_hz, 0.55, 0.09},
                             {d.head_hz * kMembrane[3], 0.22, 0.06 * d.ring},
                             {d.head_hz * kMembrane[8], 0.10, 0.04 * d.ring},
                             {d.head_hz * kMembrane[1], 0.12, 0.06}};
  add_modes(s, modes, 0.07, 0.035, rate, noise);
  add_burst(s, 0.35, 0.006, 0, 900, rate, noise);
  return s;
}

// Tek: the ring finger on the rim; the edge of the head rings high and bright over the crack of
// the finger, and is gone within a tenth of a second. Ka is the same stroke of the other hand,
// softer, a little lower and shorter.
Signal tek(const Darbuka& d, bool ka, Noise& noise, int rate) {
  Signal s(std::size_t(0.7 * rate), 0.0f);
  const double base = d.rim_hz * (ka ? 0.9 : 1.0);
  const double amps[] = {0.6, 0.9, 0.85, 0.7, 0.55, 0.4, 0.3};
  const double ratios[] = {1.0, 1.41, 1.73, 2.12, 2.56, 3.1, 3.7};
  std::vector<Mode> modes;
  for (int k = 0; k < 7; ++k)
    modes.push_back({noise.around(base * ratios[k], 0.004), amps[k], (ka ? 0.024 : 0.03) * d.ring * (1 - 0.08 * k)});
  // The head under it, and a breath of the goblet.
  modes.push_back({d.head_hz * kMembrane[1], 0.1, 0.035});
  modes.push_back({d.goblet_hz, 0.06, 0.05});
  add_modes(s, modes, 0.01, 0.01, rate, noise);
  add_burst(s, ka ? 0.7 : 1.0, 0.003, 2500, 10000, rate, noise);
  return s;
}

// Def: a frame drum, its thin head low and short, and the jingles (small zils in the frame)
// that rattle with every stroke.
Signal def(int velocity, Noise& noise, int rate) {
  Signal s(std::size_t(0.6 * rate), 0.0f);
  const double head = velocity > 100 ? 0.55 : velocity > 70 ? 0.25 : 0.08;
  std::vector<Mode> modes = {{noise.around(118, 0.01), head, 0.10},
                             {118 * kMembrane[1], head * 0.5, 0.07},
                             {118 * kMembrane[3], head * 0.35, 0.05}};
  add_modes(s, modes, 0.05, 0.02, rate, noise);
  // Five pairs of jingles, each clashing a moment after the stroke, each pair twice.
  for (int j = 0; j < 5; ++j) {
    const std::size_t at = std::size_t((0.001 + 0.012 * (0.5 + 0.5 * noise.next())) * rate);
    Signal jingle(s.size() - at, 0.0f);
    const double base = noise.around(4300, 0.08);
    std::vector<Mode> metal = {{base, 0.25, 0.09}, {base * 1.47, 0.2, 0.07}, {base * 1.93, 0.16, 0.05},
                               {base * 2.51, 0.12, 0.04}};
    add_modes(jingle, metal, 0, 1, rate, noise);
    add_burst(jingle, 0.35, 0.012, 5000, 0, rate, noise);
    mix_into(s, jingle, at, 0.5 + 0.2 * noise.next());
  }
  return s;
}

// Zil: a pair of finger cymbals struck together; inharmonic bronze partials that ring long.
Signal zil(Noise& noise, int rate) {
  Signal s(std::size_t(1.8 * rate), 0.0f);
  const double f = noise.around(2950, 0.01);
  std::vector<Mode> modes = {{f, 1.0, 1.3},          {f * 1.006, 0.7, 1.2}, {f * 1.52, 0.5, 0.8},
                             {f * 2.17, 0.42, 0.6}, {f * 2.71, 0.28, 0.4}, {f * 3.46, 0.18, 0.25}};
  add_modes(s, modes, 0, 1, rate, noise);
  add_burst(s, 0.5, 0.002, 3000, 0, rate, noise);
  return s;
}

// Davul, tokmak: the heavy beater on the big goatskin head, deep and booming.
Signal davul(Noise& noise, int rate) {
  Signal s(std::size_t(1.4 * rate), 0.0f);
  const double f = noise.around(61, 0.01);
  std::vector<Mode> modes = {{f, 1.0, 0.42},
                             {f * kMembrane[1], 0.45, 0.26},
                             {f * kMembrane[2], 0.3, 0.2},
                             {f * kMembrane[3], 0.28, 0.17},
                             {f * kMembrane[4], 0.15, 0.12}};
  add_modes(s, modes, 0.12, 0.05, rate, noise);
  add_burst(s, 0.45, 0.01, 0, 700, rate, noise);
  return s;
}

// Davul, çubuk: the thin switch on the small head, a dry bright slap.
Signal cubuk(Noise& noise, int rate) {
  Signal s(std::size_t(0.4 * rate), 0.0f);
  const double f[] = {410, 655, 880, 1180, 1620, 2310};
  std::vector<Mode> modes;
  for (int k = 0; k < 6; ++k) modes.push_back({noise.around(f[k], 0.01), 0.6 - 0.07 * k, 0.05 - 0.005 * k});
  add_modes(s, modes, 0.03, 0.01, rate, noise);
  add_burst(s, 0.9, 0.003, 2000, 9000, rate, noise);
  return s;
}

// Kaşık: two wooden spoons clapped back to back, a double click of hard wood.
Signal kasik(Noise& noise, int rate) {
  Signal s(std::size_t(0.2 * rate), 0.0f);
  for (int click = 0; click < 2; ++click) {
    Signal c(s.size(), 0.0f);
    const double f = noise.around(click ? 2100 : 1850, 0.02);
    std::vector<Mode> wood = {{f, 0.7, 0.016}, {f * 1.42, 0.5, 0.012}, {f * 2.1, 0.35, 0.009}, {f * 2.8, 0.2, 0.007}};
    add_modes(c, wood, 0, 1, rate, noise);
    add_burst(c, 0.6, 0.0015, 1500, 8000, rate, noise);
    mix_into(s, c, click ? std::size_t(noise.around(0.009, 0.2) * rate) : 0, click ? 0.6 : 1.0);
  }
  s.resize(std::size_t(0.2 * rate));
  return s;
}

// The peak of each stroke at full velocity, which balances the instruments against each other
// and against the SoundFont's kit.
double loudest(char role) {
  switch (role) {
    case 'D': return 0.55;
    case 'T': return 0.42;
    case 'K': return 0.28;
    case 'B': return 0.6;
    case 'S': return 0.3;
    case 'M': return 0.3;
    case 'Z': return 0.16;
    case 'Q': return 0.32;
  }
  return 0;
}

}  // namespace

bool synthesised_role(char role) { return role != 0 && std::strchr("DTKBSMZQ", role) != nullptr; }

Signal percussion_stroke(char role, snd::Voicing voicing, int velocity, std::uint32_t seed, int rate) {
  Noise noise(seed + std::uint32_t(role) * 7919u + std::uint32_t(velocity) * 131u);
  const Darbuka d = darbuka(voicing);
  Signal s;
  switch (role) {
    case 'D': s = dum(d, noise, rate); break;
    case 'T': s = tek(d, false, noise, rate); break;
    case 'K': s = tek(d, true, noise, rate); break;
    case 'B': s = davul(noise, rate); break;
    case 'S': s = cubuk(noise, rate); break;
    case 'M': s = def(velocity, noise, rate); break;
    case 'Z': s = zil(noise, rate); break;
    case 'Q': s = kasik(noise, rate); break;
    default: throw std::logic_error(std::string("no synthesised drum ") + role);
  }
  const double p = peak(s);
  // Softer strokes are quieter and, on skins, duller.
  const double v = std::clamp(velocity, 1, 127) / 127.0;
  if (std::strchr("DB", role) && v < 0.6) lowpass(s, rate, 2500 + 6000 * v);
  if (std::strchr("TK", role) && v < 0.6) lowpass(s, rate, 7000 + 8000 * v);
  if (p > 0) scale(s, loudest(role) * std::pow(v, 1.4) / p);
  // Starts and ends on silence: half a millisecond in, the last 5 ms out.
  fade_in(s, std::size_t(0.0005 * rate));
  fade_out(s, std::size_t(0.005 * rate));
  return s;
}

}  // namespace dk::audio
