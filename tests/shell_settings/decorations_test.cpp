/*
 * Runs the shell's decorative objects on the headless platform and checks how they fade, drift,
 * turn, change type and disappear. Apart from the catalogue check, a test puts a few placements on
 * a ShellGame screen, keeps a reference to an instance, steps frames or touches, and reads the
 * instance's fields in between. Frame counts add up from the start of the screen, so an extra
 * frame put in early shifts every later expectation of that test. Where an object draws random
 * numbers, the test repeats over several seeds and accepts a set of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "tests/shell_settings/shell_fixture.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

// Frames after the screen starts, alpha, and the type by then.
const Fade kFades[] = {
    {{"o_cd"},
     {{1, 0, "o_cd"}, {29, 0, "o_cd"}, {30, 0.2, "o_cd"}, {36, 0.8, "o_cd"}, {38, 0.9, "o_cd"}, {40, 1, "o_cd"},
      {200, 1, "o_cd"}}},
    {{"o_ekran2"}, {{29, 0, "o_ekran2"}, {30, 0.2, "o_ekran2"}, {36, 0.8, "o_ekran2"}, {38, 1, "o_ekran2"},
                    {200, 1, "o_ekran2"}}},
    {{"diyez_isik"}, {{1, 0, "diyez_isik"}, {2, 0.2, "diyez_isik"}, {10, 0.9, "diyez_isik"}, {12, 1, "diyez_isik"},
                      {200, 1, "diyez_isik"}}},
    {{"o_ekran_isik"},
     {{29, 0, "o_ekran_isik"}, {40, 1, "o_ekran_isik"}, {42, 0.8, "o_ekran_isik"}, {44, 0.5, "o_ekran_isik"},
      {46, 0.2, "o_ekran_isik"}, {47, 0.2, "o_ekran_isik"}, {48, 0, "o_ekran2"}, {77, 0, "o_ekran2"},
      {78, 0.2, "o_ekran2"}, {85, 0.8, "o_ekran2"}, {86, 1, "o_ekran2"}, {300, 1, "o_ekran2"}}},
};

TEST(Decorations, FadingPictures) {
  // A fresh game for each row keeps the table's frame numbers counted from that picture's own
  // start. Only the first type is placed; the rows follow it through a change. For example,
  // o_ekran_isik becomes o_ekran2 at frame 48 and then climbs that type's own ladder from there:
  // 48 + 30 = 78 gives 0.2 and 48 + 38 = 86 gives 1.
  for (const Fade& f : kFades) {
    ShellGame g;
    g.screen({{f.types[0], 300, 200}});
    expect_fades(g, {f});
  }
  // The record keeps its first picture.
  ShellGame g;
  g.screen({{"o_cd", 300, 200}});
  g.frames(50);
  EXPECT_EQ(g.only("o_cd").image_index, 0);
  EXPECT_EQ(g.only("o_cd").image_speed, 0);
}

// o_pirilti3 and o_pirilti4 alternate without end; the frames given as "15 or 20" and "50 or 60"
// are drawn at each creation, the rise anew every frame.
TEST(Decorations, SparklesThreeAndFourAlternate) {
  std::set<double> alpha_at_50;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    GameOptions o = ShellGame::quiet();
    o.seed = seed;
    ShellGame g(o);
    g.screen({{"o_pirilti3", 400, 300}});
    // This reference is used for the whole run, because a change of type keeps the same instance.
    Instance& s = g.only("o_pirilti3");
    double y = s.y;
    for (int frame = 1; frame <= 280; ++frame) {
      g.frames(1);
      const double rise = y - s.y;
      y = s.y;
      // The type is read after the frame, so in changeover frame 70 the step must already fit
      // o_pirilti4. Rounding to hundredths removes the error of repeated subtraction, which would
      // make the exact set lookup miss.
      const std::set<double> allowed = s.is("o_pirilti3") ? std::set<double>{0.1, 0.2} : std::set<double>{0.08, 0.1};
      EXPECT_TRUE(allowed.count(std::round(rise * 100) / 100)) << "rise " << rise << " at " << frame;
      // One pair lasts 140 frames: frame 140 gives 140 and frame 141 gives 1 again, so 280 frames
      // check two whole cycles.
      const int in_cycle = (frame - 1) % 140 + 1;  // frames into the current pair
      if (in_cycle == 4) {
        EXPECT_EQ(s.alpha, 0) << frame;
      }
      if (in_cycle == 5) {
        EXPECT_DOUBLE_EQ(s.alpha, 0.1) << frame;
      }
      if (in_cycle == 49) {
        EXPECT_DOUBLE_EQ(s.alpha, 0.9) << frame;
      }
      // The value here depends on the random draw, so it is only collected; 20 seeds with two
      // cycles each give 40 samples for the check at the end.
      if (in_cycle == 50) {
        alpha_at_50.insert(s.alpha);
      }
      if (in_cycle >= 60 && in_cycle < 70) {
        EXPECT_DOUBLE_EQ(s.alpha, 1) << frame;
      }
      if (in_cycle < 70) {
        EXPECT_TRUE(s.is("o_pirilti3")) << frame;
      }
      if (in_cycle == 70) {
        EXPECT_DOUBLE_EQ(s.alpha, 1) << frame;
      }
      if (in_cycle == 75) {
        EXPECT_DOUBLE_EQ(s.alpha, 0.8) << frame;
      }
      if (in_cycle >= 70 && in_cycle < 140) {
        EXPECT_TRUE(s.is("o_pirilti4")) << frame;
      }
      if (in_cycle == 140) {
        EXPECT_TRUE(s.is("o_pirilti3") && s.alpha == 0) << frame;
      }
    }
  }
  EXPECT_EQ(alpha_at_50, (std::set<double>{0.9, 1})) << "both frames of '50 or 60' come up";
}

TEST(Decorations, SparklePairRunsOnceThenRisesForGood) {
  ShellGame g;
  g.screen({{"o_pirilti_1", 400, 470}});
  Instance& s = g.only("o_pirilti_1");
  g.frames(1);
  EXPECT_DOUBLE_EQ(s.vspeed, -0.3);
  g.frames(83);
  EXPECT_TRUE(s.is("o_pirilti_1"));
  g.frames(1);  // 85
  EXPECT_TRUE(s.is("o_pirilti_2"));
  EXPECT_EQ(s.alpha, 1);
  EXPECT_DOUBLE_EQ(s.vspeed, -0.4);
  g.frames(10);  // 95
  EXPECT_DOUBLE_EQ(s.alpha, 0.2);
  g.frames(30);  // 125
  EXPECT_DOUBLE_EQ(s.alpha, 0.3);
  g.frames(4);  // 129
  EXPECT_TRUE(s.is("o_pirilti_2"));
  g.frames(1);  // 130
  EXPECT_TRUE(s.is("o_pirilti_1"));
  // Long enough for another change after 85 frames to show. The alpha and speed are the ones
  // o_pirilti_2 left behind, not the -0.3 of the start, so changing back resets neither. Starting
  // at y 470 leaves room to rise all this time without leaving the screen.
  g.frames(600);
  EXPECT_TRUE(s.is("o_pirilti_1"));
  EXPECT_DOUBLE_EQ(s.alpha, 0.3);
  EXPECT_DOUBLE_EQ(s.vspeed, -0.4);
}

TEST(Decorations, SparkleOneFadesOnceAndGoes) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    GameOptions o = ShellGame::quiet();
    o.seed = seed;
    ShellGame g(o);
    g.screen({{"o_pirilti1", 400, 300}});
    Instance& s = g.only("o_pirilti1");
    // The map is ordered by frame, and the loop below relies on that: it only steps forward, from
    // the last checkpoint to the next.
    const std::map<int, double> alpha{{4, 1}, {5, 1}, {10, 0.7}, {15, 0.5}, {35, 0.3}, {40, 0.2}, {45, 0.1}, {49, 0.1}};
    double y = s.y;
    int done = 0;
    for (const auto& [frame, a] : alpha) {
      for (; done < frame; ++done) {
        g.frames(1);
        const double rise = std::round((y - s.y) * 10) / 10;
        y = s.y;
        EXPECT_TRUE(rise == 0.2 || rise == 0.4 || rise == 0.6) << rise;
      }
      EXPECT_DOUBLE_EQ(s.alpha, a) << frame;
    }
    // 49 + 11 = 60. The instance should be gone now, so s must not be read after this.
    g.frames(11);
    EXPECT_TRUE(g.all("o_pirilti1").empty()) << "gone by frame 60";
  }
}

// Drifters and sparkles come back to their start once wholly outside the screen.
TEST(Decorations, BackToStartWhenOutside) {
  struct Case {
    const char* type;
    double x, y;
  };
  for (const Case& c : {Case{"o_ef1", 100, 10}, Case{"o_ef3", 10, 100}, Case{"o_pirilti_1", 100, 5},
                        Case{"o_pirilti3", 100, 2}, Case{"o_pirilti4", 100, 2}, Case{"o_pirilti1", 100, 3}}) {
    ShellGame g;
    g.screen({{c.type, c.x, c.y}});
    Instance& i = *g.all(c.type)[0];
    bool came_back = false;
    double lo_x = i.x, lo_y = i.y;
    for (int f = 0; f < 200 && !came_back; ++f) {
      const double px = i.x, py = i.y;
      g.frames(1);
      lo_x = std::min(lo_x, i.x);
      lo_y = std::min(lo_y, i.y);
      // These objects only move up or left, so a coordinate that grows can only be the jump back
      // to the start.
      came_back = i.x > px || i.y > py;
    }
    ASSERT_TRUE(came_back) << c.type;
    EXPECT_EQ(i.x, c.x) << c.type;
    EXPECT_EQ(i.y, c.y) << c.type;
    // It came back in the frame it lay wholly outside: beyond its 24- or 12-pixel picture.
    const double size = c.type[2] == 'e' ? 24 : 12;
    // The margin is the largest step, 0.6 for o_pirilti1, plus a little for rounding. For o_ef1
    // the lowest position seen must lie between -24.61 and -23.39. The coordinate that does not
    // move stays positive, so the minimum picks the moving one.
    EXPECT_LE(std::min(lo_x, lo_y), -size + 0.61) << c.type;
    EXPECT_GT(std::min(lo_x, lo_y), -size - 0.61) << c.type;
  }
  // Drifters move at 0.3 a frame.
  ShellGame g;
  g.screen({{"o_ef1", 100, 300}, {"o_ef3", 300, 100}});
  g.frames(10);
  EXPECT_NEAR(g.only("o_ef1").y, 297, 1e-9);
  EXPECT_NEAR(g.only("o_ef3").x, 297, 1e-9);
}

TEST(Decorations, EdgeContactSendsTwoSparklesBack) {
  for (const auto& [type, back] : {std::pair{"o_pirilti4", true}, std::pair{"o_pirilti1", true},
                                   std::pair{"o_pirilti3", false}}) {
    ShellGame g;
    g.screen({{"kenar_cizgisi", 0, 200}, {type, 400, 198}});
    Instance& s = *g.all(type)[0];
    g.frames(20);
    if (back) {
      // Left alone, o_pirilti4 would have risen at least 20 * 0.08 = 1.6 pixels by now.
      EXPECT_EQ(s.y, 198) << type;
    } else {
      EXPECT_LT(s.y, 198 - 1) << type;
    }
  }
}

TEST(Decorations, OneWayMovers) {
  ShellGame g;
  g.screen({{"o_efekt1", 100, 100}});
  Instance& e = g.only("o_efekt1");
  EXPECT_EQ(e.depth, -50);
  g.frames(40);
  EXPECT_EQ(e.x, 100 + 30 * 40);
  EXPECT_EQ(g.all("o_efekt1").size(), 1u);  // outside for good

  // buu heads for where the touch was at its creation and goes on past it.
  g.down(0, 400, 300);
  // The touch needs a frame to be applied before buu is created, since its heading is taken at
  // creation.
  g.frames(1);
  Instance& b = g.w().create("buu", 100, 0);
  g.up(0);
  g.frames(1);
  EXPECT_NEAR(b.speed(), 10, 1e-9);
  // Angles run counter-clockwise while y grows downwards, so 300 right and 300 down is 315
  // degrees. The finger is already up, which shows the heading is kept.
  EXPECT_NEAR(b.direction(), 315, 1e-9);
  // The target is about 424 pixels away, 43 frames at speed 10, so 60 more frames carry it well
  // past.
  g.frames(60);
  EXPECT_GT(b.x, 400);
  EXPECT_GT(b.y, 300);
}

TEST(Decorations, KnobsTurnUnderTheFinger) {
  ShellGame g;
  g.screen({{"object23", 400, 240}, {"tek_2", 600, 240}, {"tek_2", 400, 100}, {"object30", 200, 240}});
  Instance& knob = g.only("object23");
  auto teks = g.all("tek_2");
  g.down(0, 420, 240);
  g.frames(1);
  EXPECT_NEAR(knob.angle, 0, 1e-9);
  EXPECT_NEAR(teks[0]->angle, 180, 1e-9);
  // The touch is 20 right of and 140 below this one; atan2 gives about -81.9, and adding 360
  // brings it to the expected 278.1.
  EXPECT_NEAR(teks[1]->angle, std::atan2(-140, 20) * 180 / M_PI + 360, 1e-9);
  g.move(0, 400, 220);
  g.frames(1);
  EXPECT_NEAR(knob.angle, 90, 1e-9);
  EXPECT_NEAR(teks[0]->angle, std::atan2(20, -200) * 180 / M_PI, 1e-9);
  EXPECT_NEAR(teks[1]->angle, 270, 1e-9);
  g.up(0);
  g.frames(1);
  // A touch away from the knob must leave its angle alone.
  g.tap(700, 400);
  EXPECT_NEAR(knob.angle, 90, 1e-9);

  // object30 turns clockwise 5 degrees a held frame: 180 in 36 frames.
  const Point p = g.centre("object30");
  g.down(1, p.x, p.y);
  g.frames(36);
  // The angle is not wrapped, so half a turn clockwise reads -180 and not 180.
  EXPECT_NEAR(g.only("object30").angle, -180, 1e-9);
  // The finger stays down but leaves the picture, and that alone stops the turning.
  g.move(1, 700, 400);
  g.frames(5);
  EXPECT_NEAR(g.only("object30").angle, -180, 1e-9);
}

TEST(Decorations, TextComesInAlongItsPathAndStops) {
  ShellGame g;
  g.screen({{"yazilar2", 250, 326}});
  Instance& t = g.only("yazilar2");
  const Path& path = *g.w().paths().find("yol_yazilar2");
  const Point end = path.points().back();
  g.frames(1);
  EXPECT_NEAR(std::hypot(t.x - 250, t.y - 326), 5, 1e-9) << "5 pixels a frame";
  g.frames(static_cast<int>(std::ceil(path.length() / 5)) + 10);
  // The path's points are offsets from the placement, so the end is added to the starting
  // position. The ten spare frames above show that it stays there.
  EXPECT_NEAR(t.x, 250 + end.x, 1e-9);
  EXPECT_NEAR(t.y, 326 + end.y, 1e-9);
  EXPECT_EQ(t.path, nullptr) << "stopped at the path's end";
  EXPECT_EQ(t.alpha, 1);
}

// The catalogue holds the paths the shell's objects follow.
TEST(Decorations, CatalogueHoldsTheShellsPaths) {
  Game plain(ShellGame::quiet());
  for (const char* name : {"yol_el", "yol_yazilar2"}) EXPECT_NE(plain.w().paths().find(name), nullptr) << name;
}

TEST(Decorations, HiddenForTwoHundredFramesFromTheLastPress) {
  ShellGame g;
  g.screen({{"reklamis", 600, 300}});
  Instance& r = g.only("reklamis");
  g.tap("reklamis");  // pressed in frame 0
  EXPECT_EQ(r.alpha, 0);
  g.frames(148);
  ASSERT_EQ(g.w().frame(), 150);
  g.tap("reklamis");  // pressed in frame 150
  // A tap takes two frames, so 152 have run and this brings the count to 350, with frame 349 the
  // last one run. The first press alone would have ended at 200; the second restarts the wait, and
  // frame 350 shows the picture again.
  g.frames(350 - 152);
  EXPECT_EQ(r.alpha, 0);
  g.frames(1);
  EXPECT_EQ(r.alpha, 1);
}

TEST(Decorations, FarewellIsDrawnOnTheScreenLayerOnly) {
  ShellGame g;
  g.screen({{"o_gosmek", 200, 190}, {"o_efekt1", 0, 0}, {"diyez_isik", 10, 10}});
  g.frames(1);
  const auto& cmds = g.platform().renderer().cmds();
  ASSERT_FALSE(cmds.empty());
  int farewells = 0;
  for (const auto& c : cmds) farewells += c.name == "o_gosmek";
  EXPECT_EQ(farewells, 1);
  // The farewell is placed first yet must be the last command, so placement order does not decide
  // this.
  EXPECT_EQ(cmds.back().name, "o_gosmek");
  EXPECT_EQ(cmds.back().x, 200);
  EXPECT_EQ(cmds.back().y, 190);
}

}  // namespace
}  // namespace dk::test
