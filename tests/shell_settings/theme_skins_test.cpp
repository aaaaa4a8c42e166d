#include <gtest/gtest.h>

#include <array>

#include "tests/shell_settings/shell_fixture.h"

namespace dk::test {
namespace {

const char* const kSkinTypes[] = {"tema_isim", "altin_tus",       "o_altin_sayilar", "o_teker_renk",
                                  "o_cam_parlaklik", "o_camlar", "o_lamba"};

// The keyboard screen's skins, with the background first as the order rule requires.
std::vector<Place> skin_screen() {
  return {{"arkaplans", 0, 0},          {"renkler_ayar", 0, 0},  {"tema_isim", 10, 3},
          {"altin_tus", 0, 353},        {"o_altin_sayilar", 420, 100}, {"o_teker_renk", 700, 300},
          {"o_cam_parlaklik", 600, 60}, {"o_camlar", 600, 60},   {"o_lamba", 760, 200},
          {"o_a_bank", 176, 100}};
}

struct Look {
  const char* background;  // nullptr: keeps what it showed
  std::array<const char*, 7> skins;  // in kSkinTypes order
  int tint;
};

// Row by theme number.
const Look kTable[8] = {
    {nullptr, {"red_shine", "kenar", "kenar", "kenar", "kenar", "kenar", "kenar"}, 255},
    {"kirmizi_arka", {"red_shine", "kenar", "kenar", "kenar", "kenar", "kenar", "kenar"}, 255},
    {"sari_arka", {"zumrut", "tus_kara", "yesil_sayilar", "yesil_teker", "kenar", "kenar", "lamba"}, 65280},
    {"yesil_arka", {"hurda", "eski_tuslar", "eski_sayilar", "pasli", "kenar", "eski_cam", "kenar"}, 12632256},
    {"mavi_arka", {"tahta_ko", "tus_tahta", "tahta_sayilar", "tahta_yuv", "kenar", "kenar", "kenar"}, 4235519},
    {"mor_arka", {"okyanus", "tus_kir", "kir_sayilar", "kirmizi_teker", "kenar", "kenar", "kenar"}, 16776960},
    {"pembe_arka",
     {"silverz", "tus_meta", "metal_sayilar", "metal_teker", "cam_parlaklik2", "kenar", "kenar"},
     12632256},
    {"yavru_arka",
     {"log_altin", "tus_altin_kapali", "atlin_sayilar", "teker_renk", "cam_parlaklik", "kenar", "kenar"},
     65535},
};

void expect_look(ShellGame& g, const Look& look, const char* background, const std::string& where) {
  EXPECT_EQ(g.only("arkaplans").sprite, background) << where;
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(g.only(kSkinTypes[k]).sprite, look.skins[k]) << where << " " << kSkinTypes[k];
  EXPECT_EQ(g.only("o_a_bank").blend, look.tint) << where;
}

// Every row, each reached from a theme whose pictures all differ from it (theme 4, or 3 for row 4),
// so a picture the row should set but does not is caught; the background keeps its picture under 0.
TEST(ThemeSkins, EveryRowOfTheTable) {
  for (int n = 0; n < 8; ++n) {
    ShellGame g;
    g.screen(skin_screen());
    const int from = n == 4 ? 3 : 4;
    g.g().renk = from;
    g.frames(1);
    g.g().renk = n;
    g.frames(1);
    expect_look(g, kTable[n], kTable[n].background ? kTable[n].background : kTable[from].background,
                "theme " + std::to_string(n));
  }
}

// A number without a row (only a hand-edited file gives one) changes nothing but the lamp.
TEST(ThemeSkins, NumberWithoutARowKeepsEverySkinButTheLamp) {
  for (double bad : {9.0, 2.5, -1.0, 8.0}) {
    ShellGame g;
    g.screen(skin_screen());
    g.g().renk = 2;
    g.frames(1);
    ASSERT_EQ(g.only("o_lamba").sprite, "lamba");
    g.g().renk = bad;
    g.frames(3);
    Look kept = kTable[2];
    kept.skins[6] = "kenar";
    expect_look(g, kept, "sari_arka", "number " + std::to_string(bad));
  }
}

TEST(ThemeSkins, FirstRunAndLoadedNumbers) {
  // Nothing saved: theme 1's look everywhere but the background, which keeps its own picture.
  {
    ShellGame g;
    g.screen(skin_screen());
    g.frames(1);
    expect_look(g, kTable[0], "arkaplan", "first run");
  }
  // A hand-edited 9 keeps the skins' own pictures and tint; the lamp shows nothing.
  {
    ShellGame g;
    g.write("Settings.ini", "[Score]\nScore2=9\n");
    g.screen(skin_screen());
    g.frames(1);
    EXPECT_EQ(g.g().renk, 9);
    EXPECT_EQ(g.only("arkaplans").sprite, "arkaplan");
    EXPECT_EQ(g.only("altin_tus").sprite, "tus_altin_kapali");
    EXPECT_EQ(g.only("o_a_bank").blend, kWhite);
    EXPECT_EQ(g.only("o_lamba").sprite, "kenar");
  }
  // A saved theme shows from the first frame.
  {
    ShellGame g;
    g.write("Settings.ini", "[Score]\nScore2=6\n");
    g.screen(skin_screen());
    g.frames(1);
    expect_look(g, kTable[6], "pembe_arka", "loaded 6");
  }
}

TEST(ThemeSkins, AssignsThePictureOnlyKeepingFrameAndSpeed) {
  ShellGame g;
  g.screen(skin_screen());
  Instance& keys = g.only("altin_tus");
  keys.image_index = 0.5;
  keys.image_speed = 0;
  g.g().renk = 3;
  g.frames(1);
  EXPECT_EQ(keys.sprite, "eski_tuslar");
  EXPECT_EQ(keys.image_index, 0.5);
  EXPECT_EQ(keys.image_speed, 0);
}

TEST(ThemeSkins, SixThenSevenChangesShineAndTint) {
  ShellGame g;
  g.screen(skin_screen());
  g.g().renk = 6;
  g.frames(1);
  EXPECT_EQ(g.only("o_cam_parlaklik").sprite, "cam_parlaklik2");
  EXPECT_EQ(g.only("o_a_bank").blend, 12632256);
  g.g().renk = 7;
  g.frames(1);
  EXPECT_EQ(g.only("o_cam_parlaklik").sprite, "cam_parlaklik");
  EXPECT_EQ(g.only("o_a_bank").blend, 65535);
}

TEST(ThemeSkins, WheelFollowsTheFingerAndKeepsItsAngle) {
  ShellGame g;
  g.screen(skin_screen());
  g.g().renk = 7;
  g.frames(1);
  Instance& wheel = g.only("o_teker_renk");  // origin centre, at (700, 300)
  struct Turn {
    double x, y, angle;
  };
  g.down(0, 705, 300);
  g.frames(1);
  EXPECT_NEAR(wheel.angle, 0, 1e-9);
  for (const Turn& t : {Turn{700, 290, 90}, Turn{690, 300, 180}, Turn{700, 310, 270}, Turn{710, 290, 45}}) {
    g.move(0, t.x, t.y);
    g.frames(1);
    EXPECT_NEAR(wheel.angle, t.angle, 1e-9) << t.x << "," << t.y;
  }
  g.up(0);
  g.frames(1);
  // A touch elsewhere and a change of theme leave the angle alone.
  g.tap(100, 100);
  g.g().renk = 2;
  g.frames(2);
  EXPECT_EQ(wheel.sprite, "yesil_teker");
  EXPECT_NEAR(wheel.angle, 45, 1e-9);
}

TEST(ThemeSkins, ShineSlidesWithTiltAndSnapsOnTheEdge) {
  struct Case {
    double tilt;
    bool edge;
    std::vector<double> xs;  // after each frame
  };
  const Case cases[] = {
      {0, false, {103, 103, 103}},
      {0.02, false, {91, 79, 67}},
      {-0.01, false, {109, 115, 121}},
      // On the edge object each frame moves by the tilt, then snaps to the 16-pixel grid.
      {0.02, true, {96, 80, 64}},
      {0.01, true, {96, 96, 96}},
  };
  for (const Case& c : cases) {
    ShellGame g;
    std::vector<Place> places{{"arkaplans", 0, 0}, {"o_cam_parlaklik", 103, 50}};
    if (c.edge) places.push_back({"kenar_cizgisi", 0, 60});
    g.screen(places);
    g.g().renk = 7;
    g.platform().set_tilt(c.tilt);
    Instance& shine = g.only("o_cam_parlaklik");
    for (std::size_t f = 0; f < c.xs.size(); ++f) {
      g.frames(1);
      EXPECT_NEAR(shine.x, c.xs[f], 1e-9) << "tilt " << c.tilt << " edge " << c.edge << " frame " << f;
    }
    EXPECT_EQ(shine.y, c.edge ? 48 : 50);
  }
}

}  // namespace
}  // namespace dk::test
