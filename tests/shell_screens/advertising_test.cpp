// The advertising set-up: the service started first, the banner's places, interstitial shows only
// when ready, and the screen layer's size.
#include <gtest/gtest.h>

#include "tests/support/shell_game.h"

namespace dk::test {
namespace {

// Only the display size and an always-online answer are filled in here; the other hooks stay as a
// new SystemHooks has them.
void set_display(ShellGame& g, int w, int h) {
  SystemHooks hooks;
  hooks.online = [] { return true; };
  hooks.display_w = w;
  hooks.display_h = h;
  g.w().services().set_hooks(hooks);
}

TEST(AdvertisingSetUp, TheIntroStartsTheServiceBeforeAnyOtherCallAndRequestsAnInterstitial) {
  ShellGame g{GameOptions{}};  // from the first screen
  // The trace is read before the test itself runs a frame, so both calls have to come from the
  // start of the first screen. The load then gets kLoadFrames frames to become ready.
  const auto ads = g.trace().of("ad");
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0].name, "start");
  EXPECT_EQ(ads[1].name, "interstitial_load");
  g.frames(Services::kLoadFrames);
  EXPECT_EQ(g.w().services().interstitial_status(), "Ready");
}

TEST(Banner, AddedAtTheBottomCentreThenHeldAtTheTopCentreAcrossScreens) {
  struct Case {
    int w, h;
  };
  for (const Case& c : {Case{800, 480}, Case{1280, 720}, Case{2400, 1080}}) {
    SCOPED_TRACE(c.w);
    ShellGame g(on_screen("bahln"));
    // The size has to be set before the holder is created, since the banner's first place is
    // checked before a frame runs.
    set_display(g, c.w, c.h);
    const Services& s = g.w().services();
    g.w().create("obj_agregar_banner", 400, 240);
    ASSERT_TRUE(s.banner_shown());
    ASSERT_LT(s.banner_width(), c.w);
    const double centred = c.w / 2.0 - s.banner_width() / 2.0;
    EXPECT_EQ(s.banner_x(), centred);
    EXPECT_EQ(s.banner_y(), c.h - s.banner_height()) << "its bottom edge on the display's";
    g.frames(1);
    EXPECT_EQ(s.banner_x(), centred);
    EXPECT_EQ(s.banner_y(), 0);

    g.w().goto_room("yardim_alani");
    g.frames(1);
    ASSERT_EQ(g.w().count("obj_agregar_banner"), 1);
    // Pushes the banner out of place on purpose: one frame later it must be back, which shows that
    // the holder keeps setting the position and does not do so just once.
    g.w().services().banner_move(0, 300);
    g.frames(1);
    EXPECT_EQ(s.banner_x(), centred);
    EXPECT_EQ(s.banner_y(), 0);
  }
}

TEST(Interstitial, ShownOnlyWhenReadyAndNeverRetried) {
  struct Case {
    const char* what;
    bool load;
    int frames_before;
    bool shown;
  };
  for (const Case& c : {Case{"never loaded", false, 40, false}, Case{"still loading", true, 5, false},
                        Case{"loaded", true, Services::kLoadFrames + 5, true}}) {
    SCOPED_TRACE(c.what);
    ShellGame g(on_screen("bahln"));
    std::vector<Placement> placements;
    if (c.load) placements.emplace_back("obj_carga_insterstitial", 0, 0);
    g.start_with(placements);
    g.frames(c.frames_before);
    g.w().create("obj_mostral_insterstitial", 0, 0);
    EXPECT_EQ(g.w().services().interstitial_showing(), c.shown);
    // In the "still loading" case the load has now had 5 + kLoadFrames + 5 frames, more than it
    // needs. The interstitial must still not show: a request made too early is dropped, not kept
    // waiting.
    g.frames(Services::kLoadFrames + 5);
    EXPECT_EQ(g.w().services().interstitial_showing(), c.shown);
  }
}

TEST(AdvertisingSetUp, TheScreenLayerStays800x480WhateverTheDisplay) {
  ShellGame g{GameOptions{}};  // from the first screen
  set_display(g, 1920, 1080);
  // Starts the layer at the display's size, so the 800 x 480 found after one frame must have been
  // set by that frame.
  g.platform().renderer().set_gui_size(1920, 1080);
  g.frames(1);
  EXPECT_EQ(g.platform().renderer().gui_w(), 800);
  EXPECT_EQ(g.platform().renderer().gui_h(), 480);
}

}  // namespace
}  // namespace dk::test
