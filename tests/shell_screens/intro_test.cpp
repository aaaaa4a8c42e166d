// The intro elements: the three fade-in ladders and the overlay switch.
#include <gtest/gtest.h>

#include "tests/support/fades.h"
#include "tests/support/shell_game.h"

namespace dk::test {
namespace {

TEST(Intro, PicturesFadeInOneAfterAnother) {
  ShellGame g{GameOptions{}};  // from the first screen
  ASSERT_EQ(g.w().current_room(), "acilis");
  ASSERT_EQ(g.w().frame(), 0);
  // The opacity of each picture once that many frames of the intro have run.
  expect_fades(g, {{{"kotrols"},
                    {{0, 0}, {4, 0}, {5, 0.2}, {11, 0.7}, {12, 0.7}, {13, 0.8}, {15, 0.8}, {16, 1}, {200, 1}}},
                   {{"o_welco"}, {{24, 0}, {25, 0.2}, {45, 0.8}, {50, 1}, {200, 1}}},
                   {{"o_devam_tr"}, {{49, 0}, {50, 0.2}, {62, 0.8}, {64, 0.8}, {65, 1}, {200, 1}}}});
  // The welcome picture turns a frame every 33 1/3 frames.
  EXPECT_EQ(g.w().first("o_welco")->image_speed, 0.03);
}

TEST(Intro, TheSwitchShowsAndHidesTheOverlayWhileTheLaddersGoOn) {
  ShellGame g(on_screen("bahln"));
  g.start_with({{"kotrols", 160, 30}, {"o_tanits", 100, 50}, {"o_gerisa", 746, 10}});
  EXPECT_EQ(g.w().first("o_tanits")->alpha, 0) << "placed hidden";
  g.run_to(8);

  // Held for several frames, one press toggles once.
  g.down_on("o_gerisa");
  g.frames(4);
  g.up(0);
  g.frames(1);
  EXPECT_EQ(g.w().first("o_tanits")->alpha, 1);
  ASSERT_EQ(g.w().count("o_gerisa2"), 1);
  EXPECT_EQ(g.w().count("o_gerisa"), 0);
  EXPECT_EQ(g.w().first("o_gerisa2")->sprite, "o_gerisa2");
  EXPECT_EQ(g.w().first("kotrols")->alpha, 0.8) << "frame 13: the ladder goes on";

  g.tap("o_gerisa2");
  EXPECT_EQ(g.w().first("o_tanits")->alpha, 0);
  ASSERT_EQ(g.w().count("o_gerisa"), 1);
  EXPECT_EQ(g.w().first("o_gerisa")->sprite, "o_gerisa");
  g.run_to(16);
  EXPECT_EQ(g.w().first("kotrols")->alpha, 1);
}

}  // namespace
}  // namespace dk::test
