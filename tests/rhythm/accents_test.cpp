/*
 * Presses two accent keys in a fresh game per test and checks which sounds start and which lights
 * appear, depending on the accent set in `atak`. A test writes `atak` directly, or reaches it by
 * choosing a bank and tapping a slot. Sounds are read from the trace, so it is cleared wherever
 * earlier starts would be counted too.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/rhythm/rhythm_game.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

constexpr int kA = 161, kB = 17;

std::string numbered(int n) { return rhythm::numbered_sound(n); }

TEST(Accents, BeforeAnyRhythmTheKeysFlashAndPlayNothing) {
  RhythmGame r;
  EXPECT_EQ(r.g().atak, 0);
  r.key(kA);
  r.key(kB);
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.count("atak_isik"), 2);
  EXPECT_EQ(r.count("atakim"), 2);
  const Instance& ind = r.one("ritim_atak1");
  const Instance& flash = r.one("atak_isik");
  const Instance& mark = r.one("atakim");
  // The flash stands inset from the indicator's origin, while the marker sits exactly on it.
  EXPECT_EQ(flash.x, ind.x + 38);
  EXPECT_EQ(flash.y, ind.y + 22);
  EXPECT_EQ(mark.x, ind.x);
  EXPECT_EQ(mark.y, ind.y);
}

// Every press draws afresh from the set's list, uniformly over its entries.
TEST(Accents, EachSetPlaysFromItsListsWithEveryEntryEquallyLikely) {
  struct Case {
    int set;
    std::vector<std::string> key_a, key_b;
  };
  // A sound listed twice is twice as likely: in set 1, key 161 should give 213 about 100 times in
  // 300 and 214 about 200 times. Set 3 is left to its own test, as its key 17 loops.
  const std::vector<Case> cases = {
      {1, {numbered(213), numbered(214), numbered(214)}, {"heyheyhey"}},
      {2, {numbered(218), numbered(217), numbered(217)}, {"ohhh"}},
      {4, {"crash1"}, {numbered(225), numbered(226), numbered(227)}},
      {5, {numbered(223), numbered(224)}, {numbered(225), numbered(226), numbered(227)}},
      {6, {numbered(224), "dav_i_fa"}, {numbered(228), numbered(229), numbered(230), numbered(231)}},
      {7, {numbered(224), numbered(232)}, {numbered(225), numbered(227), numbered(233), numbered(231)}},
      {10, {numbered(215), numbered(224)}, {numbered(231), numbered(226), numbered(227)}},
      {33, {numbered(224), numbered(234)}, {numbered(225), numbered(235), numbered(226), numbered(227)}},
  };
  constexpr int kPresses = 300;
  for (const Case& c : cases) {
    for (const auto& [code, list] : {std::pair{kA, c.key_a}, std::pair{kB, c.key_b}}) {
      SCOPED_TRACE("set " + std::to_string(c.set) + " key " + std::to_string(code));
      // A fixed seed for each set and key, such as 4161 for set 4 and key 161, makes the random
      // draws repeatable.
      RhythmGame r({.seed = static_cast<unsigned>(c.set * 1000 + code)});
      r.g().atak = c.set;
      for (int k = 0; k < kPresses; ++k) r.key(code);
      const auto plays = r.started();
      ASSERT_EQ(plays.size(), static_cast<std::size_t>(kPresses));
      std::map<std::string, int> seen;
      for (const auto& p : plays) {
        ++seen[p.name];
        EXPECT_EQ(p.priority, 1);
        EXPECT_FALSE(p.loop);
      }
      std::map<std::string, double> expected;
      // Adding up per entry merges duplicates into one expected count.
      for (const std::string& s : list) expected[s] += double(kPresses) / list.size();
      // Together with the counts below, this rules out a sound from outside the list.
      ASSERT_EQ(seen.size(), expected.size());
      for (const auto& [name, mean] : expected) {
        // Within five standard deviations of a binomial count.
        const double p = mean / kPresses;
        // A sound with probability 1/2 may come 150 times give or take about 43. For a list of one
        // the deviation is 0, so all 300 presses must play it.
        EXPECT_NEAR(seen[name], mean, 5 * std::sqrt(kPresses * p * (1 - p)) + 1e-9) << name;
      }
    }
  }
}

TEST(Accents, SetThreeRestartsOneLongAccentAndAddsASustainedLight) {
  RhythmGame r;
  r.choose_bank(4);
  r.tap_slot(8);  // accent set 3
  ASSERT_EQ(r.g().atak, 3);
  r.clear_trace();
  r.key(kA);
  EXPECT_EQ(r.plays(), std::vector<std::string>{"zilgit1"});
  r.clear_trace();
  r.key(kB);
  ASSERT_EQ(r.started().size(), 1u);
  EXPECT_EQ(r.started()[0].name, "uzun");
  EXPECT_TRUE(r.started()[0].loop);
  EXPECT_EQ(r.started()[0].priority, 1);
  EXPECT_EQ(r.count("Atakim2"), 1);
  EXPECT_EQ(r.one("Atakim2").x, r.one("ritim_atak2").x);
  r.key(kB);
  EXPECT_EQ(r.w().sound().playing_count("uzun"), 1);
  // The trace was cleared before the first of the two presses, so even the start with nothing to
  // stop is counted.
  EXPECT_EQ(r.trace().of("stop").size(), 2u);  // each start first stops every `uzun`
  // The sound is restarted but the lights add up, one for each press.
  EXPECT_EQ(r.count("Atakim2"), 2);
  // An idle slot's press stops the long accent but leaves the lights.
  r.tap_slot(2);
  EXPECT_EQ(r.w().sound().playing_count("uzun"), 0);
  EXPECT_EQ(r.count("Atakim2"), 2);
  // In another set key 17 neither stops it nor adds a light.
  r.g().atak = 3;
  r.key(kB);
  r.g().atak = 5;
  r.key(kB);
  EXPECT_EQ(r.w().sound().playing_count("uzun"), 1);
  // Two lights from before and one from the press in set 3; the press in set 5 adds none.
  EXPECT_EQ(r.count("Atakim2"), 3);
}

TEST(Accents, TheSustainedLightFadesInAndTurnsToBolsukInSetTen) {
  RhythmGame r;
  r.g().atak = 3;
  r.key_down(kB);
  r.frames(1);
  Instance& light = r.one("Atakim2");
  // The key stays down throughout: the light is opaque by step 12 and still so at 62.
  expect_fades(r, {{{"Atakim2"}, {{0, 0}, {12, 1}, {62, 1}}}});
  EXPECT_EQ(light.sprite, "Atakim2");
  r.key_up(kB);
  // Starting a rhythm of set 10 while it is lit turns it to `bolsuk`, which it keeps.
  r.choose_bank(4);  // a bank press puts it out: light another one
  r.g().atak = 3;
  r.key(kB);
  r.tap_slot(1);
  ASSERT_EQ(r.g().atak, 10);
  ASSERT_EQ(r.count("Atakim2"), 1);
  EXPECT_EQ(r.one("Atakim2").sprite, "bolsuk");
  // Slot 8 of this bank selects set 3, yet the light does not turn back.
  r.tap_slot(8);
  r.frames(2);
  EXPECT_EQ(r.one("Atakim2").sprite, "bolsuk");
}

TEST(Accents, HoldingAKeyPlaysAndFlashesOnce) {
  RhythmGame r;
  // Key 161 has a single sound in set 4, so the exact name can be expected.
  r.g().atak = 4;
  r.key_down(kA);
  r.frames(30);
  r.key_up(kA);
  r.frames(1);
  EXPECT_EQ(r.plays(), std::vector<std::string>{"crash1"});
  EXPECT_EQ(r.count("atakim"), 1);
}

TEST(Accents, BothKeysInOneFramePlayKey161First) {
  RhythmGame r;
  r.g().atak = 5;
  r.key_down(kA);
  r.key_down(kB);
  // Both keys go down before this one frame runs, so the order comes from the program and not from
  // the test.
  r.frames(1);
  const auto plays = r.plays();
  ASSERT_EQ(plays.size(), 2u);
  // The two lists of set 5 share no sound, so each name shows which key played it.
  EXPECT_TRUE(plays[0] == numbered(223) || plays[0] == numbered(224)) << plays[0];
  EXPECT_TRUE(plays[1] == numbered(225) || plays[1] == numbered(226) || plays[1] == numbered(227)) << plays[1];
}

TEST(Accents, AfterTheStopButtonTheLastRhythmsAccentsStay) {
  RhythmGame r;
  r.choose_bank(5);
  r.tap_slot(10);
  EXPECT_EQ(r.g().atak, 33);
  r.tap("stopp");
  r.clear_trace();
  r.key(kA);
  ASSERT_EQ(r.plays().size(), 1u);
  // Both sounds belong to key 161's list for set 33, so the stop button did not reset the set.
  EXPECT_TRUE(r.plays()[0] == numbered(224) || r.plays()[0] == numbered(234));
}

TEST(Accents, TheFlashLivesTwentySixFrames) {
  RhythmGame r;
  r.key_down(kA);
  r.frames(1);
  expect_fades(r, {{{"atak_isik"},
                    {{2, 0.2}, {4, 0.4}, {6, 0.6}, {8, 0.8}, {10, 0.9}, {12, 1}, {19, 1}, {20, 0.8}, {22, 0.6},
                     {24, 0.4}}}});
  // The end is pinned from both sides: the flash is still there after this frame and gone after
  // the next.
  r.frames(1);
  EXPECT_EQ(r.count("atak_isik"), 1);
  r.frames(1);
  EXPECT_EQ(r.count("atak_isik"), 0);
  EXPECT_EQ(r.count("atakim"), 1);  // the marker stays
}

}  // namespace
}  // namespace dk::test
