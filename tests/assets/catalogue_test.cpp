// The sound catalogue as data: names, numbers, and how the sounds are made.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "assets/sound_catalogue.h"
#include "assets/sounds.h"
#include "tests/assets/needed_sounds.h"

namespace dk::test {
namespace {

// Looks a sound up by name for the tests below. An unknown name throws here, so a misspelt name
// fails its test instead of turning -1 into a huge index. The reference points into the catalogue
// itself; nothing is copied.
const snd::Entry& entry(const std::string& name) {
  const int n = sound_number(name);
  if (n < 0) throw std::out_of_range("no sound " + name);
  return snd::catalogue()[std::size_t(n)];
}

TEST(SoundCatalogue, NamesAreUnique) {
  std::set<std::string> seen;
  // insert().second is false when the name is already in the set, so each repeat is reported and
  // the loop goes on to find the rest.
  for (const auto& e : snd::catalogue()) EXPECT_TRUE(seen.insert(e.name).second) << e.name << " twice";
  // Also ties sound_count() to the catalogue: with unique names, the two differ only if the count
  // is wrong.
  EXPECT_EQ(int(seen.size()), sound_count());
}

// A sound's number is its index in the catalogue, so adding or removing an entry ahead of these
// four shifts them and fails here.
TEST(SoundCatalogue, TestKeySoundsAreNumbers30To33) {
  EXPECT_EQ(sound_name(30), "sdo");
  EXPECT_EQ(sound_name(31), "sre");
  EXPECT_EQ(sound_name(32), "smi");
  EXPECT_EQ(sound_name(33), "sfa");
}

TEST(SoundCatalogue, NumberedAccentsSitAtTheirNumbersAndDiffer) {
  std::set<std::string> recipes;
  for (int n : kNumberedAccents) {
    // Must stop the test, not just report, because the next line indexes with n.
    ASSERT_LT(n, sound_count());
    const snd::Entry& e = snd::catalogue()[std::size_t(n)];
    EXPECT_EQ(e.name, "vurgu_" + std::to_string(n));
    EXPECT_TRUE(e.kind() == snd::Kind::Hits || e.kind() == snd::Kind::Speech) << e.name;
    EXPECT_LE(e.seconds(), 2.5) << e.name << " is no short hit";
    // Each is a sound of its own: no two have the same strokes or words.
    std::string key;
    // The key holds the kit and each stroke's key, role and time, and nothing else, so accents
    // that differ only in some other field count as repeats. A stroke of key 38 without a role in
    // kit 2 starts "kit2:38-@"; the dash stands in for a zero role, which would otherwise put a
    // null character in the string.
    if (const auto* h = std::get_if<snd::HitsSpec>(&e.recipe)) {
      key = "kit" + std::to_string(h->kit);
      for (const auto& hit : h->hits)
        key += ":" + std::to_string(hit.key) + std::string(1, hit.role ? hit.role : '-') + "@" + std::to_string(hit.time);
    } else {
      // std::get throws if the recipe is neither hits nor speech, as the kind check above only
      // reports and carries on.
      key = std::get<snd::SpeechSpec>(e.recipe).text;
    }
    EXPECT_TRUE(recipes.insert(key).second) << e.name << " repeats another accent";
  }
}

TEST(SoundCatalogue, LookupsAnswerAndRefuse) {
  for (int n = 0; n < sound_count(); ++n) {
    // Number to name and back must return the same number, which two entries of one name could not
    // both do.
    EXPECT_EQ(sound_number(sound_name(n)), n);
    EXPECT_GT(sound_length(sound_name(n)), 0);
  }
  EXPECT_EQ(sound_number("no_such_sound"), -1);
  EXPECT_LT(sound_length("no_such_sound"), 0);
  EXPECT_FALSE(sound_loops("no_such_sound"));
  // The two directions refuse differently: an unknown name gives -1, while a number outside 0 to
  // sound_count() - 1 throws.
  EXPECT_THROW(sound_name(-1), std::out_of_range);
  EXPECT_THROW(sound_name(sound_count()), std::out_of_range);
  EXPECT_EQ(sound_names().size(), std::size_t(sound_count()));
  EXPECT_EQ(sound_file("/a", "sdo"), "/a/sounds/sdo.ogg");
  // The cast keeps the fraction: 66150 samples at 44100 a second are 1.5 s, where whole-number
  // division would give 1.
  EXPECT_NEAR(sound_length("basdo1"), double(entry("basdo1").samples) / snd::kRate, 1e-12);
}

TEST(SoundCatalogue, HasEveryNoteTheObjectsPlayOnItsNote) {
  for (const auto& n : needed_notes()) {
    const int k = sound_number(n.name);
    // Both ASSERTs in this loop guard what follows: this one the index, the next one the std::get
    // of a NoteSpec.
    ASSERT_GE(k, 0) << n.name << " is missing";
    const snd::Entry& e = snd::catalogue()[std::size_t(k)];
    ASSERT_EQ(e.kind(), snd::Kind::Note) << n.name;
    EXPECT_EQ(std::get<snd::NoteSpec>(e.recipe).midi, n.midi) << n.name;
    EXPECT_FALSE(e.loops()) << n.name;
  }
}

TEST(SoundCatalogue, HasEveryOtherSoundTheObjectsPlay) {
  for (const auto& name : needed_other_sounds()) EXPECT_GE(sound_number(name), 0) << name << " is missing";
  EXPECT_TRUE(sound_loops("uzun"));
  EXPECT_EQ(entry("sarki").kind(), snd::Kind::Melody);
  EXPECT_EQ(entry("dav_i_fa").kind(), snd::Kind::Note);  // an accent and a note: one asset
}

TEST(SoundCatalogue, HasEveryRhythmLoopAndVariation) {
  for (const auto& bank : kBankSlots)
    for (const auto& slot : bank) {
      // A missing loop stops the test here, since sound_loops() answers false for an unknown name
      // and would report the wrong cause.
      ASSERT_GE(sound_number(slot.loop), 0) << slot.loop << " is missing";
      EXPECT_TRUE(sound_loops(slot.loop)) << slot.loop;
    }
  for (const auto& family : kVariations)
    for (const char* v : family) {
      ASSERT_GE(sound_number(v), 0) << v << " is missing";
      EXPECT_TRUE(sound_loops(v)) << v;
    }
}

// The reverse of the tests above: gathers every name they ask for, then looks for catalogue
// entries outside that set. A loop used by several slots enters the set once.
TEST(SoundCatalogue, NamesNoSoundThatNoObjectPlays) {
  std::set<std::string> needed;
  for (const auto& n : needed_notes()) needed.insert(n.name);
  for (const auto& s : needed_other_sounds()) needed.insert(s);
  for (const auto& bank : kBankSlots)
    for (const auto& slot : bank) needed.insert(slot.loop);
  for (const auto& family : kVariations)
    for (const char* v : family) needed.insert(v);
  for (int n : kNumberedAccents) needed.insert(sound_name(n));
  for (const auto& e : snd::catalogue()) EXPECT_TRUE(needed.count(e.name)) << e.name << " is used by no object";
  // With every entry known to be needed and names unique, equal sizes make the two sets equal. A
  // needed sound the catalogue lacks would make this set the larger.
  EXPECT_EQ(needed.size(), snd::catalogue().size());
}

TEST(SoundCatalogue, EveryNoteFamilyHasAnInstrumentOfItsOwn) {
  std::map<std::string, const snd::Instrument*> by_family;
  for (const auto& e : snd::catalogue()) {
    if (e.kind() != snd::Kind::Note) continue;
    const snd::Instrument* in = std::get<snd::NoteSpec>(e.recipe).instrument;
    ASSERT_NE(in, nullptr) << e.name;
    EXPECT_EQ(e.family, in->id) << e.name;
    // Adding 0.5 before the cast rounds to the nearest sample: 1.00001 s at 44100 is 44100.441,
    // which becomes 44100.
    EXPECT_EQ(e.samples, std::size_t(in->length * snd::kRate + 0.5)) << e.name;
    // The first note of a family sets its instrument. For later notes emplace changes nothing and
    // returns that first one, so the comparison is by address: an equal copy of the instrument
    // would fail.
    const auto [it, fresh] = by_family.emplace(e.family, in);
    EXPECT_EQ(it->second, in) << e.name << " plays another instrument than its family";
  }
  // No two families play one preset the same way: a shared preset is voiced apart.
  std::set<std::tuple<int, int, int, std::string>> presets;
  for (const auto& [family, in] : by_family) {
    std::string voicing;
    // Tone points and articulation make up the voicing. Families on the same font, bank and
    // program must differ in one of these; a different hold or length alone does not set them
    // apart.
    for (const auto& t : in->tone) voicing += std::to_string(t.hz) + "/" + std::to_string(t.db) + " ";
    voicing += std::to_string(int(in->articulation));
    EXPECT_TRUE(presets.insert({int(in->font), in->bank, in->program, voicing}).second) << family << " shares its preset";
  }
  // Blown and bowed notes are held 3 s, plucked and struck ones ring out.
  for (const auto& [family, in] : by_family)
    if (in->articulation == snd::Articulation::Sustain && family != "test_tone") {
      EXPECT_GE(in->hold, 3.0) << family;
      EXPECT_GT(in->length, in->hold) << family << " is cut before its release";
    }
}

TEST(SoundCatalogue, LoopsLastWholeBars) {
  for (const auto& e : snd::catalogue()) {
    if (!e.loops()) continue;
    const auto& l = std::get<snd::LoopSpec>(e.recipe);
    ASSERT_NE(l.groove, nullptr);
    EXPECT_EQ(e.samples, snd::bar_samples(l) * std::size_t(l.bars)) << e.name;
    // Each step must be a whole number of samples. A bar of 88200 samples in 16 steps leaves 8
    // over and fails, while 88192 gives 5512 a step.
    EXPECT_EQ(snd::bar_samples(l) % std::size_t(l.groove->steps_per_bar), 0u) << e.name;
    // Every line's pattern fits the loop: whole bars, and cycles that divide the loop.
    for (const auto& lane : l.groove->lanes) {
      std::size_t steps = 0;
      // Bar lines are only for reading and are not counted, so "x..|x.." is 6 steps.
      for (char c : lane.steps) steps += c != '|';
      EXPECT_EQ(steps % std::size_t(l.groove->steps_per_bar), 0u) << e.name << " " << lane.role;
      // A positive `every` sets the cycle in bars; otherwise the pattern's own length does. 32
      // steps at 16 a bar cycle over 2 bars, which fits a loop of 4 bars but not one of 3.
      const std::size_t bars = lane.every > 0 ? std::size_t(lane.every) : steps / std::size_t(l.groove->steps_per_bar);
      EXPECT_EQ(std::size_t(l.bars) % bars, 0u) << e.name << " " << lane.role;
    }
  }
}

TEST(SoundCatalogue, EachSlotOfABankIsADifferentRhythm) {
  for (std::size_t b = 0; b < kBankSlots.size(); ++b) {
    // Starts empty for each bank, so different banks may share a rhythm. Within a bank one groove
    // may return at another level or tempo.
    std::set<std::tuple<std::string, int, double>> seen;
    for (const auto& slot : kBankSlots[b]) {
      const auto& l = std::get<snd::LoopSpec>(entry(slot.loop).recipe);
      EXPECT_TRUE(seen.insert({l.groove->id, l.level, l.bpm}).second)
          << "bank " << b + 1 << ": " << slot.loop << " repeats another slot's rhythm and tempo";
    }
  }
}

TEST(SoundCatalogue, EachVariationFamilyIsOneRhythmPlainBusierWithFills) {
  for (std::size_t f = 0; f < kVariations.size(); ++f) {
    const auto& first = std::get<snd::LoopSpec>(entry(kVariations[f][0]).recipe);
    for (int k = 0; k < 3; ++k) {
      const auto& l = std::get<snd::LoopSpec>(entry(kVariations[f][std::size_t(k)]).recipe);
      // Compares addresses, so the three loops must point at one groove object, not at equal
      // copies.
      EXPECT_EQ(l.groove, first.groove) << kVariations[f][std::size_t(k)];
      EXPECT_EQ(l.bpm, first.bpm) << kVariations[f][std::size_t(k)];
      EXPECT_EQ(l.bars, first.bars) << kVariations[f][std::size_t(k)];
      // The order within a family matters: indices 0, 1 and 2 must hold levels 1, 2 and 3.
      EXPECT_EQ(l.level, k + 1) << kVariations[f][std::size_t(k)];
    }
    EXPECT_EQ(first.groove->picture, kVariationPictures[f]) << "family " << f;
  }
}

TEST(SoundCatalogue, LoopsPlayTheRhythmTheirPictureNames) {
  // Collected first because a bank slot may hold a variation, which the loop below has to
  // recognise and skip.
  std::set<std::string> variation;
  for (const auto& family : kVariations)
    for (const char* v : family) variation.insert(v);
  for (const auto& bank : kBankSlots) {
    std::set<std::string> pictures;
    // Only slots with a non-empty picture add to the set, which is what the slots without one are
    // checked against.
    for (const auto& slot : bank)
      if (*slot.picture) pictures.insert(slot.picture);
    for (const auto& slot : bank) {
      const std::string& picture = std::get<snd::LoopSpec>(entry(slot.loop).recipe).groove->picture;
      if (variation.count(slot.loop)) continue;  // a variation keeps its family's rhythm (above)
      if (*slot.picture)
        EXPECT_EQ(picture, slot.picture) << slot.loop;
      else  // a slot that shows no picture of its own plays one of its bank's rhythms
        EXPECT_TRUE(pictures.count(picture)) << slot.loop << " plays " << picture;
    }
  }
}

TEST(SoundCatalogue, LoopsSharedByBanksAreOneAsset) {
  // Banks C and D loop the same recordings on slots 2 and 4.
  EXPECT_STREQ(kBankSlots[2][1].loop, kBankSlots[3][1].loop);
  EXPECT_STREQ(kBankSlots[2][3].loop, kBankSlots[3][3].loop);
  std::set<std::string> loops;
  for (const auto& e : snd::catalogue())
    if (e.loops()) loops.insert(e.name);
  std::set<std::string> named;
  for (const auto& bank : kBankSlots)
    for (const auto& slot : bank) named.insert(slot.loop);
  for (const auto& family : kVariations)
    for (const char* v : family) named.insert(v);
  named.insert("uzun");
  // Set equality checks both ways: a looping sound that no bank or family names fails, and so does
  // a named sound that does not loop.
  EXPECT_EQ(loops, named);
  EXPECT_EQ(named.size(), 71u);  // 48 bank loops, 22 more variations, uzun
}

}  // namespace
}  // namespace dk::test
