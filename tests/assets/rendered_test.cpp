// The rendered sound files, read from DOKUN_ASSET_DIR (the sanitizer build reads the files the
// main build rendered): in tune, loud alike, starting at once, below clipping, looping cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "assets/gen/audio_analysis.h"
#include "assets/gen/audio_file.h"
#include "assets/gen/sound_render.h"
#include "assets/sound_catalogue.h"
#include "assets/sounds.h"

#ifndef DOKUN_ASSET_DIR
#error "the build gives DOKUN_ASSET_DIR"
#endif

namespace dk::test {
namespace {

using audio::Signal;

const std::string kAssets = DOKUN_ASSET_DIR;

Signal load(const snd::Entry& e) {
  const audio::Decoded d = audio::read_sound(sound_file(kAssets, e.name));
  EXPECT_TRUE(d.ok) << d.error << " (render the sounds first: build with DOKUN_RENDER_ASSETS=ON)";
  return d.samples;
}

std::vector<std::string> note_families() {
  std::vector<std::string> v;
  for (const auto& e : snd::catalogue())
    if (e.pitched() && std::find(v.begin(), v.end(), e.family) == v.end()) v.push_back(e.family);
  return v;
}

std::vector<const snd::Entry*> members(const std::string& family) {
  std::vector<const snd::Entry*> v;
  for (const auto& e : snd::catalogue())
    if (e.pitched() && e.family == family) v.push_back(&e);
  return v;
}

double loudness_db(const Signal& s) {
  return audio::to_db(audio::rms(s, 0, std::size_t(snd::kLoudnessSeconds * snd::kRate)));
}

TEST(RenderedSounds, ListIsTheCatalogueInOrder) {
  std::ifstream list(kAssets + "/sounds.txt");
  ASSERT_TRUE(list) << "no " << kAssets << "/sounds.txt";
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);) names.push_back(line);
  EXPECT_EQ(names, sound_names());
}

TEST(RenderedSounds, EveryFileIsMono44kOfItsCatalogueLength) {
  for (const auto& e : snd::catalogue()) {
    const audio::Decoded d = audio::read_sound(sound_file(kAssets, e.name));
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.rate, snd::kRate) << e.name;
    EXPECT_EQ(d.channels, 1) << e.name;
    EXPECT_EQ(d.samples.size(), e.samples) << e.name;
  }
}

TEST(RenderedSounds, EverySoundPeaksBelowMinus1dBFS) {
  for (const auto& e : snd::catalogue()) {
    const Signal s = load(e);
    EXPECT_LT(audio::to_db(audio::peak(s)), -1.0) << e.name;
    EXPECT_GT(audio::to_db(audio::peak(s)), -20.0) << e.name << " is nearly silent";
  }
}

TEST(RenderedSounds, EverySoundButTheLoopsStartsWithin5ms) {
  const std::size_t limit = std::size_t(0.005 * snd::kRate);
  for (const auto& e : snd::catalogue()) {
    if (e.loops()) continue;
    const Signal s = load(e);
    EXPECT_LE(audio::first_above(s, audio::from_db(-40)), limit) << e.name;
  }
}

TEST(RenderedSounds, NoteFamiliesAreWithin3dBOfEachOther) {
  std::map<std::string, double> family_db;
  for (const auto& family : note_families()) {
    double sum = 0;
    const auto notes = members(family);
    for (const snd::Entry* e : notes) sum += loudness_db(load(*e));
    family_db[family] = sum / double(notes.size());
  }
  const auto [lo, hi] = std::minmax_element(family_db.begin(), family_db.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_LE(hi->second - lo->second, 3.0) << "loudest " << hi->first << " " << hi->second << " dB, quietest "
                                          << lo->first << " " << lo->second << " dB";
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

class RenderedFamily : public ::testing::TestWithParam<std::string> {};

TEST_P(RenderedFamily, NotesAreInTune) {
  for (const snd::Entry* e : members(GetParam())) {
    const Signal s = load(*e);
    const snd::Range r = snd::steady_range(*e);
    const audio::Pitch p = audio::estimate_pitch(s, snd::kRate, r.begin, r.end);
    const double target = audio::midi_hz(std::get<snd::NoteSpec>(e->recipe).midi);
    ASSERT_GT(p.hz, 0) << e->name << " has no pitch";
    EXPECT_LT(std::fabs(audio::cents(p.period_hz, target)), 100) << e->name << " is in another octave";
    EXPECT_LE(std::fabs(audio::cents(p.hz, target)), 10) << e->name << ": " << p.hz << " Hz for " << target;
  }
}

TEST_P(RenderedFamily, NotesRingWithTheirInstrumentsDecay) {
  for (const snd::Entry* e : members(GetParam())) {
    const Signal s = load(*e);
    const auto& in = *std::get<snd::NoteSpec>(e->recipe).instrument;
    const double start = loudness_db(s);
    auto level = [&](double from, double to) {
      return audio::to_db(audio::rms(s, std::size_t(from * snd::kRate), std::size_t((to - from) * snd::kRate)));
    };
    const double end = level(e->seconds() - 0.3, e->seconds());
    EXPECT_LT(end, start - 12) << e->name << " does not die away or release";
    if (in.articulation == snd::Articulation::Sustain) {
      // Held: still sounding strongly just before the key is let go.
      EXPECT_GT(level(in.hold - 0.3, in.hold), start - 8) << e->name << " is not held";
    }
  }
}

std::string param_name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Families, RenderedFamily, ::testing::ValuesIn(note_families()), param_name);

}  // namespace
}  // namespace dk::test
