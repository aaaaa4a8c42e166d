#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

// The loop of every playing slot object, by rhythm bank (rows) and slot (columns).
const char* const kLoops[6][10] = {
    {"oy2", "sound1", "yk2", "ritim4", "ritim5", "ritim6", "ritim7", "cak2", "ritim9", "ritim10"},
    {"snd_CarEngineb", "sound1b", "ritim3b", "ritim4b", "ritim5b", "ritim6b", "ritim7b", "wah3", "we2", "ritim10b"},
    {"snd_CarEnginec", "sound1d", "ritim3c", "ritim4d", "ritim5c", "ritim6c", "buk2", "oy3", "ritim9c", "az3"},
    {"snd_CarEngined", "sound1d", "ritim3d", "ritim4d", "ritim5d", "ritim6d", "ritim7d", "ritim8d", "ritim9d",
     "ritim10d"},
    {"snd_CarEnginee", "sound1e", "ritim3e", "ritim4e", "ritim5e", "ritim6e", "ritim7e", "ritim8e", "ritim9e",
     "ritim10e"},
    {"yk2", "yeni4b", "wah2", "buk2", "oy3", "sira2", "we2", "az2", "or2", "cak2"},
};

// The accent set each bank's rhythms bring: slots 1 to 5, slots 6 to 10.
int accent_of(int bank, int slot) {
  const int sets[6][2] = {{4, 6}, {5, 5}, {2, 1}, {10, 3}, {7, 4}, {4, 4}};
  if (bank == 5 && slot == 10) return 33;
  return sets[bank - 1][slot <= 5 ? 0 : 1];
}

const char* const kSuffix[6] = {"", "b", "c", "d", "e", "f"};

// Every one of the sixty: started by a press in its bank, it is the only playing slot, loops its
// own recording at priority 10 at pitch 1, brings its accent set and moves the selection light.
TEST(PlayingSlots, EachOfTheSixtyLoopsItsRecordingAsTheOnlyPlayingSlot) {
  for (int bank = 1; bank <= 6; ++bank) {
    RhythmGame r;
    r.g().reklam = 0;
    r.choose_bank(bank);
    ASSERT_EQ(r.g().abank, bank);
    for (int slot = 1; slot <= 10; ++slot) {
      SCOPED_TRACE("bank " + std::to_string(bank) + " slot " + std::to_string(slot));
      const std::string sound = kLoops[bank - 1][slot - 1];
      r.w().sound().set_asset_pitch(sound, 0.5);
      r.g().drv = 4;
      r.clear_trace();
      r.tap_slot(slot);

      EXPECT_EQ(r.slot_type(slot), "aa_" + std::to_string(slot) + kSuffix[bank - 1]);
      for (int other = 1; other <= 10; ++other) {
        if (other != slot) {
          EXPECT_EQ(r.slot_type(other), "aa_" + std::to_string(other) + "_bos");
        }
      }
      const auto plays = r.started();
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].name, sound);
      EXPECT_EQ(plays[0].priority, 10);
      EXPECT_TRUE(plays[0].loop);
      EXPECT_EQ(plays[0].handle, r.loop_handle(slot));
      EXPECT_EQ(r.playing(), std::vector<std::string>{sound});
      EXPECT_DOUBLE_EQ(r.w().sound().asset_pitch(sound), 1);
      EXPECT_DOUBLE_EQ(r.loop_pitch(slot), 1);
      EXPECT_EQ(r.g().drv, 0);
      EXPECT_EQ(r.g().atak, accent_of(bank, slot));
      ASSERT_EQ(r.count("sayi_isik"), 1);
      EXPECT_EQ(r.one("sayi_isik").x, r.slot(slot).x);
      EXPECT_EQ(r.one("sayi_isik").y, r.slot(slot).y);
      if (bank == 6) {  // the variation bank also selects the family and lights button 2
        EXPECT_EQ(r.g().varvar, slot - 1);
        EXPECT_EQ(r.one("o_varvar2_acik").sprite, "varvaracik");
      }
    }
  }
}

TEST(PlayingSlots, DisplaysAreSetOnlyByTheRhythmsThatSetThem) {
  RhythmGame r;
  r.tap_slot(3);  // aa_3: ek2, 0.9
  EXPECT_EQ(r.one("o_ekran_ritims").sprite, "ek2");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0.9);
  r.tap_slot(7);  // aa_7 sets neither
  EXPECT_EQ(r.one("o_ekran_ritims").sprite, "ek2");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0.9);

  // After the stop button: slot 1 of bank A keeps the stopped display and runs the indicator at
  // the idle press's 0.2; slot 2 of bank C shows its picture and leaves the indicator still.
  r.tap("stopp");
  r.tap_slot(1);
  EXPECT_EQ(r.one("o_ekran_ritims").sprite, "ekran_ritims");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0.2);
  r.g().reklam = 0;
  r.tap("stopp");
  r.choose_bank(3);
  r.tap_slot(2);
  EXPECT_EQ(r.slot_type(2), "aa_2c");
  EXPECT_EQ(r.one("o_ekran_ritims").sprite, "ctll");
  EXPECT_DOUBLE_EQ(r.one("o_ritt").image_speed, 0);
}

TEST(PlayingSlots, MostRhythmsEmptyTheBankDisplay) {
  RhythmGame r;
  auto hold_info = [&] {
    r.tap("b_c");
    ASSERT_EQ(r.one("banka_ekrani").sprite, "bank_csi");
  };
  hold_info();
  r.tap_slot(1);  // aa_1 leaves it
  EXPECT_EQ(r.one("banka_ekrani").sprite, "bank_csi");
  r.tap_slot(2);  // aa_2 empties it
  EXPECT_EQ(r.one("banka_ekrani").sprite, "kenar");
  // Bank C's pictures-first rhythms leave it too.
  r.g().reklam = 0;
  r.choose_bank(3);
  hold_info();
  r.tap_slot(8);
  EXPECT_EQ(r.slot_type(8), "aa_8c");
  EXPECT_EQ(r.one("banka_ekrani").sprite, "bank_csi");
}

TEST(PlayingSlots, OnlySlotsSixSevenAndNineOfBankDPutOutTheSustainedLight) {
  for (int slot = 1; slot <= 10; ++slot) {
    RhythmGame r;
    r.choose_bank(4);
    r.w().create("Atakim2", 150, 58);
    r.tap_slot(slot);
    const bool removes = slot == 6 || slot == 7 || slot == 9;
    EXPECT_EQ(r.count("Atakim2"), removes ? 0 : 1) << "slot " << slot;
  }
}

TEST(PlayingSlots, TheLoopFollowsTheTempoStepEveryFrame) {
  RhythmGame r;
  r.tap_slot(3);
  const double pitch[] = {0.6, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5};  // steps -3 to 5
  for (int step = -3; step <= 5; ++step) {
    r.g().drv = step;
    r.frames(1);
    EXPECT_DOUBLE_EQ(r.loop_pitch(3), pitch[step + 3]) << step;
    EXPECT_DOUBLE_EQ(r.slot(3).get("pitch"), r.loop_pitch(3));
  }
  // A step without a pitch leaves the loop as it was.
  r.g().drv = 9;
  r.frames(2);
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 1.5);
  r.g().drv = -7;
  r.frames(2);
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 1.5);
}

TEST(PlayingSlots, AStopByNameSilencesTheLoopButTheSlotStaysPlaying) {
  RhythmGame r;
  r.tap_slot(3);  // yk2, one of the variation sounds
  r.tap("o_varvar1_acik");
  EXPECT_EQ(r.slot_type(3), "aa_3");
  EXPECT_FALSE(r.w().sound().playing(r.loop_handle(3)));
  EXPECT_EQ(r.count("sayi_isik"), 1);
  r.clear_trace();
  r.tap_slot(3);
  r.frames(3);
  EXPECT_TRUE(r.started().empty());
  EXPECT_EQ(r.slot_type(3), "aa_3");
}

}  // namespace
}  // namespace dk::test
