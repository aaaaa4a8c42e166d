// The exit screen: its timeline, the pop-ins, the two languages, its keys and its two buttons.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/shell_game.h"

namespace dk::test {
namespace {

GameOptions exit_screen() { return on_screen("reklamlar"); }

constexpr int kR = 82;

// Frames from the screen's start at which each item first exists, and its place.
struct Timed {
  const char* type;
  long frame;
  double x, y;
};
// Kept in order of frame, because the timeline test walks the table with run_to and the game only
// moves forward.
const Timed kTimeline[] = {
    {"o_kus", 10, 670, 210},  {"o_indir", 20, 680, 350}, {"o_hayir", 30, 690, 410}, {"o_org", 40, 300, 230},
    {"o_hadi", 50, 320, 400}, {"o_ucretsiz", 60, 450, 425}, {"o_oyna", 70, 200, 65}, {"o_yuv", 70, 35, 80},
};

// The items with two pictures and their Turkish and English forms.
struct Captioned {
  const char* type;
  const char* turkish;
  const char* english;
};
// Not the same set as the timeline: o_piano_tr is there from the screen's start, while o_kus and
// o_yuv have no second picture.
const Captioned kCaptioned[] = {
    {"o_piano_tr", "piano_tr", "piano_ing"}, {"o_indir", "indir_tr", "indir_ing"},
    {"o_hayir", "hayir_tr", "hayir_ing"},    {"o_org", "org_tr", "org_ing"},
    {"o_hadi", "hadi_tr", "hadi_ing"},       {"o_ucretsiz", "ucretsiz_tr", "ucretsiz_ing"},
    {"o_oyna", "oyna_tr", "oyna_ing"},
};

// Items that do not exist yet are passed over, so this can be called at any point of the timeline.
// The language variable is checked as well: 1 for English, 0 for Turkish.
void expect_language(ShellGame& g, bool english) {
  for (const Captioned& c : kCaptioned) {
    if (Instance* i = g.w().first(c.type)) {
      EXPECT_EQ(i->sprite, english ? c.english : c.turkish) << c.type;
    }
  }
  EXPECT_EQ(g.g().dil, english ? 1 : 0);
}

TEST(ExitScreen, ItemsAppearOnTheTimelineAtTheirPlaces) {
  ShellGame g(exit_screen());
  for (const Timed& t : kTimeline) {
    SCOPED_TRACE(t.type);
    // Two items share frame 70. When the loop reaches the second, o_yuv, the game already stands
    // at 70, so the check that it is not there yet can't be made and is left out.
    if (g.w().frame() < t.frame) {
      g.run_to(t.frame - 1);
      EXPECT_EQ(g.w().count(t.type), 0);
    }
    g.run_to(t.frame);
    ASSERT_EQ(g.w().count(t.type), 1);
    EXPECT_EQ(g.w().first(t.type)->x, t.x);
    EXPECT_EQ(g.w().first(t.type)->y, t.y);
  }
  // The song starts once with the organ title, at priority 0, not looping.
  const auto plays = g.trace().of("play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].name, "sarki");
  // The frame counter tells how many frames have run, so what is seen at 40 happened during frame
  // 39. That is why the organ title is listed at 40 and its song is traced at 39.
  EXPECT_EQ(plays[0].frame, 39);
  EXPECT_EQ(plays[0].priority, 0);
  EXPECT_FALSE(plays[0].loop);
}

TEST(ExitScreen, PopInsGrowFromNothingAndSettleAtScaleOne) {
  ShellGame g(exit_screen());
  EXPECT_EQ(g.w().first("o_piano_tr")->xscale, 0);
  EXPECT_FALSE(g.w().services().banner_shown());
  g.run_to(15);
  const Instance& title = *g.w().first("o_piano_tr");
  EXPECT_EQ(title.xscale, 1);
  EXPECT_EQ(title.yscale, 1);
  const Instance& bird = *g.w().first("o_kus");
  // The bird is seen from frame 10, so it was created during frame 9 and has grown in frames 9 to
  // 14: six steps to 0.6, or 0.1 a step.
  EXPECT_NEAR(bird.xscale, 0.6, 1e-9) << "still growing";
  EXPECT_EQ(bird.xscale, bird.yscale);
  std::set<std::string> present;
  for (Instance* i : g.w().instances()) present.insert(i->name());
  // Compares the whole set, so an item that came too early would fail here too.
  EXPECT_EQ(present, (std::set<std::string>{"o_arka_kuslar", "o_piano_tr", "o_kus"}));
  EXPECT_GE(g.w().first("o_arka_kuslar")->alpha, 1 - 1e-9);

  g.run_to(80);
  for (const Timed& t : kTimeline) {
    const Instance& i = *g.w().first(t.type);
    EXPECT_EQ(i.xscale, 1) << t.type;
    EXPECT_EQ(i.yscale, 1) << t.type;
  }
  EXPECT_EQ(g.w().first("o_arka_kuslar")->alpha, 1);
  expect_language(g, false);
  // All of them are drawn, in Turkish.
  std::set<std::string> drawn;
  for (const auto& c : g.platform().renderer().cmds()) drawn.insert(c.name);
  for (const Captioned& c : kCaptioned) EXPECT_TRUE(drawn.count(c.turkish)) << c.turkish;
  // The ornament turns clockwise 6 degrees a frame from its creation on.
  EXPECT_EQ(g.w().first("o_yuv")->angle, -6 * 11);
}

TEST(ExitScreen, FlashAtFrame170TurnsEnglishAndTheKeysSwitchBack) {
  ShellGame g(exit_screen());
  g.run_to(169);
  EXPECT_EQ(g.w().count("bolumacilis"), 1) << "the flash of frame 40";
  expect_language(g, false);
  g.run_to(170);
  // The flash of frame 40 stays as an instance after it has cleared, so the new one makes two. The
  // 0.95 below is the new flash's first step; the old one has had 130 frames to fade out.
  EXPECT_EQ(g.w().count("bolumacilis"), 2);
  EXPECT_NEAR(g.white_alpha(), 0.95, 1e-9);
  expect_language(g, true);
  g.key(key::kControl);
  expect_language(g, false);
  g.key(key::kShift);
  expect_language(g, true);
}

TEST(ExitScreen, AnItemsCreationTurnsTheLanguageBackToTurkish) {
  ShellGame g(exit_screen());
  g.run_to(15);
  // Shift is held for one frame and let go well before the next item comes at frame 20, so a key
  // still down plays no part in what follows.
  g.key_down(key::kShift);
  g.frames(1);
  g.key_up(key::kShift);
  EXPECT_EQ(g.w().first("o_piano_tr")->sprite, "piano_ing");
  // The last frame before o_indir appears: English has held until now, so the change at 20 comes
  // with that item's creation.
  g.run_to(19);
  EXPECT_EQ(g.w().first("o_piano_tr")->sprite, "piano_ing");
  g.run_to(20);
  expect_language(g, false);
}

TEST(ExitScreen, KeyRStartsTheScreenOverWithoutStoppingTheSong) {
  ShellGame g(exit_screen());
  g.run_to(100);
  // Put up by hand, because the screen has no banner at this point and its removal by the restart
  // could not be seen otherwise.
  g.w().services().banner_add("unit", 1, 240, 0);
  g.key_down(kR);
  g.frames(1);  // the restart happens at the end of this frame
  g.key_up(kR);
  // The frame counter runs on through a restart, so the new timeline is measured from here: the
  // song's second play is due at start + 39, as the first was at 39.
  const long start = g.w().frame();
  EXPECT_FALSE(g.w().services().banner_shown()) << "the banner removal runs again";
  EXPECT_EQ(g.w().count("o_org"), 0);
  ASSERT_EQ(g.w().count("o_piano_tr"), 1);
  EXPECT_EQ(g.w().first("o_piano_tr")->xscale, 0);
  g.run_to(start + 40);
  const auto plays = g.trace().of("play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].frame, start + 39);
  // With no stop in the trace, the first song is left alone by the restart and the second play is
  // simply added to it.
  EXPECT_TRUE(g.trace().of("stop").empty());
  EXPECT_TRUE(g.trace().of("stop_all").empty());
}

TEST(ExitScreen, NoButtonEndsAtOnceAndDownloadOpensTheStorePageFirst) {
  struct Case {
    const char* button;
    bool opens_store;
  };
  for (const Case& c : {Case{"o_hayir", false}, Case{"o_indir", true}}) {
    SCOPED_TRACE(c.button);
    ShellGame g(exit_screen());
    // Both buttons exist by now, o_indir from frame 20 and o_hayir from frame 30.
    g.run_to(45);
    g.down_on(c.button);
    g.frames(1);
    EXPECT_TRUE(g.w().ended());
    // The end is traced in the very frame of the press, and the finger is never lifted: the
    // buttons act on touch, not on release.
    EXPECT_EQ(g.trace().of("end")[0].frame, 45);
    const auto urls = g.trace().of("open_url");
    ASSERT_EQ(urls.size(), c.opens_store ? 1u : 0u);
    if (c.opens_store) {
      EXPECT_NE(urls[0].name.find("id="), std::string::npos);
      // The order matters: the page has to be asked for while the program is still running.
      EXPECT_LT(g.index_of("open_url"), g.index_of("end"));
    }
  }
}

TEST(ExitScreen, TheDownloadPlaceDoesNothingBeforeTheButtonExists) {
  ShellGame g(exit_screen());
  g.run_to(15);
  // This is o_indir's place in the timeline. The run stops at 19, one frame before the button
  // exists, so neither its link nor its end may happen.
  g.tap(680, 350);
  g.run_to(19);
  EXPECT_FALSE(g.w().ended());
  EXPECT_TRUE(g.trace().of("open_url").empty());
}

// Only hardware keys switch the language here: the keyboard's touch keys stay on the keyboard.
TEST(ExitScreen, TheKeyboardsTouchKeysDoNotReachIt) {
  ShellGame g(on_screen("room0"));
  g.frames(2);
  g.tap("cikis_ac");
  ASSERT_EQ(g.w().current_room(), "reklamlar");
  // Long enough for the timeline's items to be there, yet well before the flash of frame 170. The
  // language is therefore still Turkish, and a change could only come from the touch below.
  g.frames(100);
  // Where the bend touch key that raises shift (16) lies on the keyboard screen.
  g.down(0, 145, 176);
  g.frames(1);
  EXPECT_FALSE(g.w().input().held(key::kShift));
  EXPECT_EQ(g.g().dil, 0);
  g.up(0);
  g.frames(1);
}

}  // namespace
}  // namespace dk::test
