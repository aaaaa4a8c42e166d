// The rhythm controls on the keyboard screen as the program lays it out.
#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"

namespace dk::test {
namespace {

// Ordered from the lowest step to the highest. Some steps have two buttons, for example aa5 and
// ddoksans both set -2, so a contact check has to try every name.
const char* const kTempoButtons[] = {"aa6",       "aa5", "ddoksans", "aa4", "yuzonn", "aa7duz", "aa1",
                                     "yuzoyusss", "aa2", "yyuzotuz", "aa3", "ab3",    "ab4"};

// GoogleTest builds a new fixture for each test, so the bank, tempo step and sounds of one test
// never reach the next.
class Room0 : public ::testing::Test {
 protected:
  Game game_{on_screen("room0")};
};

TEST_F(Room0, StartsInBankAWithTheGateLockedAndTheTempoAtZero) {
  Game& g = game_;
  g.frames(1);
  EXPECT_EQ(g.g().abank, 1);
  EXPECT_EQ(g.g().reklam, 1);
  EXPECT_EQ(g.g().drv, 0);
  EXPECT_EQ(g.g().atak, 0);
  EXPECT_FALSE(rhythm::family_selected(g.g().varvar));
  ASSERT_EQ(g.w().count("ritimisik"), 1);
  EXPECT_EQ(g.w().first("ritimisik")->x, g.w().first("bankA_acik")->x);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(g.w().count(rhythm::idle_name(n)), 1) << n;
}

TEST_F(Room0, TheEdgeObjectAndTheSelectorAtRestTouchNoTempoButton) {
  World& w = game_.w();
  std::vector<Box> buttons;
  for (const char* b : kTempoButtons) {
    ASSERT_NE(w.first(b), nullptr) << b;
    buttons.push_back(w.box(*w.first(b)));
  }
  auto touches_a_button = [&](const Instance& i) {
    for (const Box& b : buttons)
      if (w.box(i).overlaps(b)) return true;
    return false;
  };
  // Without this check the loop below would pass on a screen that has no edge object at all.
  ASSERT_GT(w.count("kenar_cizgisi"), 0);
  w.each("kenar_cizgisi", [&](Instance& e) { EXPECT_FALSE(touches_a_button(e)) << e.x << "," << e.y; });
  ASSERT_NE(w.first("tempo_secici"), nullptr);
  EXPECT_FALSE(touches_a_button(*w.first("tempo_secici")));
  // A contact would show up here as a changed step: an edge object on aa6, for one, holds it at
  // -3.
  game_.frames(5);
  EXPECT_EQ(game_.g().drv, 0);
}

TEST_F(Room0, ARhythmRisesWithTheTempoAndStops) {
  Game& g = game_;
  g.frames(2);
  g.clear_trace();
  g.tap("aa_3_bos");
  const auto plays = g.trace().of("play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].name, "yk2");
  EXPECT_EQ(plays[0].priority, 10);
  EXPECT_TRUE(plays[0].loop);
  g.tap("art_");
  g.tap("art_");
  // Two taps take the step from 0 to 2, and step 2 plays at pitch 1.2.
  EXPECT_DOUBLE_EQ(g.w().sound().effective_pitch(plays[0].handle), 1.2);
  g.clear_trace();
  g.tap("stopp");
  EXPECT_EQ(g.trace().of("stop_all").size(), 1u);
  EXPECT_FALSE(g.w().sound().playing(plays[0].handle));
  EXPECT_EQ(g.w().count("aa_3"), 0);
}

TEST_F(Room0, TheSelectorDraggedOntoAButtonSetsItsStep) {
  Game& g = game_;
  g.frames(2);
  g.drag_left("tempo_secici", g.centre("aa2").x);
  // The touch is still down here. The step must survive the release too, though the selector
  // springs back to its start.
  EXPECT_EQ(g.g().drv, 2);
  g.up(0);
  g.frames(1);
  EXPECT_EQ(g.g().drv, 2);
  EXPECT_DOUBLE_EQ(g.w().first("tempo_secici")->x, g.w().first("tempo_secici")->xstart);
}

TEST_F(Room0, TheVariationModeRoad) {
  Game& g = game_;
  g.frames(2);
  g.tap("o_bbb");
  EXPECT_EQ(g.g().abank, 6);
  g.clear_trace();
  g.tap("aa_5_bos");
  // Slot 5 selects family 4, whose second and third variations are swapped, so the slot plays oy3
  // and button 3 plays oy2.
  EXPECT_EQ(g.plays(), std::vector<std::string>{"oy3"});
  g.clear_trace();
  g.tap("o_varvar3_acik");
  EXPECT_EQ(g.plays(), std::vector<std::string>{"oy2"});
  g.tap("o_aaa");
  EXPECT_EQ(g.g().abank, 1);
  EXPECT_EQ(g.w().count("bankA_acik"), 1);
}

TEST_F(Room0, BankCAsksForTheAdvertisementAndYesOpensIt) {
  Game& g = game_;
  g.frames(2);
  g.tap("bankC_kapali");
  EXPECT_EQ(g.w().count("yes_rek_acik"), 1);
  g.tap("yes_rek_acik");
  // While reklam is 1, a slot press in bank C starts nothing; at 0 the tap on slot 2 can start its
  // loop.
  EXPECT_EQ(g.g().reklam, 0);
  g.clear_trace();
  g.tap("aa_2_bos");
  EXPECT_EQ(g.plays(), std::vector<std::string>{"sound1d"});
}

}  // namespace
}  // namespace dk::test
