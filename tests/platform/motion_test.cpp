// Motion and direction grids, paths, outside the screen, collisions, animation and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/world_rig.h"

namespace dk::test {
namespace {

using Log = std::vector<std::string>;

TEST(Motion, SpeedAndDirectionAndHorizontalSpeed) {
  WorldRig r;
  r.type("t");
  r.screen({{"t", 100, 100}, {"t", 100, 100}});
  auto all = r.w().instances();
  all[0]->set_motion(90, 3);  // up: the screen's y axis points down
  // Setting hspeed alone leaves the vertical speed at 0, so the direction reads 0 degrees, and two
  // frames at 2 take x from 100 to 104.
  all[1]->hspeed = 2;
  r.frames(2);
  EXPECT_DOUBLE_EQ(all[0]->x, 100);
  EXPECT_DOUBLE_EQ(all[0]->y, 94);
  EXPECT_DOUBLE_EQ(all[0]->speed(), 3);
  EXPECT_DOUBLE_EQ(all[0]->direction(), 90);
  EXPECT_DOUBLE_EQ(all[1]->x, 104);
  EXPECT_DOUBLE_EQ(all[1]->direction(), 0);
  // Down-left at length sqrt(2) splits into hspeed = sqrt(2) * cos 225 = -1 and vspeed = -sqrt(2)
  // * sin 225 = 1. The sign flips because y points down. The trigonometry rounds, hence the
  // tolerance.
  all[1]->set_motion(225, std::sqrt(2.0));
  EXPECT_NEAR(all[1]->hspeed, -1, 1e-12);
  EXPECT_NEAR(all[1]->vspeed, 1, 1e-12);
}

TEST(Motion, DirectionGrids) {
  struct Case {
    const char* grid;
    double dx, dy;  // per frame at speed 4
  };
  // The nine characters are read from the bottom row up, left to right within a row. Cell k gives
  // the direction (k % 3 - 1, 1 - k / 3): cell 7 is (0, -1), straight up, and cell 0 is (-1, 1),
  // down-left. A diagonal keeps the total speed at 4, so its parts are 4 / sqrt(2) = 2.828.
  const std::vector<Case> cases = {
      {"000000010", 0, -4}, {"010000000", 0, 4},  {"000100000", -4, 0},
      {"000001000", 4, 0},  {"000010000", 0, 0},  {"100000000", -2.8284271247461903, 2.8284271247461903},
      {"000000001", 2.8284271247461903, -2.8284271247461903},
      {"000000000", 1, 1},  // no marked cell: the motion stays as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    WorldRig r;
    r.type("t");
    r.screen({{"t", 100, 100}});
    Instance& i = *r.w().first("t");
    // A starting motion of (1, 1) tells replacing from adding: "000001000" must give (4, 0) and
    // not (5, 1). It also lets the grid without a mark show that nothing was touched.
    i.hspeed = 1;
    i.vspeed = 1;
    r.w().move_grid(i, c.grid, 4, false);
    r.frames();
    EXPECT_NEAR(i.x - 100, c.dx, 1e-9);
    EXPECT_NEAR(i.y - 100, c.dy, 1e-9);
  }
}

TEST(Motion, RelativeMovesAddAndTheStopCellHalts) {
  WorldRig r;
  r.type("panel");
  r.screen({{"panel", 100, 300}});
  Instance& p = *r.w().first("panel");
  std::vector<double> ys;
  // Records how far the panel moved down in one frame, not where it stands, so an entry equals the
  // vertical speed in force during that frame.
  auto frame = [&] {
    const double before = p.y;
    r.frames();
    ys.push_back(p.y - before);
  };
  r.w().move_grid(p, "000000010", 10, true);  // up 10
  frame();
  r.w().move_grid(p, "000000010", 10, true);  // up 20
  frame();
  frame();                                     // keeps 20 without a push
  r.w().move_grid(p, "010000000", 5, true);   // down 5 against up 20: up 15
  frame();
  r.w().move_grid(p, "000010000", 0, true);   // the stop cell halts, relative or not
  frame();
  r.w().move_grid(p, "000001000", 3, false);  // absolute replaces
  // Issued twice on purpose: if absolute moves added up, hspeed would end at 6 instead of 3. The
  // sideways motion does not show in ys, whose last entry is 0, so hspeed is checked by itself
  // below.
  r.w().move_grid(p, "000001000", 3, false);
  frame();
  EXPECT_EQ(ys, (std::vector<double>{-10, -20, -20, -15, 0, 0}));
  EXPECT_DOUBLE_EQ(p.hspeed, 3);
  r.w().move_grid(p, "000010000", 0, false);
  EXPECT_EQ(p.speed(), 0);
}

TEST(Motion, SeveralMarkedCellsChooseOneAtRandom) {
  WorldRig r;
  r.type("t");
  r.screen({{"t", 0, 0}});
  Instance& i = *r.w().first("t");
  int left = 0, right = 0;
  // The moves are absolute, so a draw does not build on the one before. No frame is run, because
  // the choice already shows in hspeed when the call returns.
  for (int k = 0; k < 400; ++k) {
    r.w().move_grid(i, "000101000", 1, false);
    (i.hspeed < 0 ? left : right)++;
    EXPECT_EQ(i.vspeed, 0);
  }
  // A fair choice gives about 200 on a side with a standard deviation of 10, so 140 lies six
  // deviations below and chance practically cannot fail the test. Picking the first marked cell
  // each time would leave one side at 0.
  EXPECT_GT(left, 140);
  EXPECT_GT(right, 140);
}

// A path from (0, 0) to (100, 0) to (100, 50): 150 long.
class PathTest : public ::testing::Test {
 protected:
  // The path has to be registered before a test starts it by name. The instance stands at (300,
  // 200), so a point of a relative path shows up shifted by that much: (100, 50) becomes (400,
  // 250).
  void SetUp() override {
    r.w().paths().add("hook", {{0, 0}, {100, 0}, {100, 50}});
    r.type("t");
    r.screen({{"t", 300, 200}});
    i = r.w().first("t");
  }
  // Gives the position after each frame, so element 0 is already one step along the path and the
  // starting position is not in the list.
  std::vector<Point> run(int frames) {
    std::vector<Point> out;
    for (int k = 0; k < frames; ++k) {
      r.frames();
      out.push_back({i->x, i->y});
    }
    return out;
  }
  WorldRig r;
  // Points at an instance held by the world in r, so it is of use only after SetUp has shown the
  // screen.
  Instance* i = nullptr;
};

TEST_F(PathTest, RelativePathIsLaidFromTheStartPositionAndStopsAtItsEnd) {
  r.w().path_start(*i, "hook", 30, PathEnd::Stop, true);
  // At 30 a frame the distances along the path are 30, 60, 90, 120 and 150, which is its whole
  // length. The two further frames show that the instance rests at the end and does not jump back.
  const auto pts = run(7);
  EXPECT_NEAR(pts[0].x, 330, 1e-9);
  EXPECT_NEAR(pts[2].x, 390, 1e-9);
  EXPECT_NEAR(pts[3].x, 400, 1e-9);  // round the corner: 100 along, then 20 down
  EXPECT_NEAR(pts[3].y, 220, 1e-9);
  EXPECT_NEAR(pts[4].y, 250, 1e-9);  // the end
  EXPECT_NEAR(pts[6].x, 400, 1e-9);
  EXPECT_NEAR(pts[6].y, 250, 1e-9);
  EXPECT_EQ(i->path, nullptr) << "the path is over";
}

TEST_F(PathTest, ReversingPathGoesBackAndForthBetweenItsEnds) {
  r.w().path_start(*i, "hook", 50, PathEnd::Reverse, true);
  const auto pts = run(9);
  // At 50 a frame the distance runs 50, 100, 150, then 100, 50, 0, and then 50 again: a round of
  // six frames. Nine frames cover both turns, and the two ends are not held for an extra frame.
  const std::vector<Point> expected = {{350, 200}, {400, 200}, {400, 250}, {400, 200}, {350, 200},
                                       {300, 200}, {350, 200}, {400, 200}, {400, 250}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(pts[k].x, expected[k].x, 1e-9) << "frame " << k;
    EXPECT_NEAR(pts[k].y, expected[k].y, 1e-9) << "frame " << k;
  }
  EXPECT_NE(i->path, nullptr);
}

TEST_F(PathTest, AbsolutePathStandsWhereItsPointsSayAndMotionAddsToIt) {
  r.w().path_start(*i, "hook", 10, PathEnd::Stop, false);
  // Starting an absolute path puts the instance on its first point at once, before any frame has
  // run.
  EXPECT_EQ(i->x, 0);
  EXPECT_EQ(i->y, 0);
  i->vspeed = 1;  // the platform moves by the path and by the motion
  run(2);
  EXPECT_NEAR(i->x, 20, 1e-9);
  EXPECT_NEAR(i->y, 2, 1e-9);
  // An unknown path name is reported as a logic_error; it is not ignored.
  EXPECT_THROW(r.w().path_start(*i, "no such path", 1, PathEnd::Stop, true), std::logic_error);
}

TEST(Outside, LeaveOnceWhenWhollyOutsideAndOutsideEveryFrame) {
  WorldRig r;
  ObjectType& t = r.type("t", "box");  // 10 x 10 from its position
  t.leave = r.note_at("leave");
  t.outside = r.note_at("outside");
  r.screen({{"t", 785, 100}});
  Instance& i = *r.w().first("t");
  i.hspeed = 5;
  r.frames(4);  // x 790 (partly in), 795, 800 (wholly out), 805
  i.hspeed = -5;
  r.frames(2);  // 800 (out), 795 (partly in again)
  i.hspeed = 5;
  r.frames(1);  // 800: leaves a second time
  // Frames count from 0, so x reaches 800 in frame 2. Frame 4 is back at 800 but still outside,
  // which is no new departure. Frame 5 at 795 logs nothing and arms "leave" again for frame 6.
  EXPECT_EQ(r.log, (Log{"leave@2", "outside@2", "outside@3", "outside@4", "leave@6", "outside@6"}));
}

TEST(Outside, EveryEdgeCountsAndAnInstanceMadeOutsideHasNotLeft) {
  struct Case {
    double x, y;
    bool out;
  };
  // Positions of a 10 x 10 box (origin at its top-left corner).
  const std::vector<Case> cases = {{-10, 100, true}, {-9.5, 100, false}, {800, 100, true},  {799, 100, false},
                                   {100, -10, true}, {100, -9, false},   {100, 480, true},  {100, 479.5, false}};
  // The instance is created inside the screen and then moved, so the first frame sees it cross. A
  // box that just touches the edge is out: at x -10 its right side is at 0, while at -9.5 half a
  // pixel still shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    WorldRig r;
    ObjectType& t = r.type("t");
    t.leave = r.note("leave");
    t.outside = r.note("outside");
    r.screen({{"t", 400, 200}});
    Instance& i = *r.w().first("t");
    i.x = c.x;
    i.y = c.y;
    r.frames();
    // In the frame of departure "leave" comes before "outside".
    EXPECT_EQ(r.log, c.out ? (Log{"leave", "outside"}) : Log{});
  }
  WorldRig r;
  ObjectType& t = r.type("t");
  t.leave = r.note_at("leave");
  r.screen({{"t", 900, 100}});
  Instance& i = *r.w().first("t");
  i.hspeed = -50;
  r.frames(5);  // 850, 800, 750 (in), 700 ...
  i.hspeed = 100;
  r.frames(2);  // 750, 850: leaves
  // Frames 0 and 1, at 850 and 800, are outside yet log nothing, since the instance had not been
  // inside before. It then goes to 650 by frame 4, 750 in frame 5 and 850 in frame 6.
  EXPECT_EQ(r.log, (Log{"leave@6"}));
}

TEST(Collision, BySpriteBoxAfterTheStepsAndBeforeDrawing) {
  WorldRig r;
  ObjectType& panel = r.type("panel", "box");
  r.type("edge", "big");  // 20 x 20 centred: the box is x - 10 .. x + 10
  panel.step = [](World&, Instance& i) { i.y -= 5; };
  panel.collision.push_back({"edge", [&](World& w, Instance& self, Instance& other) {
                               r.log.push_back("hit@" + std::to_string(w.frame()));
                               EXPECT_TRUE(other.is("edge"));
                               // Changes something the renderer records, so that the order of
                               // collision and drawing can be read from the draw command below.
                               self.alpha = 0.5;
                             }});
  r.screen({{"panel", 100, 45}, {"edge", 105, 20}});  // edge box y 10 .. 30; panel box y 45 .. 55
  Instance& p = *r.w().first("panel");
  r.frames(3);  // panel box top at 40, 35, 30: touches only when strictly overlapping
  EXPECT_EQ(r.log, Log{});
  r.frames(1);  // top at 25: overlaps after this frame's step
  EXPECT_EQ(r.log, (Log{"hit@3"}));
  ASSERT_FALSE(r.hp().renderer().cmds().empty());
  // Command 0 is the panel's, as it was created before the edge at the same depth.
  EXPECT_EQ(r.hp().renderer().cmds()[0].alpha, 0.5) << "the collision came before drawing";
  EXPECT_EQ(p.y, 25);
}

TEST(Collision, FollowsScaleSkipsDeactivatedAndNeverMeetsItself) {
  WorldRig r;
  ObjectType& t = r.type("t", "box");
  t.collision.push_back({"t", [&](World&, Instance& self, Instance& other) {
                           r.log.push_back(std::to_string(static_cast<int>(self.x)) + " meets " +
                                           std::to_string(static_cast<int>(other.x)));
                         }});
  r.type("u", "box");
  // Boxes are 10 wide, so the first t covers 0 to 10 and misses those at 15. The u lies right on
  // top of it but is not a type the handler names, so it must not appear in the log.
  r.screen({{"t", 0, 0}, {"t", 15, 0}, {"t", 15, 0}, {"u", 0, 0}});
  auto all = r.w().instances();
  r.frames();
  EXPECT_EQ(r.log, (Log{"15 meets 15", "15 meets 15"}));  // the two stacked ones meet each other
  r.log.clear();
  all[0]->xscale = 2;  // the first now reaches to x 20
  r.w().deactivate(*all[2]);
  r.frames();
  // An overlap is reported from both sides, in creation order. The deactivated third instance no
  // longer meets the second, although they still stand on the same spot.
  EXPECT_EQ(r.log, (Log{"0 meets 15", "15 meets 0"}));
}

// Many instances of several sizes and scales, some far off the screen, moving every frame: the
// pairs met are exactly those a test of every pair finds, in the same order, whether the named type
// has a few instances (tested one by one) or many (found through the grid).
TEST(Collision, MeetsExactlyThePairsATestOfEveryPairFinds) {
  WorldRig r;
  // Long, thin boxes reach far from the position of their instance, so a search that looked near
  // the position alone would miss pairs.
  r.w().sprites().add("wide", {300, 6, 1, 150, 3});
  r.w().sprites().add("tall", {4, 900, 1, 0, 0});
  struct Meeting {
    // The order within a meeting matters: (1, 2) and (2, 1) are separate calls, one for each
    // side's handler.
    InstanceId self, other;
    bool operator==(const Meeting&) const = default;
  };
  std::vector<Meeting> met;
  const char* const pictures[] = {"box", "big", "strip", "wide", "tall"};
  ObjectType& ball = r.type("ball", "box");
  ObjectType& post = r.type("post", "big");
  auto note = [&](World&, Instance& self, Instance& other) { met.push_back({self.id, other.id}); };
  // The ball has two entries, and their order is part of what is tested: one ball's meetings with
  // balls come before its meetings with posts. Posts have no entry for posts, so those pairs are
  // not expected.
  ball.collision.push_back({"ball", note});
  ball.collision.push_back({"post", note});
  post.collision.push_back({"ball", note});
  unsigned seed = 11;
  // A small generator with a fixed seed, so a failure can be repeated. It returns 0 to n - 1. The
  // low 8 bits are dropped because they repeat after short periods in a generator of this kind.
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  ball.step = [&](World&, Instance& i) {
    i.x += next(41) - 20;
    i.y += next(41) - 20;
    // One time in ten on average, x becomes a value from -800 to 1599.
    if (next(10) == 0) i.x = next(2400) - 800;  // now and then far outside the screen
  };
  std::vector<Placement> placements;
  // Every ninth placement is a post: 10 posts against 80 balls, which gives one type with few
  // instances and one with many.
  for (int k = 0; k < 90; ++k) placements.emplace_back(k % 9 == 0 ? "post" : "ball", next(800), next(480));
  r.screen(placements);
  int n = 0;
  for (Instance* i : r.w().instances()) {
    i->sprite = pictures[n % 5];
    i->xscale = n % 7 == 0 ? -1.5 : 1;
    i->yscale = n % 11 == 0 ? 0.5 : 1;
    ++n;
  }

  // Every pair by hand, on the boxes as the instances stand after the step phase.
  auto every_pair = [&] {
    std::vector<Meeting> expect;
    const std::vector<Instance*> all = r.w().instances();
    auto box_of = [&](const Instance& i) {
      const SpriteInfo& s = *r.w().sprites().find(i.sprite);
      // A negative scale mirrors the box about its origin and swaps its sides, hence the min and
      // max below. A 10 wide box with its origin at the left, at x 100 and scale -1.5, has x1 =
      // 100 and x2 = 85.
      const double x1 = i.x - s.ox * i.xscale, x2 = i.x + (s.w - s.ox) * i.xscale;
      const double y1 = i.y - s.oy * i.yscale, y2 = i.y + (s.h - s.oy) * i.yscale;
      return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), true};
    };
    // The nesting fixes the expected order: by instance, then by its collision entries, then by
    // the other instance. The lists are compared element by element, so a change in the world's
    // order of calls fails here too.
    for (Instance* a : all)
      for (const auto& [other_type, handler] : a->type->collision)
        for (Instance* b : all) {
          if (b == a || b->name() != other_type) continue;
          const Box p = box_of(*a), q = box_of(*b);
          // The comparisons are strict: boxes that merely share an edge do not meet.
          if (p.l < q.r && q.l < p.r && p.t < q.b && q.t < p.b) expect.push_back({a->id, b->id});
        }
    return expect;
  };
  std::vector<Meeting> expect;
  post.end_step = [&](World&, Instance& i) {
    // The hook runs for each post, but the list is needed once a frame. Taking it in the end step
    // means all the balls have made their random moves, while the collision phase is still to
    // come.
    if (&i == r.w().first("post")) expect = every_pair();  // nothing moves between the two phases
  };
  std::size_t total = 0;
  for (int f = 0; f < 40; ++f) {
    met.clear();
    r.frames();
    ASSERT_EQ(met, expect) << "frame " << f;
    total += met.size();
  }
  // Without this the test would also pass if both lists stayed empty in all 40 frames.
  EXPECT_GT(total, 200u) << "the instances did meet";
}

// A handler's changes count for the pairs still to come in the phase: an instance moved away, or
// changed into another type, meets nothing more; two brought together meet in the next frame.
TEST(Collision, AHandlersChangesEndThePairsStillToCome) {
  WorldRig r;
  ObjectType& t = r.type("t", "box");
  r.type("other", "box");
  t.collision.push_back({"t", [&](World& w, Instance& self, Instance& other) {
                           r.log.push_back(std::to_string(self.id) + " meets " + std::to_string(other.id) + "@" +
                                           std::to_string(w.frame()));
                           // Only the first frame changes anything; the second shows what those
                           // changes lead to.
                           if (w.frame() > 0) return;
                           if (self.id == 1) other.x = 500;                    // 2 goes away
                           if (self.id == 3) w.change(other, "other", false);  // 4 stops being a t
                           if (self.id == 5) w.first("t")->x = 300;            // 1 comes to 5 and 6
                         }});
  // Three overlapping pairs, 5 apart and 10 wide, with ids 1 to 6 in the order of creation. Each
  // pair tries one kind of change.
  r.screen({{"t", 0, 0}, {"t", 5, 0}, {"t", 100, 0}, {"t", 105, 0}, {"t", 300, 0}, {"t", 305, 0}});
  r.frames();
  // "2 meets 1" and "4 meets 3" are missing because the first half of each pair ended the second.
  // "6 meets 5" stays, since neither of them moved, but 6 does not meet 1, which was brought there
  // during the phase.
  EXPECT_EQ(r.log, (Log{"1 meets 2@0", "3 meets 4@0", "5 meets 6@0", "6 meets 5@0"}));
  r.log.clear();
  r.frames();
  EXPECT_EQ(r.log, (Log{"1 meets 5@1", "1 meets 6@1", "5 meets 1@1", "5 meets 6@1", "6 meets 1@1", "6 meets 5@1"}))
      << "1, brought to 5 and 6, meets them from the next frame";
}

TEST(Animation, AdvancesBySpeedAndWraps) {
  struct Case {
    double start, speed;
    int frames;
    double expected;  // the sprite has 4 frames
  };
  // The index wraps in both directions, by more than one round if need be: 0.5 - 0.7 = -0.2
  // becomes 3.8, and -9 becomes 3 after adding 4 three times. Landing exactly on 4, as 3.5 + 0.5
  // does, gives 0.
  const std::vector<Case> cases = {
      {0, 1, 3, 3},     {0, 1, 4, 0},     {0, 0.25, 2, 0.5}, {3.5, 0.5, 1, 0},    {0, 1.5, 3, 0.5},
      {0, -1, 1, 3},    {0.5, -0.7, 1, 3.8}, {0, -9, 1, 3}, {2, 0, 5, 2},      {1, -0.5, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start) + " speed " + std::to_string(c.speed));
    WorldRig r;
    r.type("t", "strip");
    r.screen({{"t", 0, 0}});
    Instance& i = *r.w().first("t");
    i.image_index = c.start;
    i.image_speed = c.speed;
    r.frames(c.frames);
    EXPECT_NEAR(i.image_index, c.expected, 1e-9);
    // The tolerance above would accept a hair below 0, which is no valid frame, so the range is
    // checked exactly.
    EXPECT_GE(i.image_index, 0);
    EXPECT_LT(i.image_index, 4);
  }
}

TEST(Animation, PictureChangesKeepOrSetFrameAndSpeed) {
  WorldRig r;
  r.type("t", "strip");
  r.screen({{"t", 0, 0}});
  Instance& i = *r.w().first("t");
  i.image_index = 2;
  i.image_speed = 0;
  // With a name alone the frame and speed carry over; the call further down passes both and
  // replaces them.
  i.set_sprite("box");
  EXPECT_EQ(i.image_index, 2);
  EXPECT_EQ(i.image_speed, 0);
  i.set_sprite("strip", 1, 0.5);
  EXPECT_EQ(i.image_index, 1);
  EXPECT_EQ(i.image_speed, 0.5);
  r.frames();
  ASSERT_EQ(r.hp().renderer().cmds().size(), 1u);
  EXPECT_EQ(r.hp().renderer().cmds()[0].frame, 1);  // 1.5 is drawn as frame 1
}

TEST(Drawing, ByDepthThenCreationOrderThenTheScreenLayer) {
  WorldRig r;
  ObjectType& gui = r.type("gui", "box", 100);
  gui.draw_gui = [](World& w, Instance&) { w.gfx().rect(0, 0, 800, 480, kWhite, 0.5); };
  r.type("back", "strip", 10);
  r.type("mid", "big", 0);
  r.type("front", "box", -5);
  // The x values number the instances in creation order, so a label such as "big5" tells which of
  // two equal pictures was drawn.
  r.screen({{"front", 1, 0}, {"gui", 2, 0}, {"mid", 3, 0}, {"back", 4, 0}, {"mid", 5, 0}, {"back", 6, 0}});
  auto all = r.w().instances();
  all[4]->depth = 20;      // moved behind everything
  all[0]->blend = 65280;   // green as a BGR integer
  all[0]->alpha = 0.25;
  all[0]->xscale = -1;
  all[0]->angle = 45;
  r.frames();
  std::vector<std::string> order;
  for (const auto& c : r.hp().renderer().cmds())
    order.push_back(c.kind == RecordingRenderer::Cmd::Rect ? "rect" : c.name + std::to_string(static_cast<int>(c.x)));
  // Larger depths are drawn first: 100, 20, 10, 10, 0, -5. The two at depth 10 keep their creation
  // order. The rectangle belongs to the instance at depth 100, whose sprite comes first, yet it is
  // drawn last because the screen layer follows all depths.
  EXPECT_EQ(order, (Log{"box2", "big5", "strip4", "strip6", "big3", "box1", "rect"}));
  const auto& front = r.hp().renderer().cmds()[5];
  EXPECT_EQ(front.color, 65280);
  EXPECT_EQ(front.alpha, 0.25);
  EXPECT_EQ(front.xscale, -1);
  EXPECT_EQ(front.angle, 45);
}

TEST(Drawing, OwnDrawReplacesTheSpriteAndHiddenOrDeactivatedDrawNothing) {
  WorldRig r;
  ObjectType& own = r.type("own", "box");
  // The strip has 4 frames, so frame 6 is drawn as 6 - 4 = 2. Using another sprite than the type's
  // own shows that "box" is not drawn as well.
  own.draw = [](World& w, Instance& self) { w.draw_sprite("strip", 6, self.x, self.y); };
  ObjectType& hidden = r.type("hidden", "box");
  hidden.visible = false;
  // Being invisible also silences the screen layer: if this ran, the log checked below would not
  // be empty.
  hidden.draw_gui = r.note("hidden screen layer");
  r.type("off", "box");
  r.screen({{"own", 0, 0}, {"hidden", 0, 0}, {"off", 0, 0}});
  r.w().deactivate(*r.w().first("off"));
  r.frames();
  const auto& cmds = r.hp().renderer().cmds();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].name, "strip");
  EXPECT_EQ(cmds[0].frame, 2) << "a frame past the last wraps";
  EXPECT_EQ(r.log, Log{});
  EXPECT_THROW(r.w().draw_sprite("misspelt", 0, 0, 0), std::logic_error);
}

}  // namespace
}  // namespace dk::test
