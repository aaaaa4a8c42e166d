// Why the partials of a note disagree, as a listener measures it. For every note whose partials
// spread more than 12 cents over the tuning range (or every note of the families named, or of
// all with --all), one line:
//   - partials 1 to 8, each divided by its number, in cents from the note, and the fit of a
//     stiff string through them (its fundamental, its inharmonicity B, the worst misfit);
//   - a pitch track (40 ms windows every 20 ms) through the steady part: its median, its depth
//     (half its 10th to 90th percentile range) and its strongest swing (rate and amplitude);
//   - the period of the tuning range as one window;
//   - the beating of partials 1 to 3: how far each one's level swings over 46 ms windows
//     (half its 10th to 90th percentile range) and at what rate;
// then, family by family, the median and the range of those figures over its notes listed.
//   tuning_survey [--assets DIR] [--all] [FAMILY ...]   (families by catalogue name: strings ...)
//   tuning_survey --track NOTE   the track window by window, beside partials 1 to 5 of 100 ms
//   tuning_survey --peaks NOTE   the strongest peaks of the tuning range's spectrum, as ratios
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "assets/gen/audio_file.h"
#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "tests/assets/heard_instruments.h"
#include "tests/assets/listening.h"

using namespace dk;

namespace {

double midi_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Note {
  const snd::Entry* entry = nullptr;
  const snd::NoteSpec* spec = nullptr;
  listen::Samples s;
  double target = 0;
  std::size_t onset = 0;
  std::size_t at(double seconds) const { return onset + std::size_t(seconds * snd::kRate); }
};

bool load(const std::string& dir, const snd::Entry& e, Note& n) {
  const audio::Decoded d = audio::read_sound(sound_file(dir, e.name));
  if (!d.ok) {
    std::fprintf(stderr, "%s\n", d.error.c_str());
    return false;
  }
  n.entry = &e;
  n.spec = &std::get<snd::NoteSpec>(e.recipe);
  n.s = d.samples;
  n.target = midi_hz(n.spec->midi);
  n.onset = listen::onset(n.s);
  return true;
}

struct Beat {
  double swing_db = 0;
  double rate_hz = 0;  // the strongest swing of the level between 1 and 25 Hz
};

// The level of one frequency over Hann windows of 2048 samples every 5 ms.
Beat beating(const listen::Samples& s, std::size_t begin, std::size_t end, double hz) {
  constexpr std::size_t kWindow = 2048;
  const std::size_t hop = snd::kRate / 200;
  std::vector<double> level;
  for (std::size_t from = begin; from + kWindow <= std::min(end, s.size()); from += hop) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < kWindow; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / (kWindow - 1));
      const double phase = 2 * std::numbers::pi * hz * double(from + i) / snd::kRate;
      re += w * s[from + i] * std::cos(phase);
      im -= w * s[from + i] * std::sin(phase);
    }
    level.push_back(20 * std::log10(std::max(std::hypot(re, im), 1e-12)));
  }
  Beat b;
  if (level.size() < 8) return b;
  std::vector<double> sorted = level;
  std::sort(sorted.begin(), sorted.end());
  b.swing_db = 0.5 * (sorted[sorted.size() * 9 / 10] - sorted[sorted.size() / 10]);
  double mean = 0;
  for (double v : level) mean += v;
  mean /= double(level.size());
  double best = 0;
  for (double f = 1; f <= 25; f += 0.1) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
      const double phase = 2 * std::numbers::pi * f * double(i) * 0.005;
      re += (level[i] - mean) * std::cos(phase);
      im += (level[i] - mean) * std::sin(phase);
    }
    if (std::hypot(re, im) > best) best = std::hypot(re, im), b.rate_hz = f;
  }
  return b;
}

// One figure over the notes of a family: its median and its range.
struct Figure {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  std::string text(const char* format) const {
    if (values.empty()) return "-";
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    char median[32], lo[32], hi[32];
    std::snprintf(median, sizeof median, format, v[v.size() / 2]);
    std::snprintf(lo, sizeof lo, format, v.front());
    std::snprintf(hi, sizeof hi, format, v.back());
    return std::string(median) + " (" + lo + " to " + hi + ")";
  }
};

struct Figures {
  std::string instrument;
  int notes = 0;
  Figure rate, swing, depth, track, inharmonicity, misfit, beat_rate, beat_db;
};

// One line for a note; its figures go into `into`.
void survey(const Note& n, Figures& into) {
  const listen::Partials p = listen::partials_pitch(n.s, snd::kRate, n.at(0.15), n.at(0.65), n.target);
  const listen::StiffString stiff = listen::stiff_string(n.s, snd::kRate, n.at(0.15), n.at(0.65), n.target);
  const test::Steady steady = test::steady_part(*n.spec->instrument);
  const listen::PitchTrack track = listen::pitch_track(n.s, snd::kRate, n.at(steady.from), n.at(steady.to));
  const listen::TrackSummary t = listen::summarise(track, n.target);
  const listen::Swing swing = listen::strongest_swing(track);
  const listen::Periodicity period = listen::autocorrelation_pitch(n.s, snd::kRate, n.at(0.15), n.at(0.65));
  std::printf("%-14s %-12s %5.1f |", n.entry->name.c_str(), n.spec->instrument->name.c_str(), p.spread_cents);
  for (int k = 1; k <= 8; ++k) {
    const auto it = std::find(stiff.number.begin(), stiff.number.end(), k);
    if (it == stiff.number.end()) std::printf("     .");
    else std::printf(" %+5.1f", listen::cents(stiff.partial_hz[std::size_t(it - stiff.number.begin())] / k, n.target));
  }
  std::printf(" | %+5.1f %.1e %4.1f | %+6.1f %4.1f %4.1f@%4.1f (found %.2f, in octave %.2f) | %+6.1f |",
              listen::cents(stiff.fundamental_hz, n.target), stiff.inharmonicity, stiff.misfit_cents, t.median_cents,
              t.depth_cents, swing.cents, swing.rate_hz, t.found, t.in_octave, listen::cents(period.hz, n.target));
  for (int k = 1; k <= 3; ++k) {
    const Beat beat = beating(n.s, n.at(steady.from), n.at(steady.to), k * n.target);
    std::printf(" %4.1f@%4.1f", beat.swing_db, beat.rate_hz);
    if (k == 1) into.beat_rate.add(beat.rate_hz), into.beat_db.add(beat.swing_db);
  }
  std::printf("\n");
  ++into.notes;
  into.instrument = n.spec->instrument->name;
  into.rate.add(swing.rate_hz);
  into.swing.add(swing.cents);
  into.depth.add(t.depth_cents);
  into.track.add(t.median_cents);
  into.inharmonicity.add(stiff.inharmonicity);
  into.misfit.add(stiff.misfit_cents);
}

// One note over time: the track's windows, and partials 1 to 5 of 100 ms windows every 100 ms.
int track(const Note& n) {
  const test::Steady steady = test::steady_part(*n.spec->instrument);
  const listen::PitchTrack t = listen::pitch_track(n.s, snd::kRate, n.at(steady.from), n.at(steady.to));
  std::printf("seconds | track cents | partials 1-5 of 100 ms (cents)\n");
  for (std::size_t i = 0; i < t.hz.size(); ++i) {
    const double seconds = steady.from + double(i) * t.hop_seconds;
    std::printf("%5.2f %+7.1f |", seconds, t.hz[i] > 0 ? listen::cents(t.hz[i], n.target) : 0.0);
    if (i % 5 == 0) {
      const listen::Partials p = listen::partials_pitch(n.s, snd::kRate, n.at(seconds), n.at(seconds + 0.1), n.target);
      for (int k = 1; k <= 5; ++k) {
        const auto it = std::find(p.number.begin(), p.number.end(), k);
        if (it == p.number.end()) std::printf("     .");
        else std::printf(" %+5.1f", listen::cents(p.fundamental_hz[std::size_t(it - p.number.begin())], n.target));
      }
    }
    std::printf("\n");
  }
  return 0;
}

// The twelve strongest local maxima of the tuning range's mean spectrum (4096-sample windows),
// refined on a parabola, with their levels under the strongest.
int peaks(const Note& n) {
  const listen::Spectrum sp = listen::mean_spectrum(n.s, snd::kRate, n.at(0.15), n.at(0.65), 12 * n.target);
  const auto& m = sp.magnitude;
  std::vector<std::pair<double, double>> found;  // level, Hz
  for (std::size_t i = 2; i + 2 < m.size(); ++i)
    if (m[i] > m[i - 1] && m[i] >= m[i + 1] && m[i] > m[i - 2] && m[i] >= m[i + 2]) {
      const double a = std::log(m[i - 1]), b = std::log(m[i]), c = std::log(m[i + 1]);
      found.push_back({m[i], (double(i) + 0.5 * (a - c) / (a - 2 * b + c)) * sp.bin_hz});
    }
  std::sort(found.rbegin(), found.rend());
  found.resize(std::min<std::size_t>(found.size(), 12));
  std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  double top = 0;
  for (const auto& f : found) top = std::max(top, f.first);
  std::printf("%s: %.2f Hz\n", n.entry->name.c_str(), n.target);
  for (const auto& [level, hz] : found)
    std::printf("  %8.2f Hz  x%.3f  %+6.1f dB\n", hz, hz / n.target, 20 * std::log10(level / top));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool all = false;
  std::set<std::string> only;
  std::string dir = DOKUN_ASSET_DIR, one, mode;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--all")) all = true;
    else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) dir = argv[++i];
    else if ((!std::strcmp(argv[i], "--track") || !std::strcmp(argv[i], "--peaks")) && i + 1 < argc)
      mode = argv[i], one = argv[++i];
    else only.insert(argv[i]);
  }
  if (!mode.empty()) {
    const int number = sound_number(one);
    Note n;
    if (number < 0 || !snd::catalogue()[std::size_t(number)].pitched()) {
      std::fprintf(stderr, "no note %s\n", one.c_str());
      return 2;
    }
    if (!load(dir, snd::catalogue()[std::size_t(number)], n)) return 1;
    return mode == "--track" ? track(n) : peaks(n);
  }
  std::printf("note | spread | partials 1-8 (cents) | fit f0, B, misfit | track median, depth, swing@rate Hz | "
              "period | beats p1-p3 (dB@Hz)\n");
  std::map<std::string, Figures> by_family;
  for (const auto& e : snd::catalogue()) {
    if (!e.pitched() || (!only.empty() && !only.count(e.family))) continue;
    Note n;
    if (!load(dir, e, n)) return 1;
    const listen::Partials p = listen::partials_pitch(n.s, snd::kRate, n.at(0.15), n.at(0.65), n.target);
    if (!all && only.empty() && p.spread_cents <= 12) continue;
    survey(n, by_family[e.family]);
  }
  std::printf("\nBy family, the median (and range) of its notes above:\n");
  for (const auto& [family, f] : by_family) {
    std::printf("%s (%s), %d notes: swing %s Hz, %s cents; depth %s cents; track %s cents; B %s, misfit %s cents; "
                "partial 1 beats %s Hz, %s dB\n",
                family.c_str(), f.instrument.c_str(), f.notes, f.rate.text("%.1f").c_str(), f.swing.text("%.1f").c_str(),
                f.depth.text("%.1f").c_str(), f.track.text("%+.1f").c_str(), f.inharmonicity.text("%.1e").c_str(),
                f.misfit.text("%.1f").c_str(), f.beat_rate.text("%.1f").c_str(), f.beat_db.text("%.1f").c_str());
  }
  return 0;
}
