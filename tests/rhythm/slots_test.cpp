#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

bool idle(const std::string& type) { return type.size() > 4 && type.substr(type.size() - 4) == "_bos"; }

TEST(RhythmSlots, ObjectNumbersPutEachIdleSlotBeforeItsSixPlayingObjects) {
  RhythmGame r;
  const char* suffix[] = {"", "b", "c", "d", "e", "f"};
  for (int n = 1; n <= 10; ++n) {
    const int first = 37 + 7 * (n - 1);
    ASSERT_NE(r.w().type_by_number(first), nullptr);
    EXPECT_EQ(r.w().type_by_number(first)->name, "aa_" + std::to_string(n) + "_bos");
    for (int b = 0; b < 6; ++b)
      EXPECT_EQ(r.w().type_by_number(first + 1 + b)->name, "aa_" + std::to_string(n) + suffix[b]);
  }
}

TEST(RhythmSlots, PressMakesThePressedSlotTheOnlyPlayingOne) {
  RhythmGame r;
  r.choose_bank(2);
  r.tap_slot(7);
  ASSERT_EQ(r.slot_type(7), "aa_7b");
  r.clear_trace();

  r.tap_slot(4);
  EXPECT_EQ(r.slot_type(7), "aa_7_bos");
  EXPECT_EQ(r.slot_type(4), "aa_4b");
  EXPECT_EQ(r.playing(), std::vector<std::string>{"ritim4b"});
  // All sound stops before the new loop starts.
  const auto& ev = r.trace().events();
  ASSERT_GE(ev.size(), 2u);
  EXPECT_EQ(ev.front().kind, "stop_all");
  const auto plays = r.started();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].name, "ritim4b");
  EXPECT_EQ(plays[0].priority, 10);
  EXPECT_TRUE(plays[0].loop);
  for (int n = 1; n <= 10; ++n) {
    if (n != 4) {
      EXPECT_TRUE(idle(r.slot_type(n))) << n;
    }
  }
}

TEST(RhythmSlots, TouchingAPlayingSlotDoesNothing) {
  RhythmGame r;
  r.tap_slot(3);
  const SoundHandle loop = r.loop_handle(3);
  r.clear_trace();
  r.tap_slot(3);
  r.frames(5);
  EXPECT_EQ(r.slot_type(3), "aa_3");
  EXPECT_TRUE(r.started().empty());
  EXPECT_TRUE(r.trace().of("stop_all").empty());
  EXPECT_TRUE(r.w().sound().playing(loop));
}

TEST(RhythmSlots, LockedBankCStopsAndResetsButStartsNothing) {
  RhythmGame r;
  r.choose_bank(3);
  ASSERT_EQ(r.g().abank, 3);
  ASSERT_EQ(r.g().reklam, 1);
  r.w().change(r.slot(2), "aa_2", false);  // a slot left playing
  r.w().sound().play("sound1", 10, true);
  r.clear_trace();

  const Point p = r.centre_of(r.slot(5));
  r.down(0, p.x, p.y);
  r.frames(1);
  EXPECT_EQ(r.slot_type(5), "aa_5_bos");
  EXPECT_EQ(r.slot_type(2), "aa_2_bos");
  EXPECT_TRUE(r.playing().empty());
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.one("start_efeki").blend, kRed);
  EXPECT_EQ(r.one("stopp").sprite, "sprite5");

  // While the touch stays, every frame stops all sound again: a note played meanwhile is cut.
  r.w().sound().play("pi_do", 1, false);
  r.frames(1);
  EXPECT_TRUE(r.playing().empty());
  r.up(0);
  r.frames(1);
}

TEST(RhythmSlots, SlotOneSetsTheIndicatorUnlessItsRhythmSetsItsOwn) {
  struct Case {
    int bank;
    double speed;
  };
  for (const Case c : {Case{1, 0.2}, Case{2, 0.9}, Case{3, 0.2}, Case{4, 0.4}, Case{5, 2}, Case{6, 2}}) {
    RhythmGame r;
    r.g().reklam = 0;
    r.one("o_ritt").image_speed = 0;
    r.choose_bank(c.bank);
    r.tap_slot(1);
    EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, c.speed) << "bank " << c.bank;
  }
  // No other slot's press sets it: slot 7 of bank A sets no speed of its own.
  RhythmGame r;
  r.one("o_ritt").image_speed = 0;
  r.tap_slot(7);
  EXPECT_EQ(r.slot_type(7), "aa_7");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0);
}

TEST(RhythmSlots, ATouchSlidingOntoAnIdleSlotStopsTheRhythmAndStartsNothing) {
  RhythmGame r;
  r.tap_slot(2);
  ASSERT_EQ(r.slot_type(2), "aa_2");
  const Point p = r.centre_of(r.slot(3));
  r.down(0, p.x, p.y + 100);  // below the slots, on nothing
  r.frames(1);
  r.move(0, p.x, p.y);
  r.frames(3);
  EXPECT_EQ(r.slot_type(2), "aa_2_bos");
  EXPECT_EQ(r.slot_type(3), "aa_3_bos");
  EXPECT_TRUE(r.playing().empty());
  r.up(0);
  r.frames(1);
}

TEST(RhythmSlots, PressAndHoldPushTheDoReMiPanelUp) {
  RhythmGame r;
  Instance& panel = r.one("yazilari_doremi");
  // A press that starts a rhythm pushes once: the slot is no longer idle when holds run.
  r.down(0, r.centre_of(r.slot(3)).x, r.centre_of(r.slot(3)).y);
  r.frames(1);
  EXPECT_DOUBLE_EQ(panel.vspeed, -10);
  EXPECT_DOUBLE_EQ(panel.hspeed, 0);
  r.up(0);
  r.frames(1);

  // A press that starts nothing pushes twice in its frame (press and hold), then once a frame.
  panel.vspeed = 0;
  r.g().abank = 3;
  r.down(0, r.centre_of(r.slot(4)).x, r.centre_of(r.slot(4)).y);
  r.frames(1);
  EXPECT_DOUBLE_EQ(panel.vspeed, -20);
  r.frames(2);
  EXPECT_DOUBLE_EQ(panel.vspeed, -40);
  r.up(0);
  r.frames(1);
}

TEST(RhythmSlots, ABankOutsideOneToSixStartsNothing) {
  RhythmGame r;
  r.g().abank = 0;
  r.tap_slot(6);
  EXPECT_EQ(r.slot_type(6), "aa_6_bos");
  EXPECT_TRUE(r.started().empty());
}

}  // namespace
}  // namespace dk::test
