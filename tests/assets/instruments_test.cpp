// The rendered sounds heard as the instruments they name, measured by the listener's own tools
// (tests/assets/listening.h): clean starts and ends, the darbuka's strokes, the kanun's and the
// davul's partials, held notes that keep their pitch, and the second family of a button name a
// recording of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/gen/percussion.h"
#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "tests/assets/heard_instruments.h"
#include "tests/assets/listening.h"

#ifndef DOKUN_ASSET_DIR
#error "the build gives DOKUN_ASSET_DIR"
#endif

namespace dk::test {
namespace {

using Samples = listen::Samples;
constexpr int kRate = snd::kRate;

Samples load(const std::string& name) {
  const listen::SoundFile f = listen::read_file(sound_file(DOKUN_ASSET_DIR, name));
  EXPECT_TRUE(f.ok) << f.error;
  return f.samples;
}

std::size_t at(double seconds) { return std::size_t(std::lround(seconds * kRate)); }
double hz_of(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
int midi_of(const snd::Entry& e) { return std::get<snd::NoteSpec>(e.recipe).midi; }

std::vector<const snd::Entry*> family_notes(const std::string& prefix) {
  std::vector<const snd::Entry*> v;
  for (const auto& e : snd::catalogue())
    if (e.pitched() && e.name.rfind(prefix, 0) == 0) v.push_back(&e);
  return v;
}

// ---- Starts and ends ----

TEST(SoundEdges, EverySoundButTheLoopsStartsFromSilence) {
  // No step over 0.01 in its first millisecond, the first from silence.
  for (const auto& e : snd::catalogue()) {
    if (e.loops()) continue;
    const Samples s = load(e.name);
    double prev = 0, step = 0;
    for (std::size_t i = 0; i < std::min(s.size(), at(0.001)); ++i) {
      step = std::max(step, std::fabs(double(s[i]) - prev));
      prev = s[i];
    }
    EXPECT_LE(step, 0.01) << e.name << " starts with a jump";
  }
}

TEST(SoundEdges, EverySoundButTheLoopsEndsInSilenceOrFadesOut) {
  // Its last 5 ms at least 60 dB under its peak, or its last 50 ms all at least 40 dB under it
  // and falling to silence (its last millisecond 60 dB under): rung out, not cut.
  for (const auto& e : snd::catalogue()) {
    if (e.loops()) continue;
    const Samples s = load(e.name);
    const double top = listen::largest(s);
    const double last5 = listen::dbfs(listen::largest(s, s.size() - at(0.005))) - listen::dbfs(top);
    const double last50 = listen::dbfs(listen::largest(s, s.size() - at(0.05))) - listen::dbfs(top);
    const double last1 = listen::dbfs(listen::largest(s, s.size() - at(0.001))) - listen::dbfs(top);
    const bool rung_out = last5 <= -60;
    const bool faded = last50 <= -40 && last1 <= -60;
    EXPECT_TRUE(rung_out || faded) << e.name << " is cut: its last 5 ms " << last5 << " dB, its last 50 ms "
                                   << last50 << " dB under its peak";
  }
}

// ---- The darbuka ----

// The power-weighted centroid and the share of the power above 3 kHz around a stroke at `at`:
// one Hann window of 4096 samples (93 ms) from 1024 before it, so that the stroke's first
// milliseconds count half and its ring in full.
struct Brightness {
  double centroid_hz = 0;
  double share_above_3k = 0;
};
Brightness brightness(const Samples& s, std::size_t at) {
  constexpr std::size_t kWindow = 4096, kBefore = 1024;
  Samples part(kWindow, 0.0f);
  for (std::size_t i = 0; i < kWindow; ++i)
    if (at + i >= kBefore && at + i - kBefore < s.size()) part[i] = s[at + i - kBefore];
  const listen::Spectrum sp = listen::mean_spectrum(part, kRate, 0, kWindow, kRate / 2.0);
  double all = 0, high = 0, weighted = 0;
  for (std::size_t i = 1; i < sp.magnitude.size(); ++i) {
    const double hz = double(i) * sp.bin_hz, power = sp.magnitude[i] * sp.magnitude[i];
    all += power;
    weighted += power * hz;
    if (hz >= 3000) high += power;
  }
  return {all > 0 ? weighted / all : 0, all > 0 ? high / all : 0};
}

// Seconds from the peak of the envelope until it lies 20 dB under it for good.
double down_20db(const Samples& s) {
  const listen::Envelope env = listen::envelope(s, kRate);
  std::size_t last = env.peak_index;
  for (std::size_t i = env.peak_index; i < env.db.size(); ++i)
    if (env.db[i] > env.peak_db - 20) last = i;
  return double(last + 1 - env.peak_index) * 0.005;
}

struct StrokeCase {
  char role;
  snd::Voicing voicing;
  int velocity;
};

TEST(Darbuka, TekAndKaAreBrightRingingRimStrokesAndDumAShortBoom) {
  // Every darbuka, at the velocities the loops and accents strike (ghost, hit, accent, rolls).
  std::vector<StrokeCase> cases;
  for (char role : {'T', 'K', 'D'})
    for (snd::Voicing v : {snd::Voicing::Large, snd::Voicing::Small, snd::Voicing::Copper})
      for (int velocity : {43, 60, 88, 105, 127}) cases.push_back({role, v, velocity});
  for (const StrokeCase& c : cases) {
    const Samples s = audio::percussion_stroke(c.role, c.voicing, c.velocity, 1, kRate);
    const std::string what = std::string(1, c.role) + " of darbuka " + std::to_string(int(c.voicing)) + " at " +
                             std::to_string(c.velocity);
    if (c.role == 'D') {
      EXPECT_LE(down_20db(s), 0.3) << what;
      continue;
    }
    const Brightness b = brightness(s, 0);
    EXPECT_GE(b.centroid_hz, 2000) << what;
    EXPECT_GE(b.share_above_3k, 0.15) << what;
    EXPECT_LE(down_20db(s), 0.15) << what;
  }
}

TEST(Darbuka, TheAccentsSoundTheirTeksBright) {
  // Around the first tek or ka of each darbuka accent: the small darbuka's tek-tek-düm, the
  // düm-tek's tek (over the düm's tail), the copper roll's first ka.
  struct Stroke {
    const char* sound;
    double at;
  };
  for (const Stroke& k : {Stroke{"vurgu_228", 0}, Stroke{"vurgu_214", 0.2}, Stroke{"vurgu_223", 0}}) {
    const Samples s = load(k.sound);
    const Brightness b = brightness(s, listen::onset(s) + at(k.at));
    EXPECT_GE(b.centroid_hz, 2000) << k.sound;
    EXPECT_GE(b.share_above_3k, 0.15) << k.sound;
  }
}

// ---- Partials ----

// The level in dB of the strongest bin within 3 % of `hz` in a spectrum.
double level_near(const listen::Spectrum& sp, double hz) {
  double best = 0;
  for (std::size_t i = std::size_t(hz * 0.97 / sp.bin_hz); i <= std::size_t(hz * 1.03 / sp.bin_hz); ++i)
    if (i < sp.magnitude.size()) best = std::max(best, sp.magnitude[i]);
  return 20 * std::log10(std::max(best, 1e-12));
}

TEST(Partials, TheRoundKanunIsAPluckedStringNotAPureTone) {
  for (const snd::Entry* e : family_notes("kan_")) {
    const Samples s = load(e->name);
    const std::size_t start = listen::onset(s);
    const listen::Spectrum sp = listen::mean_spectrum(s, kRate, start + at(0.05), start + at(0.65), 12000);
    const double f = hz_of(midi_of(*e)), first = level_near(sp, f);
    for (int k = 2; k <= 4; ++k) EXPECT_GE(level_near(sp, k * f), first - 20) << e->name << ": partial " << k;
  }
}

TEST(Partials, TheDavulSoundsItsNoteFrom120msOn) {
  // Over 0.2 s windows every 0.1 s from 120 ms until it lies 40 dB under its peak: the strongest
  // peak of its spectrum is its note, and the note within 10 cents.
  for (const snd::Entry* e : family_notes("dav_")) {
    const Samples s = load(e->name);
    const std::size_t start = listen::onset(s);
    const listen::Envelope env = listen::envelope(s, kRate);
    const double f = hz_of(midi_of(*e));
    for (double t = 0.12; t + 0.2 <= 2.0 && env.at(t + 0.2) > env.peak_db - 40; t += 0.1) {
      const std::size_t from = start + at(t), to = start + at(t + 0.2);
      Samples part(s.begin() + std::ptrdiff_t(from), s.begin() + std::ptrdiff_t(to));
      part.resize(4096, 0.0f);
      const listen::Spectrum sp = listen::mean_spectrum(part, kRate, 0, part.size(), 8000);
      std::size_t strongest = 1;
      for (std::size_t i = std::size_t(80 / sp.bin_hz); i < sp.magnitude.size(); ++i)
        if (sp.magnitude[i] > sp.magnitude[strongest]) strongest = i;
      EXPECT_NEAR(double(strongest) * sp.bin_hz / f, 1.0, 0.03)
          << e->name << " at " << t << " s: strongest at " << double(strongest) * sp.bin_hz << " Hz";
      const listen::Partials p = listen::partials_pitch(s, kRate, from, to, f, 1);
      ASSERT_FALSE(p.fundamental_hz.empty()) << e->name << " at " << t << " s";
      EXPECT_LE(std::fabs(listen::cents(p.fundamental_hz.front(), f)), 10) << e->name << " at " << t << " s";
    }
  }
}

// ---- Held notes keep their pitch ----

TEST(HeldNotes, EveryStretchOfTheHeldPartIsInTune) {
  // Through the whole held part, every 0.4 s stretch (one every 0.1 s): the median of its pitch
  // track within 10 cents of the note.
  for (const auto& f : heard_families()) {
    const snd::Entry& low_do = snd::catalogue()[std::size_t(sound_number(f.low_do))];
    for (const auto& e : snd::catalogue()) {
      if (!e.pitched() || e.family != low_do.family) continue;
      const snd::Instrument& in = *std::get<snd::NoteSpec>(e.recipe).instrument;
      if (in.articulation != snd::Articulation::Sustain) continue;
      const Samples s = load(e.name);
      const std::size_t start = listen::onset(s);
      const Steady steady = steady_part(in);
      const double target = hz_of(midi_of(e));
      // One track of 40 ms windows every 20 ms through the held part; each stretch its 20 windows.
      const listen::PitchTrack track = listen::pitch_track(s, kRate, start + at(steady.from), start + at(steady.to));
      const std::size_t per_stretch = 20, per_step = 5;
      for (std::size_t w = 0; w + per_stretch <= track.hz.size(); w += per_step) {
        listen::PitchTrack stretch;
        stretch.hop_seconds = track.hop_seconds;
        stretch.hz.assign(track.hz.begin() + std::ptrdiff_t(w), track.hz.begin() + std::ptrdiff_t(w + per_stretch));
        const double median = listen::summarise(stretch, target).median_cents;
        const double from = steady.from + double(w) * track.hop_seconds;
        EXPECT_LE(std::fabs(median), 10)
            << e.name << ": " << median << " cents over the 0.4 s from " << from << " s";
      }
    }
  }
}

// ---- Two buttons of one name ----

TEST(SecondFamilies, TwoFamiliesOfOneNameAreTwoRecordings) {
  // The second ud, zurna, mandolin and saz a player can pick: each note's waveform apart from the
  // first family's on the same note.
  const std::pair<const char*, const char*> pairs[] = {{"udk_", "xo_"}, {"zur_", "aa_"}, {"mac_", "g_"}, {"ss_", "lens_"}};
  constexpr std::size_t kCount = kRate / 2;
  for (const auto& [first, second] : pairs)
    for (const snd::Entry* a : family_notes(first))
      for (const snd::Entry* b : family_notes(second)) {
        if (midi_of(*a) != midi_of(*b)) continue;
        const double corr = listen::waveform_correlation(listen::waveform(load(a->name), kCount),
                                                         listen::waveform(load(b->name), kCount), at(0.005));
        EXPECT_LT(corr, 0.9) << a->name << " and " << b->name;
      }
}

}  // namespace
}  // namespace dk::test
