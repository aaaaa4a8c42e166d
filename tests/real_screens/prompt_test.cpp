// The advertisement prompt of rhythm bank C on the keyboard screen: while it shows, a touch on it
// goes to the prompt alone; the controls outside it work on as before.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

class Prompt : public ::testing::Test {
 protected:
  void SetUp() override {
    p.to_keyboard();
    p.tap("bankC_kapali");
    ASSERT_EQ(p.w().count("arka_rek_acik"), 1);
    prompt = p.w().box(*p.w().first("arka_rek_acik"));
  }
  // The centre of the first instance of a type, which must lie on the prompt's body (or off the
  // prompt).
  Point on_prompt(const std::string& type, bool on = true) {
    const Point c = p.centre(type);
    EXPECT_EQ(prompt.contains(c.x, c.y), on) << type;
    for (const char* button : {"yes_rek_acik", "no_rek_acik"})
      EXPECT_FALSE(p.w().box(*p.w().first(button)).contains(c.x, c.y)) << type << " under " << button;
    return c;
  }
  // The prompt shows an interstitial once it has faded in; it takes every touch until closed.
  void close_interstitial() {
    if (p.w().services().interstitial_showing()) p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
    ASSERT_FALSE(p.w().services().interstitial_showing());
  }
  Player p;
  Box prompt;
};

TEST_F(Prompt, ATapOnItsBodyReachesNothingUnderIt) {
  for (bool faded_in : {false, true}) {
    SCOPED_TRACE(faded_in ? "shown" : "still fading in");
    if (faded_in) p.frames(70);
    close_interstitial();
    // Its lowest rows lie over the note keys' top edge: a tap there sounds no note.
    ASSERT_GE(prompt.b - 2, 353);
    p.clear_trace();
    p.tap(300, prompt.b - 2);
    EXPECT_TRUE(p.plays().empty());

    const Globals before = p.g();
    const std::string tempo_picture = p.w().first("o_yuz20")->sprite;
    for (const char* under : {"aa1", "aa2", "bankB_kapali", "bankE_kapali", "b_c", "o_bbb", "o_aaa", "s3", "s5",
                              "sesbank_c_kapali", "kalinsol", "incere"}) {
      close_interstitial();
      const Point c = on_prompt(under);
      p.tap(c.x, c.y);
      // A finger that goes down on the prompt and slides off it stays the prompt's.
      p.down(1, 300, 200);
      p.frames(1);
      p.move(1, c.x, c.y);
      p.frames(2);
      p.up(1);
      p.frames(1);
    }
    EXPECT_EQ(p.g().drv, before.drv);
    EXPECT_EQ(p.g().abank, 3);
    EXPECT_EQ(p.g().nota, before.nota);
    EXPECT_EQ(p.g().varvar, before.varvar);
    EXPECT_EQ(p.w().count("bankC_acik"), 1);
    EXPECT_EQ(p.w().count("bankB_kapali"), 1);
    EXPECT_EQ(p.w().first("o_yuz20")->sprite, tempo_picture);
    EXPECT_EQ(p.w().count("arka_rek_acik"), 1) << "the prompt is still open";
  }
}

TEST_F(Prompt, ControlsOutsideItWorkAndItsButtonsAnswer) {
  // A tempo button beside it, a slot above it.
  p.tap(p.centre("aa6").x, p.centre("aa6").y);
  on_prompt("aa6", false);
  EXPECT_EQ(p.g().drv, -3);
  on_prompt("aa_2_bos", false);
  p.w().sound().play("pi_do", 1, false);
  p.clear_trace();
  p.tap("aa_2_bos");
  EXPECT_EQ(p.w().count("aa_2_bos"), 1) << "bank C is locked: the slot starts nothing";
  EXPECT_EQ(p.w().sound().playing_count("pi_do"), 0);

  // No, on the prompt, closes it and chooses bank B; then the controls it covered answer again.
  p.tap("no_rek_acik");
  EXPECT_EQ(p.g().abank, 2);
  EXPECT_EQ(p.w().count("arka_rek_acik"), 0);
  p.tap("aa1");
  EXPECT_EQ(p.g().drv, 1);
  p.tap("bankE_kapali");
  EXPECT_EQ(p.g().abank, 5);
}

TEST_F(Prompt, YesOnlineOpensTheGateAndTheNoticeTakesNoTouch) {
  p.tap("yes_rek_acik");
  EXPECT_EQ(p.g().reklam, 0);
  ASSERT_EQ(p.w().count("acildilar"), 1);
  if (p.w().services().interstitial_showing())  // the one loaded on the opening screen
    p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
  p.tap("aa1");
  EXPECT_EQ(p.g().drv, 1) << "the notice lets touches through";
}

}  // namespace
}  // namespace dk::test
