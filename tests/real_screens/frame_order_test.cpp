// The frame order on the program's screens: key events run before touch events, so what a held
// control shows wins over a no-key handler that resets it; and every touch that begins on a note key
// plays it, whatever other fingers do.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

// The help screen as a player reaches it: the opening screen, the keyboard, the help button.
void walk_to_help(Player& p) {
  p.to_keyboard();
  p.to_help();
}

TEST(FrameOrder, AHeldFineTuneButtonShowsItsPictureInEveryFrameWithNoKeyHeld) {
  struct Case {
    const char* button;
    const char* picture;  // on the bend indicator while held
    double level;         // the fine-tune level while held
  };
  for (const Case& c : {Case{"a2", "yuka_pic1", 2}, Case{"a_1", "asa_pic1", 0}, Case{"a_2", "asa_pic1", 0},
                        Case{"a1", "sprite6", 0}}) {
    SCOPED_TRACE(c.button);
    Player p;
    walk_to_help(p);
    ASSERT_TRUE(p.w().input().held_codes().empty());
    const Point at = p.centre(c.button);
    p.down(0, at.x, at.y);
    for (int f = 0; f < 20; ++f) {
      p.frames(1);
      ASSERT_EQ(p.w().first("object16")->sprite, c.picture) << "frame " << f;
      ASSERT_EQ(p.drawn_at(c.picture).size(), 1u) << "frame " << f;
      ASSERT_EQ(p.g().ses, c.level);
    }
    if (c.level == 2) {
      for (const char* s : {"sdo", "sre", "smi", "sfa"}) EXPECT_DOUBLE_EQ(p.w().sound().asset_pitch(s), 1.02) << s;
    }
    p.up(0);
    p.frames(6);  // the release frame is the last held one; five frames later alarm 0 ends it
    EXPECT_EQ(p.w().first("object16")->sprite, "sprite6");
    EXPECT_EQ(p.g().ses, 0);
  }
}

// A test key touched in the frame its letter goes down: the key runs first, the touch second, and
// each stops the four test sounds before it starts its own, so one test sound is left playing.
TEST(FrameOrder, ATestKeyTouchedAndTypedInOneFrameLeavesOneSound) {
  Player p;
  walk_to_help(p);
  const Point re = p.centre("o_res");
  p.clear_trace();
  p.key_down(65);  // A: the test key do
  p.down(0, re.x, re.y);
  p.frames(1);
  EXPECT_EQ(p.plays(), (std::vector<std::string>{"sdo", "sre"}));
  int playing = 0;
  for (const char* s : {"sdo", "sre", "smi", "sfa"}) playing += p.w().sound().playing_count(s);
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(p.w().sound().playing_count("sre"), 1);
}

// On the keyboard screen: a letter key typed while a finger holds its key object plays once and
// shows its pressed picture; a held bend touch key keeps the indicator's picture until it is lifted.
TEST(FrameOrder, LetterKeysAndTheBendIndicatorOnTheKeyboardScreen) {
  Player p;
  p.to_keyboard();
  const Point c = p.centre("kalindo");
  p.clear_trace();
  p.down(0, c.x, c.y);
  p.key_down(65);
  p.frames(1);
  EXPECT_EQ(p.plays(), (std::vector<std::string>{"kelmankalindo"}));  // instrument 9's letter-key do
  EXPECT_EQ(p.w().first("kalindo")->sprite, "le_kara");
  p.frames(5);
  EXPECT_EQ(p.plays().size(), 1u);
  p.key_up(65);
  p.up(0);
  p.frames(12);
  EXPECT_EQ(p.w().first("kalindo")->sprite, "lee");

  p.down(0, 140, 170);  // the bend key kal1 (0.99), alone: no other key held
  for (int f = 0; f < 10; ++f) {
    p.frames(1);
    ASSERT_EQ(p.w().first("object16")->sprite, "asa_pic1") << f;
  }
  p.up(0);
  p.frames(2);
  EXPECT_EQ(p.w().first("object16")->sprite, "sprite6");
}

TEST(FrameOrder, ASecondFingerOnAHeldNoteKeyPlaysItAgain) {
  Player p;
  p.to_keyboard();
  const double x = 40, y = 400;  // low do
  p.clear_trace();
  p.down(0, x, y);
  p.frames(1);
  const std::vector<std::string> note = p.plays();
  ASSERT_FALSE(note.empty());
  p.frames(5);

  // A second finger on the key the first one holds.
  p.clear_trace();
  p.down(1, x + 10, y + 20);
  p.frames(1);
  EXPECT_EQ(p.plays(), note);

  // The first finger lifts in the very frame a third lands: the third plays it.
  p.up(1);
  p.frames(2);
  p.clear_trace();
  p.up(0);
  p.down(2, x - 10, y);
  p.frames(1);
  EXPECT_EQ(p.plays(), note);
  // Resting fingers play nothing more.
  p.clear_trace();
  p.frames(10);
  EXPECT_TRUE(p.plays().empty());
}

}  // namespace
}  // namespace dk::test
