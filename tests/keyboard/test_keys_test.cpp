// The test keys and fine-tune buttons of the help screen, and `a_3` on the keyboard screen.

#include <gtest/gtest.h>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

// The order counts: the stops in the trace are compared with this list as a sequence.
const std::vector<std::string> kNumbered = {"sdo", "sre", "smi", "sfa"};

class TestKeys : public ::testing::Test {
 protected:
  double asset(const std::string& s) { return game.w().sound().asset_pitch(s); }
  std::string indicator() { return game.w().first("object16")->sprite; }
  KeyboardGame game{on_screen("yardim_alani")};
};

TEST_F(TestKeys, ATouchOrALetterStopsTheFourSoundsThenPlaysItsOwn) {
  struct Case {
    std::string type;
    // The key codes are those of the letters A, S, D and F.
    int letter;
    std::string sound;
  };
  for (const Case& c : std::vector<Case>{{"odos", 65, "sdo"}, {"o_res", 83, "sre"}, {"oo_mi", 68, "smi"},
                                         {"oo_fa", 70, "sfa"}}) {
    SCOPED_TRACE(c.type);
    for (int by_letter = 0; by_letter < 2; ++by_letter) {
      game.clear_trace();
      if (by_letter)
        game.key(c.letter);
      else
        game.tap(c.type);
      std::vector<std::string> stops;
      for (const auto& e : game.trace().of("stop")) stops.push_back(e.name);
      // All four are stopped, the one about to play included, so a repeated press starts its sound
      // afresh.
      EXPECT_EQ(stops, kNumbered);
      const auto plays = game.trace().of("play");
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].name, c.sound);
      EXPECT_EQ(plays[0].priority, 10);
      EXPECT_EQ(game.g().yanki, 0);
    }
  }
  // A touch held on a key plays once.
  game.clear_trace();
  const Point p = game.centre("odos");
  game.hold(p.x, p.y, 20);
  EXPECT_EQ(game.plays().size(), 1u);
}

TEST_F(TestKeys, HoldingA2RaisesTheTestKeysTwoPerCentUntilFiveFramesAfter) {
  // no
  game.frames(1);
  for (const auto& s : kNumbered) EXPECT_DOUBLE_EQ(asset(s), 1);
  const Point p = game.centre("a2");
  game.down(0, p.x, p.y);
  game.frames(2);
  EXPECT_EQ(game.g().ses, 2);
  // The level counts in per cent: 2 gives 1 + 2 / 100 = 1.02, and the -3 of the F9 test gives
  // 0.97.
  for (const auto& s : kNumbered) EXPECT_DOUBLE_EQ(asset(s), 1.02);
  EXPECT_EQ(indicator(), "yuka_pic1");
  game.up(0);
  game.frames(5);  // the lift frame is the last held one
  EXPECT_EQ(game.g().ses, 2);
  game.frames(1);
  EXPECT_EQ(game.g().ses, 0);
  EXPECT_EQ(indicator(), "sprite6");
  // The level is already 0; one more frame is allowed for the sounds' pitch to follow it.
  game.frames(1);
  for (const auto& s : kNumbered) EXPECT_DOUBLE_EQ(asset(s), 1);
}

TEST_F(TestKeys, TheOtherButtonsShowPicturesAndEndALevel) {
  struct Case {
    std::string type;
    std::string picture;  // on the indicator while held; "" for none
  };
  for (const Case& c : std::vector<Case>{{"a_1", "asa_pic1"}, {"a_2", "asa_pic1"}, {"a1", ""}}) {
    SCOPED_TRACE(c.type);
    game.w().first("object16")->set_sprite("sprite6");
    // Set by hand because these buttons set no level themselves. Its return to 0 after the lift
    // shows that they still end one that another button left behind.
    game.g().ses = 2;
    const Point p = game.centre(c.type);
    game.down(0, p.x, p.y);
    game.frames(1);
    EXPECT_EQ(indicator(), c.picture.empty() ? "sprite6" : c.picture);
    EXPECT_EQ(game.g().ses, 2);  // they set no level
    game.up(0);
    // The frame of the lift still counts as held, so six frames make five after the last held one.
    game.frames(6);
    EXPECT_EQ(game.g().ses, 0);
    EXPECT_EQ(indicator(), "sprite6");
    game.frames(1);
  }
  // a3 does nothing.
  game.g().ses = 2;
  game.tap("a3");
  // Longer than the six frames after which the other buttons clear the level, so a 2 that is still
  // there was really left alone.
  game.frames(10);
  EXPECT_EQ(game.g().ses, 2);
}

TEST(FineTune, F9OnTheKeyboardScreenLowersKemDoUntilTenFramesAfter) {
  KeyboardGame game;
  game.key_down(120);
  game.frames(2);
  EXPECT_EQ(game.g().ses, -3);
  EXPECT_DOUBLE_EQ(game.w().sound().asset_pitch("kem_do"), 0.97);
  game.g().nota = 8;
  game.key(96);
  // `yanki` holds the handle of the note just played, so this reads the pitch of that one sound,
  // started while the level was lowered.
  EXPECT_DOUBLE_EQ(game.w().sound().effective_pitch(game.g().yanki), 0.97);
  game.key_up(120);
  game.frames(10);  // the key-up frame no longer holds F9; ten frames later the level is 0
  EXPECT_EQ(game.g().ses, 0);
  game.frames(1);
  EXPECT_DOUBLE_EQ(game.w().sound().asset_pitch("kem_do"), 1);

  // The lowest bend touch key bends but does not retune.
  game.down(0, 140, 230);
  game.frames(2);
  EXPECT_EQ(game.g().ses, 0);
}

TEST(HelpScreen, HoldsItsPictureAndTheWayBack) {
  KeyboardGame game{on_screen("yardim_alani")};
  for (const char* t : {"yardim_resmi", "ops_geri", "object16", "a_1", "a_2", "a1", "a2", "a3"})
    EXPECT_EQ(game.w().count(t), 1) << t;
  // The similar name `a_3` belongs to the keyboard screen, while `a3` is placed here.
  EXPECT_EQ(game.w().count("a_3"), 0);
  EXPECT_EQ(game.w().input().vkey_count(), 0u);
}

}  // namespace
}  // namespace dk::test
