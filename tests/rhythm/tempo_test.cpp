#include <gtest/gtest.h>

#include "tests/rhythm/rhythm_game.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

std::string display(RhythmGame& r) { return r.one("o_yuz20").sprite; }

TEST(Tempo, PlusAndMinusCountWithoutBoundAndThePitchStopsAtTheTableEnds) {
  RhythmGame r;
  r.tap_slot(3);
  struct Press {
    const char* button;
    int step;
    double pitch;
    const char* shown;
  };
  const Press presses[] = {
      {"art_", 1, 1.1, "yuz30"},  {"art_", 2, 1.2, "yuz40"},  {"art_", 3, 1.3, "yuz50"},
      {"art_", 4, 1.4, "yuz50"},  {"art_", 5, 1.5, "yuz50"},  {"art_", 6, 1.5, "yuz50"},
      {"art_", 7, 1.5, "yuz50"},  {"eksi", 6, 1.5, "yuz50"},  {"eksi", 5, 1.5, "yuz50"},
      {"eksi", 4, 1.4, "yuz50"},
  };
  for (const Press& p : presses) {
    r.tap(p.button);
    EXPECT_EQ(r.g().drv, p.step);
    EXPECT_DOUBLE_EQ(r.loop_pitch(3), p.pitch) << p.step;
    EXPECT_EQ(display(r), p.shown) << p.step;
  }

  RhythmGame down;
  down.tap_slot(3);
  const double low[] = {0.9, 0.8, 0.6, 0.6, 0.6};
  for (int k = 0; k < 5; ++k) {
    down.tap("eksi");
    EXPECT_DOUBLE_EQ(down.loop_pitch(3), low[k]);
  }
  EXPECT_EQ(down.g().drv, -5);
  EXPECT_EQ(display(down), "seksen");
}

// Held, each button sets its step; the display shows its own table's picture for steps -3 to 3 in
// the same frame, and the button's forced picture for 4 and 5.
TEST(Tempo, HoldingAStepButtonSetsItsStep) {
  struct Case {
    const char* button;
    int step;
    const char* shown;
  };
  const Case cases[] = {
      {"aa6", -3, "seksen"},   {"aa5", -2, "doksan"}, {"ddoksans", -2, "doksan"}, {"aa4", -1, "yuz10"},
      {"yuzonn", -1, "yuz10"}, {"aa7duz", 0, "yuz20"}, {"aa1", 1, "yuz30"},       {"yuzoyusss", 1, "yuz30"},
      {"aa2", 2, "yuz40"},     {"yyuzotuz", 2, "yuz40"}, {"aa3", 3, "yuz50"},     {"ab3", 4, "yuz50"},
      {"ab4", 5, "yuz50"},
  };
  const double pitch[] = {0.6, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5};
  for (const Case& c : cases) {
    RhythmGame r;
    r.tap_slot(3);
    r.one("o_yuz20").set_sprite("yuz20");
    const Point p = r.centre(c.button);
    r.down(0, p.x, p.y);
    r.frames(1);
    EXPECT_EQ(r.g().drv, c.step) << c.button;
    EXPECT_EQ(display(r), c.shown) << c.button;
    r.frames(1);
    EXPECT_DOUBLE_EQ(r.loop_pitch(3), pitch[c.step + 3]) << c.button;
    r.up(0);
    r.frames(2);
    EXPECT_EQ(r.g().drv, c.step) << c.button;
  }
}

TEST(Tempo, TheSelectorSetsTheStepOnContactAndSpringsBackLeavingIt) {
  RhythmGame r;
  r.tap_slot(3);
  Instance& knob = r.one("tempo_secici");
  const double rest = knob.x;

  r.drag_left("tempo_secici", r.centre("aa2").x);
  EXPECT_DOUBLE_EQ(r.centre("tempo_secici").x, r.centre("aa2").x);
  EXPECT_EQ(r.g().drv, 2);
  EXPECT_EQ(display(r), "yuz30");  // the contact picture is the one drawn
  r.frames(1);
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 1.2);

  r.up(0);
  r.frames(1);
  EXPECT_DOUBLE_EQ(knob.x, rest);
  EXPECT_EQ(r.g().drv, 2);
  EXPECT_EQ(display(r), "yuz40");  // the display's own picture from the first frame after contact

  // Step 4 has no picture of its own: the contact picture stays after the contact.
  knob.x = r.one("ab3").x;
  r.frames(1);
  EXPECT_EQ(r.g().drv, 4);
  EXPECT_EQ(display(r), "yuz40");
  knob.x = rest;
  r.frames(2);
  EXPECT_EQ(display(r), "yuz40");
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 1.4);
}

TEST(Tempo, TheSelectorStaysOnTheRowAndAtRestOverlapsNoButton) {
  RhythmGame r;
  Instance& knob = r.one("tempo_secici");
  r.frames(2);
  EXPECT_EQ(r.g().drv, 0);  // at rest it touches no tempo button
  // Dragged past the row's left end it stops on the first button it partners.
  r.drag_left("tempo_secici", 60);
  EXPECT_DOUBLE_EQ(r.w().box(knob).l, r.w().box(r.one("aa5")).l);
  EXPECT_EQ(r.g().drv, -2);
  r.up(0);
  r.frames(1);
  // Touched right of its centre at rest, it stays at its rest place.
  const Point p = r.centre("tempo_secici");
  r.down(0, p.x + 15, p.y);
  r.frames(1);
  EXPECT_DOUBLE_EQ(knob.x, knob.xstart);
  r.up(0);
  r.frames(1);
}

TEST(Tempo, TheEdgeObjectOnTheLowestButtonHoldsTheStepAtMinusThree) {
  RhythmGame r;
  r.tap_slot(3);
  Instance& lowest = r.one("aa6");
  r.w().create("kenar_cizgisi", lowest.x, lowest.y);
  r.frames(1);
  EXPECT_EQ(r.g().drv, -3);
  r.frames(1);
  EXPECT_EQ(display(r), "seksen");  // from the second frame, by the display's own table
  r.tap("art_");
  EXPECT_EQ(r.g().drv, -3);
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 0.6);
}

TEST(Tempo, StartingARhythmSetsTheStepBackToZero) {
  RhythmGame r;
  for (int k = 0; k < 3; ++k) r.tap("art_");
  ASSERT_EQ(r.g().drv, 3);
  r.tap_slot(3);
  EXPECT_EQ(r.g().drv, 0);
  EXPECT_DOUBLE_EQ(r.loop_pitch(3), 1);
  EXPECT_EQ(display(r), "yuz20");
  // The stop button keeps the step, and the display its picture.
  for (int k = 0; k < 3; ++k) r.tap("art_");
  r.tap("stopp");
  EXPECT_EQ(r.g().drv, 3);
  EXPECT_EQ(display(r), "yuz50");
}

TEST(Tempo, TheDisplayFadesInFromFrameThirtyToForty) {
  RhythmGame r;  // the screen started one frame before the test's first frame
  expect_fades(r, {{{"o_yuz20"}, {{0, 0}, {29, 0}, {30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 0.9}, {40, 1}}}});
}

}  // namespace
}  // namespace dk::test
