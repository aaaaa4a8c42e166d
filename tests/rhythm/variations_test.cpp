#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

std::string button(int k) { return "o_varvar" + std::to_string(k) + "_acik"; }

TEST(Variations, NoFamilyIsSelectedBeforeAModeOrAVariationSlotChoosesOne) {
  RhythmGame r;
  EXPECT_FALSE(rhythm::family_selected(r.g().varvar));
  r.frames(3);
  EXPECT_TRUE(r.trace().of("asset_pitch").empty());
  for (int k = 1; k <= 3; ++k) r.tap(button(k));
  EXPECT_TRUE(r.started().empty());
}

TEST(Variations, InVariationModeEachButtonLoopsItsVariationOfFamilyZero) {
  RhythmGame r;
  r.choose_bank(6);
  ASSERT_EQ(r.g().varvar, 0);
  const char* expected[] = {"yk1", "yk2", "yk3"};
  for (int k = 1; k <= 3; ++k) {
    r.g().drv = 2;
    r.w().sound().set_asset_pitch(expected[k - 1], 0.5);
    r.clear_trace();
    r.tap(button(k));
    const auto plays = r.started();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, expected[k - 1]);
    EXPECT_EQ(plays[0].priority, 10);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(r.g().drv, 0);
    EXPECT_DOUBLE_EQ(r.w().sound().effective_pitch(plays[0].handle), 1);
    EXPECT_EQ(r.playing(), std::vector<std::string>{expected[k - 1]});  // never two variations
  }
}

TEST(Variations, FamilyFourHasItsSecondAndThirdVariationsSwapped) {
  RhythmGame r;
  r.choose_bank(6);
  r.tap_slot(5);
  EXPECT_EQ(r.slot_type(5), "aa_5f");
  EXPECT_EQ(r.g().varvar, 4);
  EXPECT_EQ(r.playing(), std::vector<std::string>{"oy3"});
  r.tap(button(3));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"oy2"});
  r.tap(button(1));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"oy1"});
  r.tap(button(2));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"oy3"});
}

TEST(Variations, EachButtonRepitchesOnlyItsOwnVariationOfTheCurrentFamily) {
  RhythmGame r;
  r.choose_bank(6);
  r.tap_slot(3);  // family 2, wah2
  r.tap(button(3));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"wah3"});
  EXPECT_EQ(r.g().drv, 0);
  const SoundHandle wah3 = r.started().back().handle;
  const double pitch[] = {0.6, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5};
  r.clear_trace();
  for (int step = -3; step <= 5; ++step) {
    r.g().drv = step;
    r.frames(1);
    for (const char* s : {"wah1", "wah2", "wah3"}) EXPECT_DOUBLE_EQ(r.w().sound().asset_pitch(s), pitch[step + 3]);
    EXPECT_DOUBLE_EQ(r.w().sound().effective_pitch(wah3), pitch[step + 3]);
  }
  for (const auto& e : r.trace().of("asset_pitch"))
    EXPECT_TRUE(e.name == "wah1" || e.name == "wah2" || e.name == "wah3") << e.name;
  // A step without a pitch leaves the assets as they were.
  r.g().drv = 6;
  r.frames(1);
  EXPECT_DOUBLE_EQ(r.w().sound().asset_pitch("wah3"), 1.5);
}

// The variation slot's loop has two pitch writers, the slot on its instance and button 2 on its
// asset: the instance plays at its own pitch, so the loop follows the table once, not squared.
TEST(Variations, TheVariationSlotLoopTakesTheTempoPitchOnce) {
  RhythmGame r;
  r.choose_bank(6);
  r.tap_slot(1);  // yk2
  r.tap("art_");
  r.tap("art_");
  EXPECT_EQ(r.g().drv, 2);
  EXPECT_DOUBLE_EQ(r.w().sound().asset_pitch("yk2"), 1.2);
  EXPECT_DOUBLE_EQ(r.loop_pitch(1), 1.2);
  auto& backend = r.platform().sound_backend();
  int voices = 0;
  for (int v = 0; v < backend.voice_count(); ++v) {
    if (!backend.voice(v).busy) continue;
    ++voices;
    EXPECT_EQ(backend.voice(v).asset, "yk2");
    EXPECT_DOUBLE_EQ(backend.voice(v).pitch, 1.2);
  }
  EXPECT_EQ(voices, 1);
  // Beyond the table both writers stop: the loop stays at step 5's pitch.
  for (int k = 0; k < 4; ++k) r.tap("art_");
  EXPECT_EQ(r.g().drv, 6);
  EXPECT_DOUBLE_EQ(r.loop_pitch(1), 1.5);
}

TEST(Variations, APressRestartsTheVariationAndLeavesTheSlotPlayingButSilent) {
  RhythmGame r;
  r.choose_bank(6);
  r.tap_slot(2);  // yeni4b
  const SoundHandle own = r.loop_handle(2);
  r.tap(button(2));
  EXPECT_FALSE(r.w().sound().playing(own));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"yeni4b"});
  const SoundHandle first = r.started().back().handle;
  EXPECT_NE(first, own);
  r.clear_trace();
  r.tap(button(2));  // again: a fresh instance from the start
  EXPECT_FALSE(r.w().sound().playing(first));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"yeni4b"});
  EXPECT_EQ(r.slot_type(2), "aa_2f");
  r.clear_trace();
  r.tap_slot(2);
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.slot_type(2), "aa_2f");
}

TEST(Variations, OutsideVariationModeAPressOnlyStopsTheVariationSounds) {
  RhythmGame r;
  r.tap_slot(3);  // bank A slot 3 loops yk2, a variation sound
  r.g().drv = 3;
  r.w().sound().play("pi_do", 1, false);
  r.clear_trace();
  r.tap(button(2));
  EXPECT_EQ(r.playing(), std::vector<std::string>{"pi_do"});  // the note plays on
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.g().drv, 3);
  EXPECT_EQ(r.trace().of("stop").size(), 30u);
  EXPECT_TRUE(r.trace().of("stop_all").empty());
  EXPECT_EQ(r.slot_type(3), "aa_3");

  // After the stop button no family is selected either; button 2 shows lit.
  r.choose_bank(6);
  r.tap_slot(1);
  r.tap("stopp");
  EXPECT_EQ(r.one(button(2)).sprite, "varvaracik");
  r.clear_trace();
  r.g().drv = 3;
  r.tap(button(1));
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.g().drv, 3);
}

TEST(Variations, HoldingAButtonLightsItAndTheButtonsAnimateSlowly) {
  RhythmGame r;
  for (int k = 1; k <= 3; ++k) {
    r.tap(button(k));
    for (int other = 1; other <= 3; ++other) {
      const Instance& b = r.one(button(other));
      EXPECT_EQ(b.sprite, other == k ? "varvaracik" : "varvar1");
      EXPECT_DOUBLE_EQ(b.image_speed, 0.05);
    }
  }
  EXPECT_DOUBLE_EQ(r.one("o_varvar1").image_speed, 0.05);
  // A variation slot's start and the stop button light button 2.
  r.choose_bank(6);
  r.tap_slot(4);
  EXPECT_EQ(r.one(button(2)).sprite, "varvaracik");
  EXPECT_EQ(r.one(button(1)).sprite, "varvar1");
  EXPECT_EQ(r.one(button(3)).sprite, "varvar1");
}

TEST(Variations, TheThirdButtonAdvancesTheTutorialInEveryMode) {
  RhythmGame r;
  Instance& hint6 = r.w().create("o_tan6", 10, 10);
  r.w().deactivate(hint6);
  r.w().create("o_tan5", 0, 110);
  r.tap(button(3));
  EXPECT_TRUE(hint6.active);
  EXPECT_EQ(r.count("o_tan5"), 0);
}

}  // namespace
}  // namespace dk::test
