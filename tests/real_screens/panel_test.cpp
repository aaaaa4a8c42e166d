// The do-re-mi panel on the keyboard screen, pushed by the program's own rhythm controls: whatever
// the pushes, it comes to rest at a stopper and never passes one.
#include <gtest/gtest.h>

#include <functional>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

class Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    p.to_keyboard();
    for (int i = 0; i < 200 && panel().path; ++i) p.frames(1);  // the entry path runs out
    ASSERT_EQ(panel().path, nullptr);
    top = p.w().first("doremi_durdurucu_ust")->y;
    bottom = p.w().first("doremi_durdurucu_alt")->y;
    ASSERT_LT(top, bottom);
    check_between();
  }
  Instance& panel() { return *p.w().first("yazilari_doremi"); }
  // Reports the first frame in which the panel stood beyond a stopper.
  void check_between() {
    if (beyond) return;
    beyond = panel().y < top || panel().y > bottom;
    EXPECT_FALSE(beyond) << "y " << panel().y << " in frame " << p.w().frame();
  }
  // Runs frames, checking after each that the panel stands between the stoppers.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      p.frames(1);
      check_between();
    }
  }
  void tap(const std::string& type) {
    const Point c = p.centre(type);
    p.down(0, c.x, c.y);
    run(1);
    p.up(0);
    run(1);
  }
  // 60 frames after the pushes the panel rests, touching a stopper.
  void expect_rests() {
    run(60);
    EXPECT_EQ(panel().hspeed, 0);
    EXPECT_EQ(panel().vspeed, 0);
    const Box b = p.w().box(panel());
    EXPECT_TRUE(b.overlaps(p.w().box(*p.w().first("doremi_durdurucu_ust"))) ||
                b.overlaps(p.w().box(*p.w().first("doremi_durdurucu_alt"))));
  }

  Player p;
  double top = 0, bottom = 0;
  bool beyond = false;
};

TEST_F(Panel, HoldingTheStopButtonSendsItDownToTheLowerStopper) {
  for (int held : {10, 30, 300}) {
    SCOPED_TRACE(held);
    const Point c = p.centre("stopp");
    p.down(0, c.x, c.y);
    run(held);
    p.up(0);
    run(1);
    expect_rests();
    EXPECT_TRUE(p.w().box(panel()).overlaps(p.w().box(*p.w().first("doremi_durdurucu_alt"))));
  }
}

TEST_F(Panel, RhythmStartsInARowSendItUpToTheUpperStopper) {
  for (int slot = 1; slot <= 10; ++slot) tap("aa_" + std::to_string(slot) + "_bos");
  expect_rests();
  EXPECT_TRUE(p.w().box(panel()).overlaps(p.w().box(*p.w().first("doremi_durdurucu_ust"))));
  // And back down again.
  const Point c = p.centre("stopp");
  p.down(0, c.x, c.y);
  run(40);
  p.up(0);
  expect_rests();
  EXPECT_TRUE(p.w().box(panel()).overlaps(p.w().box(*p.w().first("doremi_durdurucu_alt"))));
}

TEST_F(Panel, ATapOnASlotOfLockedBankC) {
  tap("bankC_kapali");
  ASSERT_EQ(p.g().abank, 3);
  ASSERT_EQ(p.g().reklam, 1);
  tap("aa_1_bos");  // starts nothing: its press and its hold both push
  EXPECT_EQ(p.w().count("aa_1_bos"), 1);
  expect_rests();
  EXPECT_TRUE(p.w().box(panel()).overlaps(p.w().box(*p.w().first("doremi_durdurucu_ust"))));
}

TEST_F(Panel, TheHiddenButtonAndAHeldSlotPushItUpAndAtTheStopperItStays) {
  tap("d3_gizli");
  expect_rests();
  const double rest = panel().y;
  // Held on a slot that starts nothing, every frame pushes it again: it stays where it rests.
  tap("bankC_kapali");
  const Point c = p.centre("aa_2_bos");
  p.down(0, c.x, c.y);
  run(100);
  p.up(0);
  expect_rests();
  EXPECT_EQ(panel().y, rest);
}

}  // namespace
}  // namespace dk::test
