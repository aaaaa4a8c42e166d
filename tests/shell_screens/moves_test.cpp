// Moves between the screens, the link buttons, the white fades and the end behind the closing fade.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/links.h"
#include "tests/support/shell_game.h"
#include "tests/support/temp_dir.h"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(IntroMove, ReleaseAnywhereAddsTheBannerThenOpensTheKeyboard) {
  struct Case {
    const char* where;
    double x, y;
  };
  // The second place lies on a picture, which must not keep the release from counting as one made
  // anywhere.
  for (const Case& c : {Case{"an empty corner", 20, 460}, Case{"an intro picture", 400, 130}}) {
    SCOPED_TRACE(c.where);
    ShellGame g{GameOptions{}};  // from the first screen
    ASSERT_EQ(g.w().current_room(), "acilis");
    g.down(0, c.x, c.y);
    g.frames(5);
    EXPECT_EQ(g.w().current_room(), "acilis") << "a touch still down moves nowhere";
    EXPECT_FALSE(g.w().services().banner_shown());
    g.up(0);
    g.frames(1);
    EXPECT_EQ(g.w().current_room(), "room0");
    EXPECT_TRUE(g.w().services().banner_shown());
    // The holder was created on the intro and is counted here in room0, so it has to outlive the
    // change of screen.
    EXPECT_EQ(g.w().count("obj_agregar_banner"), 1);
    // The banner is asked for while the intro is still the current screen; the trace must show
    // that call ahead of the move.
    EXPECT_LT(g.index_of("ad", "banner_add"), g.index_of("room", "room0"));
  }
}

// The information switch takes its touch: lifting it shows the overlay and stays on the screen.
TEST(IntroMove, AReleaseOfTheInformationSwitchsTouchStays) {
  ShellGame g{GameOptions{}};  // from the first screen
  g.tap(768, 32);
  EXPECT_EQ(g.w().current_room(), "acilis");
  EXPECT_FALSE(g.w().services().banner_shown());
  EXPECT_EQ(g.w().first("o_tanits")->alpha, 1);
}

TEST(IntroMove, EveryVisitToTheIntroLeavesOneBannerHolder) {
  ShellGame g{GameOptions{}};  // from the first screen
  g.tap(20, 460);
  ASSERT_EQ(g.w().current_room(), "room0");
  g.w().goto_room("acilis");
  g.frames(1);
  g.tap(20, 460);
  ASSERT_EQ(g.w().current_room(), "room0");
  EXPECT_EQ(g.w().count("obj_agregar_banner"), 1);
  int added = 0;
  for (const auto& e : g.trace().of("ad")) added += e.name == "banner_add";
  // Each visit asks for the banner again, hence two calls, although a single holder is left. A
  // second holder would show in the count above.
  EXPECT_EQ(added, 2);
  g.frames(1);
  EXPECT_EQ(g.w().services().banner_y(), 0);
}

TEST(Moves, ReturnAndHelpButtonsMoveOnReleaseOnly) {
  struct Case {
    const char* button;
    const char* target;
  };
  for (const Case& c : {Case{"ops_geri", "room0"}, Case{"oo_geriy", "acilis"}, Case{"o_yardim_iste", "yardim_alani"}}) {
    SCOPED_TRACE(c.button);
    ShellGame g(on_screen("bahln"));
    // Replaces the screen's own placements, so the button under test is the one thing there to
    // touch.
    g.start_with({{c.button, 100, 100}});
    const std::string here = g.w().current_room();
    // A looping sound does not run out by itself. If it has stopped by the end, the move stopped
    // it.
    const SoundHandle loop = g.w().sound().play("sarki", 10, true);

    // Pressed, then slid away and released elsewhere: nothing.
    g.down_on(c.button);
    g.frames(3);
    EXPECT_EQ(g.w().current_room(), here);
    // The button sits at 100, 100, so the finger is far off it when it is lifted. This is how a
    // press can be taken back.
    g.move(0, 500, 400);
    g.frames(1);
    g.up(0);
    g.frames(2);
    EXPECT_EQ(g.w().current_room(), here);

    // Released on it: the move, and the sound plays on.
    g.tap(c.button);
    EXPECT_EQ(g.w().current_room(), c.target);
    EXPECT_TRUE(g.w().sound().playing(loop));
    EXPECT_TRUE(g.trace().of("stop_all").empty());
  }
}

TEST(Moves, ExitAndAdvertHelpButtonsSilenceEverythingBeforeMovingOnPress) {
  struct Case {
    const char* button;
    const char* target;
  };
  for (const Case& c : {Case{"cikis_ac", "reklamlar"}, Case{"o_ilitism", "yardim_alani"}}) {
    SCOPED_TRACE(c.button);
    ShellGame g(on_screen("bahln"));
    g.start_with({{c.button, 100, 100}});
    // One sound that plays once and one that loops, to show that both kinds are silenced.
    const SoundHandle note = g.w().sound().play("sarki", 1, false);
    const SoundHandle rhythm = g.w().sound().play("sarki", 10, true);
    // Drops what the set-up traced, so the indexes compared below belong to the press alone.
    g.clear_trace();
    g.down_on(c.button);
    g.frames(1);  // the press frame; the move happens at its end
    EXPECT_EQ(g.w().current_room(), c.target);
    EXPECT_FALSE(g.w().sound().playing(note));
    EXPECT_FALSE(g.w().sound().playing(rhythm));
    const long stop = g.index_of("stop_all");
    // A missing entry gives a negative index, which would pass the "comes before" check below. Its
    // presence is therefore required first.
    ASSERT_GE(stop, 0);
    EXPECT_LT(stop, g.index_of("room", c.target));
  }
}

TEST(Moves, AdvertHelpShowsOnlyAReadyInterstitialAndMovesEitherWay) {
  struct Case {
    int frames_since_load;
    bool shown;
  };
  // The same two presses on either side of the loading time: 5 frames after the request it is not
  // ready, kLoadFrames + 5 frames after it is. The move and the single silencing are expected in
  // both cases.
  for (const Case& c : {Case{5, false}, Case{Services::kLoadFrames + 5, true}}) {
    SCOPED_TRACE(c.frames_since_load);
    ShellGame g(on_screen("bahln"));
    g.start_with({{"obj_carga_insterstitial", 0, 0}, {"o_ilitism", 100, 100}});
    g.frames(c.frames_since_load);
    g.down_on("o_ilitism");
    g.frames(1);
    EXPECT_EQ(g.w().services().interstitial_showing(), c.shown);
    EXPECT_EQ(g.w().current_room(), "yardim_alani");
    EXPECT_EQ(g.trace().of("stop_all").size(), 1u);
  }
}

TEST(Powder, ClosingFadeTurnsWhiteIn27StepsUnderTheFarewellPictures) {
  ShellGame g(on_screen("bahln"));
  // Two placeholders are placed, to show that one press replaces both of them, each picture taking
  // over its placeholder's position.
  g.start_with({{"powder", 100, 100}, {"o_gorusmek_uzere_acma", 300, 190}, {"o_gorusmek_uzere_acma", 300, 300}});
  g.frames(2);
  // The value white_alpha gives while no fade is there, as opposed to 0 for a fade that has
  // cleared.
  EXPECT_EQ(g.white_alpha(), -1);
  g.down_on("powder");
  g.frames(1);  // the press frame holds the fade's first step
  EXPECT_EQ(g.w().count("bolumkapanis"), 1);
  EXPECT_EQ(g.w().count("o_gorusmek_uzere_acma"), 0);
  ASSERT_EQ(g.w().count("o_gosmek"), 2);
  EXPECT_EQ(g.w().first("o_gosmek")->x, 300);
  EXPECT_EQ(g.w().first("o_gosmek")->y, 190);
  // The fade gains 0.03 a step from 0.2. The first step gives 0.23, and 25 more give 0.23 + 0.75 =
  // 0.98. The 27th would reach 1.01, which is drawn as exactly 1.
  EXPECT_NEAR(g.white_alpha(), 0.23, 1e-9);
  g.frames(25);
  EXPECT_NEAR(g.white_alpha(), 0.98, 1e-9);
  g.frames(1);
  EXPECT_EQ(g.white_alpha(), 1.0);
  g.frames(5);
  EXPECT_EQ(g.white_alpha(), 1.0) << "the drawing alpha stays clamped";
}

TEST(Powder, TheProgramEnds35FramesAfterTheLatestPress) {
  struct Case {
    std::vector<long> presses;
    long end;
  };
  // The end lies 35 frames after the last press: 3 + 35 = 38, and 23 + 35 = 58. In the second case
  // the run passes frame 38, where the first press alone would have ended the program.
  for (const Case& c : {Case{{3}, 38}, Case{{3, 23}, 58}}) {
    SCOPED_TRACE(c.end);
    ShellGame g(on_screen("bahln"));
    g.start_with({{"powder", 100, 100}});
    for (long p : c.presses) {
      g.run_to(p);
      g.down_on("powder");
      g.frames(1);
      g.up(0);
    }
    // Each press adds a closing fade of its own; the earlier one is not reused.
    EXPECT_EQ(g.w().count("bolumkapanis"), static_cast<int>(c.presses.size()));
    // Stops with frame c.end still to run, so the program must be alive here. The single frame
    // that follows is the one that ends it.
    g.run_to(c.end);
    EXPECT_FALSE(g.w().ended());
    g.frames(1);
    EXPECT_TRUE(g.w().ended());
    const auto ends = g.trace().of("end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].frame, c.end);
  }
}

TEST(WhiteFade, OpeningFadeClearsIn20FramesAndStaysInPlace) {
  ShellGame g(on_screen("bahln"));
  g.start_with({{"bolumacilis", 400, 135}});
  g.frames(1);
  EXPECT_NEAR(g.white_alpha(), 0.95, 1e-9);
  // The fade loses 0.05 a frame: 0.95 after the first, 0.05 after 19, and 0 after 20.
  g.frames(18);
  EXPECT_NEAR(g.white_alpha(), 0.05, 1e-9);
  g.frames(1);
  EXPECT_NEAR(g.white_alpha(), 0, 1e-9);
  g.frames(100);
  EXPECT_NEAR(g.white_alpha(), 0, 1e-9);
  // The near check also accepts a value slightly below zero. This one does not, so the fade has to
  // stop at 0 and not go on falling.
  EXPECT_GE(g.white_alpha(), 0);
  ASSERT_EQ(g.w().count("bolumacilis"), 1);
  EXPECT_EQ(g.w().first("bolumacilis")->x, 400);
}

// Each test gets a new fixture object, and its games and settings stores are pointed at the
// fixture's folder.
class Config : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read straight after. Opening it truncates it, so a second call replaces the earlier text
  // and does not add to it.
  void write(const std::string& text) { std::ofstream(dir_ / "dokun.ini") << text; }
  const TempDir dir_{"shell-config"};
};

TEST_F(Config, LinkButtonsOpenTheConfiguredPagesAndTheProgramStays) {
  write("[links]\nvideo = https://video.example/kanal\nsocial = https://social.example/sayfa\n"
        "web = https://web.example/\n");
  struct Case {
    const char* button;
    const char* address;
  };
  for (const Case& c : {Case{"o_youtb", "https://video.example/kanal"}, Case{"faceye", "https://social.example/sayfa"},
                        Case{"webe", "https://web.example/"}}) {
    SCOPED_TRACE(c.button);
    GameOptions o = on_screen("bahln");
    o.data_dir = dir_.path;
    ShellGame g(o);
    g.start_with({{c.button, 100, 100}});
    const std::string here = g.w().current_room();
    g.tap(c.button);
    // Some frames more, so that a link opened again after the tap would be counted too.
    g.frames(5);
    const auto urls = g.trace().of("open_url");
    ASSERT_EQ(urls.size(), 1u) << "one press, one link";
    EXPECT_EQ(urls[0].name, c.address);
    EXPECT_EQ(g.w().current_room(), here);
    EXPECT_FALSE(g.w().ended());
  }
}

TEST_F(Config, PagesHaveDistinctPublicDefaults) {
  // Nothing has been written to the folder, so the addresses below are the built-in ones.
  const SettingsStore none(dir_.path);
  const std::string video = maker_page_address(none, MakerPage::Video);
  const std::string social = maker_page_address(none, MakerPage::Social);
  const std::string web = maker_page_address(none, MakerPage::Web);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  for (const std::string& a : {video, social, web}) EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
  EXPECT_NE(video, social);
  EXPECT_NE(social, web);
  EXPECT_NE(video, web);
}

TEST_F(Config, StorePageEncodesItsQueryValues) {
  struct Case {
    const char* ini;
    const char* address;
  };
  // The url is used as it stands, and only the values of id and hl are encoded, byte by byte in
  // UTF-8. A space becomes %20, & becomes %26, and each ü, two bytes long, becomes %C3%BC.
  const Case cases[] = {
      {"[store]\nurl = https://store.example/details\nid = org.example.organ\nhl = tr\n",
       "https://store.example/details?id=org.example.organ&hl=tr"},
      // A value cannot add keys of its own or end the address.
      {"[store]\nurl = https://store.example/details\nid = org.example&hl=xx#top\nhl = en us\n",
       "https://store.example/details?id=org.example%26hl%3Dxx%23top&hl=en%20us"},
      // An address that has a query already gets the keys after it.
      {"[store]\nurl = https://store.example/d?ref=dokun\nid = a.b\nhl = tr\n",
       "https://store.example/d?ref=dokun&id=a.b&hl=tr"},
      {"[store]\nurl = https://store.example/d\nid = ürün\nhl = tr\n", "https://store.example/d?id=%C3%BCr%C3%BCn&hl=tr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    write(c.ini);
    // Built anew after each write, so that it reads this case's text.
    const SettingsStore s(dir_.path);
    EXPECT_EQ(store_page_address(s), c.address);
  }
}

TEST(Flow, IntroKeyboardExitScreenAndItsNoButton) {
  ShellGame g{GameOptions{}};  // from the first screen
  g.tap(20, 460);
  ASSERT_EQ(g.w().current_room(), "room0");
  // The banner is moved to the top by the holder's own frame, so one has to run before its place
  // is checked.
  g.frames(1);
  EXPECT_EQ(g.w().services().banner_y(), 0);
  const SoundHandle note = g.w().sound().play("sarki", 1, false);
  g.tap("cikis_ac");
  ASSERT_EQ(g.w().current_room(), "reklamlar");
  EXPECT_FALSE(g.w().sound().playing(note));
  EXPECT_FALSE(g.w().services().banner_shown());
  // The No button exists from frame 30 of the exit screen, so 40 frames are enough for it to be
  // there to press.
  g.frames(40);
  g.down_on("o_hayir");
  g.frames(1);
  EXPECT_TRUE(g.w().ended());
  // The full list in order, so a screen visited in between or entered twice would fail.
  EXPECT_EQ(g.rooms(), (std::vector<std::string>{"acilis", "room0", "reklamlar"}));
  EXPECT_GE(g.index_of("stop_all"), 0);
  EXPECT_GE(g.index_of("end"), 0);
  EXPECT_TRUE(g.trace().of("open_url").empty());
}

}  // namespace
}  // namespace dk::test
