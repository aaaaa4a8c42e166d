// The opening screen as the program lays it out: the information switch shows the introduction
// overlay and keeps the player on the screen to read it; every other release opens the keyboard.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

double overlay(Player& p) { return p.w().first("o_tanits")->alpha; }

TEST(IntroScreen, TheInformationSwitchShowsTheOverlayAndStaysOnTheScreen) {
  Player p;
  p.frames(70);  // the intro pictures have faded in
  p.tap("o_gerisa");
  ASSERT_EQ(p.w().current_room(), "acilis");
  EXPECT_EQ(overlay(p), 1);
  EXPECT_FALSE(p.w().services().banner_shown());
  p.frames(100);  // time to read it
  EXPECT_EQ(p.w().current_room(), "acilis");
  EXPECT_TRUE(p.drawn_over("o_gerisa2", "o_tanits")) << "the switch stays in view over the overlay";
  EXPECT_DOUBLE_EQ(p.drawn_alpha("o_tanits"), 1);

  // Held and slid off before it is lifted, the switch's touch still stays.
  const Point c = p.centre("o_gerisa2");
  p.down(0, c.x, c.y);
  p.frames(3);
  p.move(0, 400, 300);
  p.frames(3);
  p.up(0);
  p.frames(1);
  EXPECT_EQ(p.w().current_room(), "acilis");
  EXPECT_EQ(overlay(p), 0);

  // Any other release opens the keyboard, also one lifted while a finger holds the switch.
  const Point s = p.centre("o_gerisa");
  p.down(0, s.x, s.y);
  p.down(1, 300, 460);
  p.frames(2);
  p.up(1);
  p.frames(1);
  EXPECT_EQ(p.w().current_room(), "room0");
  EXPECT_TRUE(p.w().services().banner_shown());
}

}  // namespace
}  // namespace dk::test
