// The settings files, the panel, the skins and the tutorial on the keyboard screen itself, with the
// rhythm controls that drive the tutorial.
#include <gtest/gtest.h>

#include "tests/shell_settings/shell_fixture.h"

namespace dk::test {
namespace {

class ShellOnRoom0 : public ::testing::Test {
 protected:
  static GameOptions on_room0(const std::filesystem::path& dir) {
    GameOptions o = ShellGame::quiet(dir);
    o.screen = "room0";
    return o;
  }
};

// The keyboard screen places what these scenarios touch and watch; the tutorial's rhythm controls
// answer presses.
TEST_F(ShellOnRoom0, HoldsTheShellsObjectsAndTheTutorialsRhythmControls) {
  ShellGame g;
  const Room* room = g.w().find_room("room0");
  ASSERT_NE(room, nullptr);
  for (const char* t : {"arkaplans", "goster_ayar", "o_tan_t_m", "o_ayarlar", "o_mor_kapali", "o_geriy_kapali",
                        "tus_kapa", "o_bbb", "o_varvar3_acik", "bankA_acik"}) {
    bool placed = false;
    for (const Placement& p : room->placements) placed = placed || p.type == t;
    EXPECT_TRUE(placed) << "room0 holds no " << t;
  }
  for (const char* t : {"o_bbb", "o_varvar3_acik"}) EXPECT_TRUE(static_cast<bool>(g.w().type(t).press)) << t << " has no press";
}

// The order the keyboard screen creates its objects in.
TEST_F(ShellOnRoom0, CreationOrderLoadsBeforeUseAndTheFlagAfterTheStartHint) {
  ShellGame g(on_room0({}));
  auto first_order = [&](const std::string& type) {
    long best = -1;
    for (Instance* i : g.all(type))
      if (best < 0 || i->order < best) best = i->order;
    return best;
  };
  const long background = first_order("arkaplans");
  ASSERT_GE(background, 0);
  EXPECT_LT(background, first_order("o_tan_t_m"));
  EXPECT_LT(first_order("o_tan_t_m"), first_order("goster_ayar"));
  for (const char* skin : {"renkler_ayar", "tema_isim", "altin_tus", "o_altin_sayilar", "o_teker_renk",
                           "o_cam_parlaklik", "o_camlar", "o_lamba"}) {
    // Every skin exists on room0; none takes its first step before the screen is created whole.
    EXPECT_GE(first_order(skin), 0) << skin;
  }
}

TEST_F(ShellOnRoom0, ThemeAndDontShowAgainSurviveARestart) {
  TempDir dir;
  {
    ShellGame g(on_room0(dir.path));
    EXPECT_EQ(g.g().renk, 0);
    EXPECT_EQ(g.g().yok, 0);
    g.frames(5);
    g.tap("o_ayarlar");
    g.tap("o_mor");
    g.tap("o_geriy");
    EXPECT_EQ(stored(dir.path, "Settings.ini"), 5);
    g.frames(60);
    // The tutorial's main road through the real rhythm controls.
    g.tap("o_tan_t_m");
    g.tap("o_bbb");
    ASSERT_EQ(g.w().count("o_tan3"), 1);
    g.tap("bbanka");
    ASSERT_EQ(g.w().count("o_tan4"), 1);
    g.tap("o_tan4");
    g.tap("o_varvar3_acik");
    ASSERT_EQ(g.w().count("o_tan6"), 1);
    g.tap("tus_kapa");
    ASSERT_EQ(g.w().count("o_tekrarla"), 1);
    EXPECT_EQ(g.only("o_tekrarla").x, 600);
    EXPECT_EQ(g.only("o_tekrarla").y, 420);
    g.frames(2);
    ASSERT_EQ(g.w().count("o_daha_gosterme"), 1);
    EXPECT_EQ(g.only("o_daha_gosterme").y, 360);
    g.tap("o_daha_gosterme");
    EXPECT_EQ(stored(dir.path, "Settingsx.ini"), 1);
  }
  ShellGame g(on_room0(dir.path));
  g.frames(1);
  EXPECT_EQ(g.g().renk, 5);
  EXPECT_EQ(g.g().yok, 1);
  EXPECT_EQ(g.only("arkaplans").sprite, "mor_arka");
  EXPECT_EQ(g.only("tema_isim").sprite, "okyanus");
  EXPECT_EQ(g.only("altin_tus").sprite, "tus_kir");
  EXPECT_EQ(g.all("o_tan_t_m").size(), 0u);
  g.tap("o_bbb");
  g.tap("bbanka");
  for (const char* hint : {"o_tan2", "o_tan3", "o_tan4", "o_tan5", "o_tan6", "o_tekrarla", "o_daha_gosterme"})
    EXPECT_EQ(g.all(hint).size(), 0u) << hint;
}

// The tutorial's two end buttons stand off the note keys: tapping either (at the centre of its
// picture, where a player taps) raises no note key and starts no sound.
TEST_F(ShellOnRoom0, TheTutorialsEndButtonsSoundNoNote) {
  ShellGame g(on_room0({}));
  g.frames(60);
  for (const char* step : {"o_tan_t_m", "o_bbb", "bbanka", "o_tan4", "o_varvar3_acik", "tus_kapa"}) g.tap(step);
  g.frames(2);
  ASSERT_EQ(g.w().count("o_tekrarla"), 1);
  ASSERT_EQ(g.w().count("o_daha_gosterme"), 1);
  const std::vector<int> notes = {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103};
  for (const char* button : {"o_daha_gosterme", "o_tekrarla"}) {
    SCOPED_TRACE(button);
    const Point c = g.centre(button);
    g.clear_trace();
    g.down(0, c.x, c.y);
    g.frames(1);
    for (int code : notes) EXPECT_FALSE(g.w().input().held(code)) << "note key " << code;
    g.up(0);
    g.frames(1);
    EXPECT_TRUE(g.plays().empty()) << g.plays().front();
  }
  // Both did their own work: the flag is saved and the start hint is back.
  EXPECT_EQ(g.g().yok, 1);
  EXPECT_EQ(g.w().count("o_tekrarla"), 0);
}

// A theme tried on the colour page and not saved is gone in the next run.
TEST_F(ShellOnRoom0, ThemeTriedAndNotSaved) {
  TempDir dir;
  {
    ShellGame g(on_room0(dir.path));
    g.tap("o_ayarlar");
    g.tap("o_yesil");
    g.frames(1);
    EXPECT_EQ(g.only("tema_isim").sprite, "hurda");
  }
  ShellGame g(on_room0(dir.path));
  g.frames(1);
  EXPECT_EQ(g.g().renk, 0);
  EXPECT_EQ(g.only("tema_isim").sprite, "red_shine");
  EXPECT_EQ(g.only("arkaplans").sprite, "arkaplan");
}

}  // namespace
}  // namespace dk::test
