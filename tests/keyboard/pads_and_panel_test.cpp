// The effect pads and the do-re-mi panel.

#include <gtest/gtest.h>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

TEST(EffectPads, APressRestartsTheSoundAndShowsThePressedPictureForItsDelay) {
  struct Case {
    std::string pad, sound;
    double speed;
    int delay;
  };
  KeyboardGame game;
  for (const Case& c : std::vector<Case>{{"cosku", "Alla", 0.2, 60},
                                         {"islik", "isliko1", 0.7, 70},
                                         {"zilgit", "zilgit1", 0.7, 80},
                                         {"ziller", "zillers", 0, 100}}) {
    SCOPED_TRACE(c.pad);
    Instance* pad = game.w().first(c.pad);
    ASSERT_NE(pad, nullptr);
    // An arbitrary mark: finding 5 again after the tap shows that a pad press leaves `yanki`
    // alone.
    game.g().yanki = 5;
    game.clear_trace();
    game.tap(c.pad);
    std::vector<TraceRecorder::Event> ev;
    // Other kinds of event are dropped, so the count of two below speaks for stops and plays
    // alone, in the order they came.
    for (const auto& e : game.trace().events())
      if (e.kind == "play" || e.kind == "stop") ev.push_back(e);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].kind, "stop");
    EXPECT_EQ(ev[0].name, c.sound);
    EXPECT_EQ(ev[1].kind, "play");
    EXPECT_EQ(ev[1].name, c.sound);
    EXPECT_EQ(ev[1].priority, 1);
    EXPECT_EQ(game.g().yanki, 5);
    EXPECT_EQ(pad->sprite, "tus_acas");
    EXPECT_DOUBLE_EQ(pad->image_speed, c.speed);

    // A second press 10 frames later re-arms the full delay; the pad never sounds twice at once.
    game.frames(8);
    game.tap(c.pad);
    EXPECT_EQ(game.w().sound().playing_count(c.sound), 1);
    // For cosku the first press is 69 frames old after this and the second 59. The first delay of
    // 60 has run out by then, so a pressed picture proves that the second press started the count
    // again.
    game.frames(c.delay - 2);  // the second press was `delay - 1` frames ago... one frame to go
    EXPECT_EQ(pad->sprite, "tus_acas");
    game.frames(1);
    EXPECT_EQ(pad->sprite, "ozel");
    EXPECT_DOUBLE_EQ(pad->image_speed, 0.7);
  }
}

TEST(EffectPads, PicturesStartOnTheirThirdFrame) {
  KeyboardGame game;
  game.down(0, game.centre("ziller").x, game.centre("ziller").y);
  game.frames(1);
  // Without this flag the test would pass when the picture is not drawn at all, as the loop would
  // check nothing.
  bool drawn = false;
  for (const auto& cmd : game.platform().renderer().cmds())
    if (cmd.name == "tus_acas") {
      EXPECT_EQ(cmd.frame, 2);
      drawn = true;
    }
  EXPECT_TRUE(drawn);
  game.frames(50);
  EXPECT_DOUBLE_EQ(game.w().first("ziller")->image_index, 2);  // speed 0 stands still
}

class Panel : public ::testing::Test {
 protected:
  Panel() {
    // Let the entry path run out.
    for (int i = 0; i < 600 && panel().path; ++i) game.frames(1);
  }
  Instance& panel() { return *game.w().first("yazilari_doremi"); }
  // In these tests a 1 in the second place of the grid moves the panel down and a 1 in the eighth
  // place up. Pushes add to the current speed, so three of 5 give 15.
  void push(const char* grid, double speed) { game.w().move_grid(panel(), grid, speed, true); }
  KeyboardGame game;
};

TEST_F(Panel, TheHiddenButtonSendsItUpUntilTheUpperStopper) {
  ASSERT_EQ(panel().path, nullptr);
  EXPECT_DOUBLE_EQ(panel().alpha, 1);
  const double y0 = panel().y;
  game.tap("d3_gizli");
  EXPECT_DOUBLE_EQ(panel().vspeed, -10);
  EXPECT_LT(panel().y, y0);
  // 60 frames at 10 pixels would make 600, more than the screen's height, so the panel has time to
  // meet the stopper.
  for (int i = 0; i < 60; ++i) game.frames(1);
  EXPECT_DOUBLE_EQ(panel().vspeed, 0);
  const Box stopper = game.w().box(*game.w().first("doremi_durdurucu_ust"));
  EXPECT_TRUE(game.w().box(panel()).overlaps(stopper));
}

TEST_F(Panel, PushesInARowGatherSpeedUntilAStopper) {
  for (int i = 1; i <= 3; ++i) {
    push("010000000", 5);
    game.frames(1);
    // The stopper may be met before the third push; the speed is then 0 and no longer a multiple
    // of 5.
    if (panel().vspeed == 0) break;
    EXPECT_DOUBLE_EQ(panel().vspeed, 5.0 * i);
  }
  game.frames(30);
  EXPECT_DOUBLE_EQ(panel().vspeed, 0);
  EXPECT_TRUE(game.w().box(panel()).overlaps(game.w().box(*game.w().first("doremi_durdurucu_alt"))));

  // Resting on a stopper, a push into it moves it no further and it rests again; a push away sets
  // it moving.
  const double y = panel().y;
  push("010000000", 2);
  game.frames(1);
  EXPECT_DOUBLE_EQ(panel().y, y);
  EXPECT_DOUBLE_EQ(panel().vspeed, 0);
  push("000000010", 2);
  game.frames(1);
  EXPECT_DOUBLE_EQ(panel().y, y - 2);
  EXPECT_DOUBLE_EQ(panel().vspeed, -2);
}

TEST_F(Panel, HoweverFastItComesToRestAtTheStopperAndNeverPassesIt) {
  const double top = game.w().first("doremi_durdurucu_ust")->y, bottom = game.w().first("doremi_durdurucu_alt")->y;
  // Speeds add up, so each push counts on the one before having ended at rest. At 5 pixels a
  // frame, 30 frames cover 150, enough to cross between the stoppers; at 5000 a single step would
  // leap over a stopper if just its end point were tested.
  for (double speed : {5.0, 37.0, 120.0, 5000.0}) {
    SCOPED_TRACE(speed);
    for (const char* grid : {"000000010", "010000000"}) {
      push(grid, speed);
      for (int f = 0; f < 30; ++f) {
        game.frames(1);
        ASSERT_GE(panel().y, top);
        ASSERT_LE(panel().y, bottom);
      }
      EXPECT_DOUBLE_EQ(panel().vspeed, 0);
    }
  }
}

}  // namespace
}  // namespace dk::test
