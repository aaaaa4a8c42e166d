// The rendered sound files, read from DOKUN_ASSET_DIR (the sanitizer build reads the files the
// main build rendered), measured as a listener hears them (tests/assets/listening.h, which shares
// nothing with the generator): in tune, loud alike, speaking at once, apart from each other,
// below clipping, looping cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "tests/assets/heard_instruments.h"
#include "tests/assets/listening.h"

#ifndef DOKUN_ASSET_DIR
#error "the build gives DOKUN_ASSET_DIR"
#endif

namespace dk::test {
namespace {

using Signal = listen::Samples;

const std::string kAssets = DOKUN_ASSET_DIR;

Signal load(const snd::Entry& e) {
  const listen::SoundFile d = listen::read_file(sound_file(kAssets, e.name));
  EXPECT_TRUE(d.ok) << d.error << " (render the sounds first: build with DOKUN_RENDER_ASSETS=ON)";
  return d.samples;
}

// The note families and what each is heard as (the test's own table).
struct Family {
  std::string id;
  const HeardInstrument* heard;
  HowSpread spread;
  std::vector<const snd::Entry*> notes;
};

const std::vector<Family>& families() {
  static const std::vector<Family> v = [] {
    std::vector<Family> out;
    for (const auto& f : heard_families()) {
      const snd::Entry& low_do = snd::catalogue()[std::size_t(sound_number(f.low_do))];
      Family fam{low_do.family, &heard(f.instrument), how_spread(f), {}};
      for (const auto& e : snd::catalogue())
        if (e.pitched() && e.family == low_do.family) fam.notes.push_back(&e);
      out.push_back(std::move(fam));
    }
    return out;
  }();
  return v;
}

bool is_bass(const Family& f) { return f.heard->name == "Bas"; }
bool is_test_tone(const Family& f) { return f.heard->name == "Test"; }
bool held_long(const Family& f) {
  return !is_test_tone(f) && (f.heard->played == Played::Blown || f.heard->played == Played::Bowed);
}

int midi_of(const snd::Entry& e) { return std::get<snd::NoteSpec>(e.recipe).midi; }
double midi_hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Loudness of every note, measured once.
const std::map<std::string, double>& note_loudness() {
  static const std::map<std::string, double> v = [] {
    std::map<std::string, double> out;
    for (const auto& f : families())
      for (const snd::Entry* e : f.notes) out[e->name] = listen::loudest_400ms(load(*e), snd::kRate);
    return out;
  }();
  return v;
}

double family_loudness(const Family& f) {
  double sum = 0;
  for (const snd::Entry* e : f.notes) sum += note_loudness().at(e->name);
  return sum / double(f.notes.size());
}

const Family& family_of(const std::string& sound) {
  const std::string& id = snd::catalogue()[std::size_t(sound_number(sound))].family;
  for (const auto& f : families())
    if (f.id == id) return f;
  throw std::out_of_range(sound);
}

TEST(RenderedSounds, ListIsTheCatalogueInOrderWithEachLength) {
  std::ifstream list(kAssets + "/sounds.txt");
  ASSERT_TRUE(list) << "no " << kAssets << "/sounds.txt";
  std::vector<std::string> names;
  std::size_t i = 0;
  for (std::string line; std::getline(list, line); ++i) {
    std::istringstream words(line);
    std::string name, seconds, more;
    words >> name >> seconds >> more;
    names.push_back(name);
    EXPECT_TRUE(more.empty()) << line;
    // The length in seconds, exactly the catalogue's samples at its rate.
    if (i < snd::catalogue().size()) {
      EXPECT_EQ(std::strtod(seconds.c_str(), nullptr), double(snd::catalogue()[i].samples) / snd::kRate) << line;
    }
  }
  EXPECT_EQ(names, sound_names());
}

TEST(RenderedSounds, EveryFileIsMono44kOfItsCatalogueLength) {
  for (const auto& e : snd::catalogue()) {
    const listen::SoundFile d = listen::read_file(sound_file(kAssets, e.name));
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.rate, snd::kRate) << e.name;
    EXPECT_EQ(d.channels, 1) << e.name;
    EXPECT_EQ(d.samples.size(), e.samples) << e.name;
  }
}

TEST(RenderedSounds, EverySoundPeaksBelowMinus1dBFS) {
  for (const auto& e : snd::catalogue()) {
    const Signal s = load(e);
    EXPECT_LT(listen::dbfs(listen::largest(s)), -1.0) << e.name;
    EXPECT_GT(listen::dbfs(listen::largest(s)), -20.0) << e.name << " is nearly silent";
  }
}

TEST(RenderedSounds, EverySoundButTheLoopsStartsWithin5ms) {
  const std::size_t limit = std::size_t(0.005 * snd::kRate);
  for (const auto& e : snd::catalogue()) {
    if (e.loops()) continue;
    const Signal s = load(e);
    EXPECT_LE(listen::first_reaching(s, 0.01), limit) << e.name;
  }
}

TEST(RenderedSounds, NoteFamiliesAreWithin3dBOfEachOtherByTheirLoudest400ms) {
  std::string loudest, quietest;
  double hi = -1e9, lo = 1e9;
  for (const auto& f : families()) {
    if (is_bass(f)) continue;
    const double db = family_loudness(f);
    if (db > hi) hi = db, loudest = f.id;
    if (db < lo) lo = db, quietest = f.id;
  }
  EXPECT_LE(hi - lo, 3.0) << "loudest " << loudest << " " << hi << " LUFS, quietest " << quietest << " " << lo;
}

TEST(RenderedSounds, TheBassLies6dBUnderTheNotesItPlaysUnder) {
  // The melodic families of the eleven numbers the bass table answers.
  const char* over[] = {"e_do", "sazk_do", "pi_do", "ta_do", "aa_do", "ab_do", "lens_do", "d_do", "ss_do", "elz_do", "xo_do"};
  for (const char* bass : {"basdo1", "basmi2", "basfa3", "basla4", "basince_do5"})
    for (const char* melody : over) {
      const double under = family_loudness(family_of(melody)) - note_loudness().at(bass);
      EXPECT_NEAR(under, 6.0, 2.0) << bass << " under " << melody;
    }
}

TEST(RenderedSounds, TheClickIsAtLeast12dBUnderAnyNote) {
  const double click = listen::loudest_400ms(load(snd::catalogue()[std::size_t(sound_number("dugme_ses"))]), snd::kRate);
  for (const auto& [name, db] : note_loudness()) EXPECT_LE(click, db - 12) << "the click against " << name;
}

TEST(RenderedSounds, LoopsAreWholeBarsAndLoopWithoutAJump) {
  for (const auto& e : snd::catalogue()) {
    if (!e.loops()) continue;
    const auto& l = std::get<snd::LoopSpec>(e.recipe);
    const Signal s = load(e);
    ASSERT_GT(s.size(), 2u) << e.name;
    EXPECT_EQ(s.size() % snd::bar_samples(l), 0u) << e.name;
    EXPECT_EQ(s.size() / snd::bar_samples(l), std::size_t(l.bars)) << e.name;
    double inside = 0;
    for (std::size_t i = 1; i < s.size(); ++i) inside = std::max(inside, double(std::fabs(s[i] - s[i - 1])));
    EXPECT_LE(std::fabs(s.back() - s.front()), inside) << e.name;
  }
}

class RenderedFamily : public ::testing::TestWithParam<std::string> {
 protected:
  const Family& family() const {
    for (const auto& f : families())
      if (f.id == GetParam()) return f;
    throw std::out_of_range(GetParam());
  }
};

// In tune by the median of partials 1 to 5 and by the period, where the partials agree over the
// tuning range; where they spread, by the measure that hears the instrument's pitch: the median
// of a short-window pitch track through the steady part for a pitch that moves (one long window
// blurs a vibrato, a chorus or beating reeds, and hears a restruck note as a comb of its
// strokes), the fundamental of a stiff string's fit, a drum's principal mode. Every note but a
// drum's is in its octave by its period.
TEST_P(RenderedFamily, NotesAreInTune) {
  const Family& f = family();
  for (const snd::Entry* e : f.notes) {
    const Signal s = load(*e);
    const std::size_t start = listen::onset(s);
    auto after = [&](double seconds) { return start + std::size_t(seconds * snd::kRate); };
    const double target = midi_hz(midi_of(*e));
    const listen::Partials partials = listen::partials_pitch(s, snd::kRate, after(0.15), after(0.65), target);
    ASSERT_GT(partials.median_hz, 0) << e->name << " has no partials";
    const listen::Periodicity period = listen::autocorrelation_pitch(s, snd::kRate, after(0.15), after(0.65));
    ASSERT_GT(period.hz, 0) << e->name << " has no period";
    const Spread spread = partials.spread_cents > 12 ? f.spread.spread : Spread::None;
    if (spread != Spread::Drum) {
      EXPECT_LT(std::fabs(listen::cents(period.hz, target)), 100) << e->name << " sounds in another octave: " << period.hz << " Hz";
    }
    switch (spread) {
      case Spread::None:
        EXPECT_LE(partials.spread_cents, 12) << e->name << ": its partials spread, and " << f.heard->name << "'s must agree";
        EXPECT_LE(std::fabs(listen::cents(partials.median_hz, target)), 10) << e->name << " by its partials";
        EXPECT_LE(std::fabs(listen::cents(period.hz, target)), 10) << e->name << " by its period: " << period.hz << " Hz for " << target;
        break;
      case Spread::Swings: {
        const Steady steady = steady_part(*std::get<snd::NoteSpec>(e->recipe).instrument);
        const listen::TrackSummary track =
            listen::summarise(listen::pitch_track(s, snd::kRate, after(steady.from), after(steady.to)), target);
        EXPECT_GE(track.found, 0.8) << e->name << ": its track finds a period in too few windows";
        EXPECT_LE(std::fabs(track.median_cents), 10) << e->name << " by its pitch track, " << track.depth_cents
                                                     << " cents deep (" << f.spread.why << ")";
        break;
      }
      case Spread::Stiff: {
        const listen::StiffString stiff = listen::stiff_string(s, snd::kRate, after(0.15), after(0.65), target);
        EXPECT_LE(stiff.misfit_cents, 5) << e->name << "'s partials are not a stiff string's (B " << stiff.inharmonicity << ")";
        EXPECT_LE(std::fabs(listen::cents(stiff.fundamental_hz, target)), 10)
            << e->name << " by its fundamental (" << f.spread.why << ")";
        break;
      }
      case Spread::Drum:
        // Its principal mode: the peak at the note's place, partial 1 of the partials found.
        ASSERT_EQ(partials.number.front(), 1) << e->name << " has no principal mode";
        EXPECT_LE(std::fabs(listen::cents(partials.fundamental_hz.front(), target)), 10)
            << e->name << " by its principal mode (" << f.spread.why << ")";
        break;
    }
  }
}

TEST_P(RenderedFamily, NotesSpeakAtOnce) {
  const Family& f = family();
  const bool slow = f.heard->played == Played::Blown || f.heard->played == Played::Bowed;
  const double within = slow ? 0.08 : 0.02;
  for (const snd::Entry* e : f.notes) {
    const listen::Envelope env = listen::envelope(load(*e), snd::kRate);
    EXPECT_GE(env.at(within), env.peak_db - 3) << e->name << " at " << within * 1000 << " ms; 90 % after "
                                               << listen::attack_seconds(env) * 1000 << " ms";
  }
}

TEST_P(RenderedFamily, BlownAndBowedNotesSound3sThenEnd) {
  const Family& f = family();
  for (const snd::Entry* e : f.notes) {
    const listen::Envelope env = listen::envelope(load(*e), snd::kRate);
    const double end = env.db.empty() ? -200 : env.db.back();
    EXPECT_LT(end, env.peak_db - 20) << e->name << " does not die away or end";
    if (!held_long(f)) continue;
    // Over 100 ms at a time (a chorus or a bow beats faster than that), it stays within
    // 15 dB of its peak until 3 s after its onset.
    for (double t = 0.1; t <= 2.95; t += 0.1) {
      double power = 0;
      for (double u = t - 0.05; u < t + 0.05; u += 0.005) power += std::pow(10.0, env.at(u) / 10) / 20;
      EXPECT_GT(10 * std::log10(power), env.peak_db - 15) << e->name << " falls away at " << t << " s";
    }
  }
}

std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

std::vector<std::string> family_ids() {
  std::vector<std::string> v;
  for (const auto& f : families()) v.push_back(f.id);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Families, RenderedFamily, ::testing::ValuesIn(family_ids()), param_name);

// Families of different instruments, on the same note: neither one waveform nor one spectrum.
TEST(RenderedSounds, FamiliesOfDifferentInstrumentsSoundApart) {
  constexpr std::size_t kCount = snd::kRate / 2;
  for (int midi : {60, 69}) {
    struct Heard {
      const Family* family;
      listen::Waveform wave;
      listen::Spectrum spectrum;
    };
    std::vector<Heard> notes;
    for (const auto& f : families()) {
      if (is_bass(f) || is_test_tone(f)) continue;
      for (const snd::Entry* e : f.notes)
        if (midi_of(*e) == midi) {
          const Signal s = load(*e);
          notes.push_back({&f, listen::waveform(s, kCount), listen::mean_spectrum(s, snd::kRate, 0, snd::kRate)});
          break;
        }
    }
    for (std::size_t a = 0; a < notes.size(); ++a)
      for (std::size_t b = a + 1; b < notes.size(); ++b) {
        if (notes[a].family->heard == notes[b].family->heard) continue;
        const double corr = listen::waveform_correlation(notes[a].wave, notes[b].wave, std::size_t(0.005 * snd::kRate));
        const double cosine = listen::spectral_cosine(notes[a].spectrum, notes[b].spectrum);
        const std::string pair = notes[a].family->id + " and " + notes[b].family->id + " on MIDI " + std::to_string(midi);
        EXPECT_LT(corr, 0.9) << pair;
        EXPECT_LT(cosine, 0.95) << pair;
      }
  }
}

}  // namespace
}  // namespace dk::test
