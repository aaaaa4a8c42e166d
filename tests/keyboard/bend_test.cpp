// The microtone bend of the last voice-table note and the bend indicator.

#include <gtest/gtest.h>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

// Checks that a bend key retunes the note whose handle is in yanki and sets the picture of the
// indicator, object16. Each test gets its own started program, plays a note, presses bend keys and
// reads the pitch back through the sound handle. A bend reaches the stored handle alone, so a test
// that compares two notes takes both handles before it bends.
class Bend : public ::testing::Test {
 protected:
  double pitch(SoundHandle h) { return game.w().sound().effective_pitch(h); }
  std::string indicator() { return game.w().first("object16")->sprite; }
  SoundHandle note(int nota, int code) {
    game.g().nota = nota;
    game.key(code);
    return game.g().yanki;
  }
  KeyboardGame game;
};

TEST_F(Bend, EachBendKeySetsItsRatioAndPicture) {
  struct Case {
    int code;
    double ratio;
    std::string picture;
  };
  const std::vector<Case> cases = {{27, 1.03, "yuka_pic3"}, {36, 1.02, "yuka_pic2"}, {16, 1.01, "yuka_pic1"},
                                   {32, 0.99, "asa_pic1"},  {121, 0.98, "asa_pic2"}, {120, 0.97, "asa_pic3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh note for each case: the last one stays bent, and a new note must start at 1 whatever
    // was pressed before it.
    const SoundHandle h = note(8, 97);
    ASSERT_DOUBLE_EQ(pitch(h), 1);
    game.key_down(c.code);
    game.frames(1);
    EXPECT_DOUBLE_EQ(pitch(h), c.ratio);
    EXPECT_EQ(indicator(), c.picture);
    game.key_up(c.code);
    game.frames(1);
    EXPECT_EQ(indicator(), "sprite6");  // no key held any more
    EXPECT_DOUBLE_EQ(pitch(h), c.ratio);  // the note stays bent
  }
}

TEST_F(Bend, ARatioReplacesTheLastOne) {
  const SoundHandle h = note(8, 96);
  game.key(27);
  // Ratios do not multiply: two presses of 27 give 1.03, not 1.0609, and 32 then gives 0.99
  // outright.
  game.key(27);
  EXPECT_DOUBLE_EQ(pitch(h), 1.03);
  game.key(32);
  EXPECT_DOUBLE_EQ(pitch(h), 0.99);
  // The next note starts unbent.
  EXPECT_DOUBLE_EQ(pitch(note(8, 37)), 1);
}

TEST_F(Bend, InASharedBandTheLowerKeyWins) {
  const SoundHandle h = note(8, 96);
  // The point lies in two touch keys, so 121 (0.98) and 120 (0.97) go down together; 120, lower on
  // the screen, decides.
  game.hold(140, 212, 1);  // kal2 and kal3
  EXPECT_DOUBLE_EQ(pitch(h), 0.97);
  game.frames(1);
  game.down(0, 140, 138);  // ince2 and ince1
  game.frames(1);
  EXPECT_DOUBLE_EQ(pitch(h), 1.01);
  EXPECT_EQ(indicator(), "yuka_pic1");
}

TEST_F(Bend, WithoutALiveNoteABendChangesNoSoundButTheIndicator) {
  ASSERT_EQ(game.g().yanki, 0);  // set when the screen started
  game.clear_trace();
  game.key_down(36);
  game.frames(1);
  EXPECT_EQ(indicator(), "yuka_pic2");
  EXPECT_TRUE(game.trace().of("pitch").empty());
  game.key_up(36);
  game.frames(1);

  // Now yanki holds the handle of a note that stop_all() has ended: it must cause no pitch call,
  // just as 0 caused none.
  note(8, 96);
  game.w().sound().stop_all();
  game.clear_trace();
  game.key(36);
  EXPECT_TRUE(game.trace().of("pitch").empty());
}

TEST_F(Bend, OnlyVoiceTableNotesAreBent) {
  const SoundHandle table_note = note(8, 96);
  game.key(65);  // letter A: kem_do, not stored
  const SoundHandle letter_note = game.trace().of("play").back().handle;
  ASSERT_NE(letter_note, table_note);
  game.key(27);
  EXPECT_DOUBLE_EQ(pitch(table_note), 1.03);
  EXPECT_DOUBLE_EQ(pitch(letter_note), 1);
}

TEST_F(Bend, ALayeredVoiceBendsTheNoteStoredLast) {
  game.g().nota = 35;
  game.clear_trace();
  game.key(96);
  const auto plays = game.trace().of("play");
  ASSERT_EQ(plays.size(), 2u);  // ney_do, then kelmankalindo
  game.key(121);
  EXPECT_DOUBLE_EQ(pitch(plays[0].handle), 1);
  EXPECT_DOUBLE_EQ(pitch(plays[1].handle), 0.98);
}

TEST_F(Bend, ABendInTheFrameOfANoteBendsTheNewNote) {
  game.g().nota = 9;
  game.clear_trace();
  // Both keys go down before the frame runs. The note has to be stored before the bend is applied,
  // or 27 would miss pi_do.
  game.key_down(96);
  game.key_down(27);
  game.frames(1);
  const auto plays = game.trace().of("play");
  ASSERT_EQ(plays.size(), 2u);  // basdo1, then pi_do
  EXPECT_DOUBLE_EQ(pitch(plays[1].handle), 1.03);
  EXPECT_DOUBLE_EQ(pitch(plays[0].handle), 1);
}

TEST_F(Bend, AHeldNoteKeyKeepsTheIndicatorOnItsPicture) {
  note(8, 96);
  game.down(0, 100 + 50, 420);  // low re's touch key, held
  game.frames(1);
  // Without the held touch the indicator would be back at sprite6 a frame after 120 is released.
  game.key(120);
  game.frames(5);
  EXPECT_EQ(indicator(), "asa_pic3");
  game.up(0);
  game.frames(2);
  EXPECT_EQ(indicator(), "sprite6");
}

}  // namespace
}  // namespace dk::test
