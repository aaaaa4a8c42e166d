// The advertisement prompt of rhythm bank C on the keyboard screen: while it shows, a touch on it
// goes to the prompt alone; the controls outside it work on as before.
#include <gtest/gtest.h>

#include <algorithm>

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

// The controls of the screen that answer a touch and whose centre lies on the prompt's body, off
// its buttons: whatever the layout puts under it.
std::vector<std::string> covered_controls(Player& p, const Box& prompt) {
  std::vector<std::string> out;
  Box buttons[2];
  int n = 0;
  for (const char* button : {"yes_rek_acik", "no_rek_acik"}) buttons[n++] = p.w().box(*p.w().first(button));
  for (Instance* i : p.w().instances()) {
    const ObjectType& t = *i->type;
    if (!i->active || t.takes_touch || !(t.press || t.hold || t.release)) continue;
    const Box b = p.w().box(*i);
    if (!b.valid) continue;
    const double x = (b.l + b.r) / 2, y = (b.t + b.b) / 2;
    if (!prompt.contains(x, y) || buttons[0].contains(x, y) || buttons[1].contains(x, y)) continue;
    if (i->name().rfind("yes_rek", 0) == 0 || i->name().rfind("no_rek", 0) == 0) continue;
    if (std::find(out.begin(), out.end(), i->name()) == out.end()) out.push_back(i->name());
  }
  return out;
}

TEST_F(Prompt, ATapOnItsBodyReachesNothingUnderIt) {
  const std::vector<std::string> under = covered_controls(p, prompt);
  ASSERT_GE(under.size(), 3u) << "the prompt lies over some of the screen's controls";
  for (bool faded_in : {false, true}) {
    SCOPED_TRACE(faded_in ? "shown" : "still fading in");
    if (faded_in) p.frames(70);
    close_interstitial();
    // A tap on every point of its body (off its buttons, which stand in it) sounds no note.
    p.clear_trace();
    const Box yes = p.w().box(*p.w().first("yes_rek_acik")), no = p.w().box(*p.w().first("no_rek_acik"));
    for (double y = prompt.t + 2; y < prompt.b; y += 20)
      for (double x = prompt.l + 2; x < prompt.r; x += 20)
        if (!yes.contains(x, y) && !no.contains(x, y)) p.tap(x, y);
    close_interstitial();
    p.clear_trace();

    const Globals before = p.g();
    const std::string tempo_picture = p.w().first("o_yuz20")->sprite;
    for (const std::string& type : under) {
      SCOPED_TRACE(type);
      close_interstitial();
      const Point c = on_prompt(type);
      p.tap(c.x, c.y);
      // A finger that goes down on the prompt and slides off it stays the prompt's.
      p.down(1, (prompt.l + prompt.r) / 2, prompt.t + 4);
      p.frames(1);
      p.move(1, c.x, c.y);
      p.frames(2);
      p.up(1);
      p.frames(1);
    }
    EXPECT_TRUE(p.plays().empty()) << "a touch on the prompt sounded " << p.plays().front();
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

TEST_F(Prompt, YesOnlineOpensTheGateAndTheControlsBesideTheNoticeAnswer) {
  p.tap("yes_rek_acik");
  EXPECT_EQ(p.g().reklam, 0);
  ASSERT_EQ(p.w().count("acildilar"), 1);
  if (p.w().services().interstitial_showing())  // the one loaded on the opening screen
    p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
  p.tap("aa1");
  EXPECT_EQ(p.g().drv, 1) << "a tempo button beside the notice";
}

}  // namespace
}  // namespace dk::test
