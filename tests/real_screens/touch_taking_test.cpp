// On the keyboard screen, what takes a touch keeps it: the dragged tempo knob, the advertisement
// prompt's buttons and the notice that follows an online Yes. Nothing under them answers the touch.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

TEST(TouchTaking, DraggingTheTempoKnobPastItsRestPlaceStopsNoRhythm) {
  Player p;
  p.to_keyboard();
  p.tap("bankD_kapali");
  p.tap("aa_3_bos");
  ASSERT_EQ(p.g().abank, 4);
  const std::vector<std::string> playing = p.rhythm_loops();
  ASSERT_EQ(playing.size(), 1u);
  const Point knob = p.centre("tempo_secici");
  const Box five_banks = p.w().box(*p.w().first("o_aaa"));
  ASSERT_GT(five_banks.l, knob.x) << "the bank mode switches stand right of the knob's rest place";

  // A finger drags the knob left along the tempo row, then right past its rest place, over the
  // bank mode switches, and rests there before it lifts.
  const std::size_t stops = p.trace().of("stop_all").size();
  p.down(0, knob.x, knob.y);
  p.frames(1);
  for (double x = knob.x; x > knob.x - 120; x -= 10) {
    p.move(0, x, knob.y);
    p.frames(1);
  }
  EXPECT_LT(p.centre("tempo_secici").x, knob.x - 100) << "the knob follows its finger";
  for (double x = knob.x - 120; x <= five_banks.r + 60; x += 15) {
    p.move(0, x, knob.y + 5);
    p.frames(1);
  }
  p.frames(30);
  EXPECT_EQ(p.trace().of("stop_all").size(), stops) << "the finger reached a bank mode switch";
  EXPECT_EQ(p.rhythm_loops(), playing);
  EXPECT_EQ(p.g().abank, 4);
  EXPECT_EQ(p.w().first("bankalar")->sprite, "Bd");
  EXPECT_EQ(p.w().count("bankD_acik"), 1);
  EXPECT_EQ(p.w().count("o_aaa"), 1);
  p.up(0);
  p.frames(2);
  EXPECT_EQ(p.centre("tempo_secici").x, knob.x) << "lifted, the knob is back at its rest place";
  EXPECT_EQ(p.rhythm_loops(), playing);

  // Another finger on the switch still works it.
  p.tap("o_aaa");
  EXPECT_TRUE(p.rhythm_loops().empty());
}

TEST(TouchTaking, TheKnobKeepsAFingerThatSlidesOffItAndLeavesNoTempoButtonHeld) {
  Player p;
  p.to_keyboard();
  const Point knob = p.centre("tempo_secici");
  const Point lowest = p.centre("aa6");  // -3, set only by holding it
  p.down(0, knob.x, knob.y);
  p.frames(1);
  // A quick finger: far along the row in one move, then off the row onto the lowest button.
  p.move(0, p.centre("aa1").x, knob.y);
  p.frames(2);
  EXPECT_EQ(p.g().drv, 1) << "the knob, on aa1, sets its step";
  p.move(0, lowest.x, lowest.y);
  p.frames(3);
  EXPECT_NE(p.g().drv, -3) << "the knob's finger held the lowest tempo button";
  p.up(0);
  p.frames(1);
  EXPECT_EQ(p.centre("tempo_secici").x, knob.x);
  p.tap("aa6");
  EXPECT_EQ(p.g().drv, -3) << "a finger of its own still holds it";
}

void close_interstitial(Player& p) {
  if (p.w().services().interstitial_showing()) p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
  ASSERT_FALSE(p.w().services().interstitial_showing());
}

// A tutorial hint waits in the free row under the prompt: a tap on No answers No alone.
TEST(TouchTaking, NoOverATutorialHintAnswersNoAlone) {
  Player p;
  p.to_keyboard();
  // The tutorial as far as its fourth hint, which asks for a touch of its own; then five-bank mode.
  p.tap("o_tan_t_m");
  p.tap("o_bbb");
  p.tap("bbanka");
  ASSERT_EQ(p.w().count("o_tan4"), 1);
  p.tap("o_aaa");
  const Box hint = p.w().box(*p.w().first("o_tan4"));
  for (bool faded_in : {false, true}) {
    SCOPED_TRACE(faded_in ? "shown" : "still fading in");
    p.tap("bankC_kapali");
    ASSERT_EQ(p.w().count("no_rek_acik"), 1);
    if (faded_in) p.frames(70);
    close_interstitial(p);
    const Box no = p.w().box(*p.w().first("no_rek_acik"));
    ASSERT_TRUE(hint.valid);
    p.tap((no.l + no.r) / 2, (no.t + no.b) / 2);
    EXPECT_EQ(p.g().abank, 2) << "No chose bank B";
    EXPECT_EQ(p.w().count("arka_rek_acik"), 0);
    EXPECT_EQ(p.w().count("o_tan4"), 1) << "the hint under No was pressed";
    EXPECT_EQ(p.w().count("o_tan5"), 0);
  }
}

class PromptTakes : public ::testing::Test {
 protected:
  void SetUp() override {
    p.to_keyboard();
    p.tap("bankC_kapali");
    ASSERT_EQ(p.w().count("arka_rek_acik"), 1);
  }
  void close_interstitial() { test::close_interstitial(p); }
  Player p;
};

TEST_F(PromptTakes, TheNoticeTakesTheTouchesOnItOnceItShows) {
  p.tap("yes_rek_acik");
  ASSERT_EQ(p.g().reklam, 0);
  ASSERT_EQ(p.w().count("acildilar"), 1);
  close_interstitial();
  const Box notice = p.w().box(*p.w().first("acildilar"));
  const Point s3 = p.centre("s3");
  ASSERT_TRUE(notice.contains(s3.x, s3.y)) << "the notice lies over the instrument buttons";
  const int nota = p.g().nota;
  p.frames(70);  // faded in
  ASSERT_GT(p.w().first("acildilar")->alpha, 0.9);
  p.clear_trace();
  p.tap(s3.x, s3.y);
  EXPECT_EQ(p.g().nota, nota) << "a tap on the notice chose the instrument under it";
  EXPECT_TRUE(p.plays().empty());
  // The controls beside it answer.
  p.tap("aa1");
  EXPECT_EQ(p.g().drv, 1);
  // Gone to the right, it leaves the instrument buttons free again.
  p.frames(150);
  EXPECT_EQ(p.w().count("acildilar"), 0);
  p.tap(s3.x, s3.y);
  EXPECT_NE(p.g().nota, nota);
}

}  // namespace
}  // namespace dk::test
