// The variation buttons on the keyboard screen: a rhythm loop of rhythm banks 1 to 5 never plays
// beside a variation, however the player got there.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

TEST(Variations, NoFamilyIsLeftSelectedWhenTheKeyboardScreenIsEnteredAgain) {
  Player p;
  p.to_keyboard();
  p.tap("o_bbb");
  p.tap("aa_9_bos");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"or2"}));
  p.to_help();
  p.help_to_keyboard();
  EXPECT_EQ(p.g().abank, 1);
  p.tap("aa_9_bos");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"ritim9"}));
  p.tap("o_varvar3_acik");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"ritim9"}));

  // The variation mode chosen again selects a family as before.
  p.tap("o_bbb");
  p.tap("o_varvar3_acik");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"yk3"}));
}

TEST(Variations, ATouchSlidingOntoTheVariationSwitchSelectsNoFamily) {
  Player p;
  p.to_keyboard();
  const Point on = p.centre("o_bbb");
  p.down(0, on.x, on.y + 30);  // below the switch, on nothing that answers
  p.frames(1);
  p.move(0, on.x, on.y);
  p.frames(5);
  p.up(0);
  p.frames(1);
  EXPECT_EQ(p.g().abank, 1) << "no press: still five-bank mode";
  p.tap("aa_2_bos");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"sound1"}));
  p.tap("o_varvar2_acik");
  EXPECT_EQ(p.rhythm_loops(), (std::vector<std::string>{"sound1"}));

  // While it rests there it still stops every sound and resets every slot, as a held switch does.
  p.down(0, on.x, on.y + 30);
  p.frames(1);
  p.move(0, on.x, on.y);
  p.frames(1);
  EXPECT_TRUE(p.rhythm_loops().empty());
  EXPECT_EQ(p.w().count("aa_2"), 0);
  p.up(0);
  p.frames(1);
}

}  // namespace
}  // namespace dk::test
