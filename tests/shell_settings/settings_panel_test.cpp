#include <gtest/gtest.h>

#include <fstream>

#include "shell/links.h"
#include "tests/shell_settings/shell_fixture.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

const char* const kMain[] = {"o_ekran_arka", "o_face", "o_web", "o_ayarlar", "o_cikis_tusu", "o_acik_ietsim"};
const char* const kColourPage[] = {"o_kirmizi", "o_sari", "o_yesil", "o_mavi",
                                   "o_mor",     "o_pembe", "o_yavruagzi", "o_geriy"};
const char* const kColourButtons[] = {"o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe", "o_yavruagzi"};

// The panel placed as on the keyboard screen: the main page open, the colour page closed, next to
// a background, a theme skin, the bank display, the logo and a redist item.
std::vector<Place> panel_screen() {
  std::vector<Place> p{{"arkaplans", 0, 0},
                       {"renkler_ayar", 0, 0},
                       {"tema_isim", 10, 3},
                       {"banka_ekrani", 668, 120},
                       {"o_ekran_arka", 668, 60},
                       {"o_face", 672, 64},
                       {"o_web", 716, 64},
                       {"o_ayarlar", 672, 108},
                       {"o_cikis_tusu", 716, 108},
                       {"o_acik_ietsim", 760, 64}};
  const char* closed[] = {"o_kirmizi_kapali", "o_sari_kapali", "o_yesil_kapali",    "o_mavi_kapali",
                          "o_mor_kapali",     "o_pembe_kapali", "o_yavruagzi_kapali", "o_geriy_kapali"};
  for (int k = 0; k < 8; ++k) p.push_back({closed[k], 672.0 + 44 * (k % 2), 152.0 + 44 * (k / 2)});
  p.push_back({"redist_kapali", 700, 3});
  p.push_back({"o_kelsu_logo", 748, 3});
  return p;
}

std::vector<std::string> open_items(ShellGame& g) {
  std::vector<std::string> out;
  for (const char* t : kMain)
    if (g.w().count(t)) out.push_back(t);
  for (const char* t : kColourPage)
    if (g.w().count(t)) out.push_back(t);
  return out;
}

std::vector<std::string> names(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }
const std::vector<std::string> kMainState = names(
    {"o_ekran_arka", "o_face", "o_web", "o_ayarlar", "o_cikis_tusu", "o_acik_ietsim"});
const std::vector<std::string> kColourState = names({"o_ekran_arka", "o_acik_ietsim", "o_kirmizi", "o_sari",
                                                     "o_yesil", "o_mavi", "o_mor", "o_pembe", "o_yavruagzi",
                                                     "o_geriy"});
const std::vector<std::string> kButtonsAlone =
    names({"o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe", "o_yavruagzi"});

TEST(SettingsPanel, FadesInBackdropThenItems) {
  ShellGame g;
  g.screen(panel_screen());
  // Alpha after n frames of the screen: the backdrop's ladder at 10..20, the items' at 20..30.
  expect_fades(g, {{{"o_ekran_arka"},
                    {{1, 0}, {9, 0}, {10, 0.2}, {12, 0.4}, {18, 0.9}, {20, 1}, {22, 1}, {24, 1}, {26, 1}, {28, 1},
                     {29, 1}, {30, 1}}},
                   {{"o_face", "o_web", "o_ayarlar", "o_cikis_tusu"},
                    {{1, 0}, {9, 0}, {10, 0}, {12, 0}, {18, 0}, {20, 0.2}, {22, 0.4}, {24, 0.6}, {26, 0.8},
                     {28, 0.9}, {29, 0.9}, {30, 1}}},
                   {{"o_acik_ietsim"},  // shown at once
                    {{1, 1}, {9, 1}, {10, 1}, {12, 1}, {18, 1}, {20, 1}, {22, 1}, {24, 1}, {26, 1}, {28, 1}, {29, 1},
                     {30, 1}}}});
  EXPECT_EQ(open_items(g), kMainState);
}

TEST(SettingsPanel, ColourPageWhileStillTransparentThenBackAndLogo) {
  ShellGame g;
  g.screen(panel_screen());
  g.frames(3);
  g.tap("o_ayarlar");  // before the main page is visible
  EXPECT_EQ(open_items(g), kColourState);
  for (const char* t : kColourPage) EXPECT_EQ(g.only(t).alpha, 0) << t;
  g.frames(18);  // the press was 19 frames ago
  EXPECT_EQ(g.only("o_mor").alpha, 0);
  g.frames(1);
  EXPECT_DOUBLE_EQ(g.only("o_mor").alpha, 0.2);
  g.frames(10);
  for (const char* t : kColourPage) EXPECT_EQ(g.only(t).alpha, 1) << t;
  EXPECT_EQ(g.only("o_ekran_arka").alpha, 1);  // the backdrop stays

  // A colour button sets the number in memory; the skins follow; nothing is saved.
  g.tap("o_mor");
  EXPECT_EQ(g.g().renk, 5);
  EXPECT_EQ(g.only("tema_isim").sprite, "okyanus");
  EXPECT_TRUE(g.trace().of("save").empty());
  EXPECT_EQ(open_items(g), kColourState);

  // Back saves and leaves the colour buttons alone.
  g.tap("o_geriy");
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 5);
  EXPECT_EQ(open_items(g), kButtonsAlone);

  // They still work, without saving, until the logo saves and closes them.
  g.tap("o_sari");
  EXPECT_EQ(g.g().renk, 2);
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 5);
  g.tap("o_kelsu_logo");
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 2);
  EXPECT_TRUE(open_items(g).empty());
  EXPECT_EQ(g.only("o_kelsu_logo").sprite, "kelsu_logo_2");
  EXPECT_EQ(g.w().count("redist_kapali"), 0);
  EXPECT_EQ(g.w().count("redist_acik"), 1);
  EXPECT_FALSE(g.read("Settingsx.ini"));
}

TEST(SettingsPanel, ClosedItemsDoNothing) {
  ShellGame g;
  g.screen(panel_screen());
  g.frames(30);
  const Point ayarlar = g.centre("o_ayarlar");
  const Point face = g.centre("o_face");
  g.tap("o_cikis_tusu");
  EXPECT_TRUE(open_items(g).empty());
  EXPECT_TRUE(g.trace().of("save").empty());
  // Neither page can be shown again on this visit; a closed link opens nothing.
  g.tap(ayarlar.x, ayarlar.y);
  g.tap(face.x, face.y);
  for (const char* t : kColourButtons) EXPECT_EQ(g.w().count(t + std::string("_kapali")), 1) << t;
  EXPECT_TRUE(open_items(g).empty());
  EXPECT_TRUE(g.trace().of("open_url").empty());
  // The logo still saves and sets its look.
  g.g().renk = 3;
  g.tap("o_kelsu_logo");
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 3);
  EXPECT_EQ(g.only("o_kelsu_logo").sprite, "kelsu_logo_2");
}

TEST(SettingsPanel, LogoClosesEverythingFromAnyStateAndTwiceIsLikeOnce) {
  ShellGame g;
  std::vector<Place> places = panel_screen();
  places.push_back({"o_kelsu_logo", 600, 3});  // a second logo shows the plain look
  g.screen(places);
  g.tap("o_ayarlar");
  g.tap("o_mor");
  g.tap(772, 25);  // the first logo
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 5);
  EXPECT_TRUE(open_items(g).empty());
  auto logos = g.all("o_kelsu_logo");
  ASSERT_EQ(logos.size(), 2u);
  EXPECT_EQ(logos[0]->sprite, "kelsu_logo_2");
  EXPECT_EQ(logos[1]->sprite, "kelsu_logo");
  g.frames(7);
  g.tap(772, 25);
  EXPECT_TRUE(open_items(g).empty());
  EXPECT_EQ(logos[0]->sprite, "kelsu_logo_2");
  EXPECT_EQ(logos[0]->image_index, 0);
  EXPECT_EQ(logos[1]->sprite, "kelsu_logo");
  EXPECT_EQ(g.w().count("redist_acik"), 1);
  EXPECT_EQ(g.saves("Settings.ini").size(), 2u);
}

TEST(SettingsPanel, AnimatedItemKeepsTheBankDisplayEmptyWhileOpen) {
  ShellGame g;
  g.screen(panel_screen());
  Instance& display = g.only("banka_ekrani");
  display.set_sprite("bank_csi", 1, 0);
  g.frames(1);
  EXPECT_EQ(display.sprite, "kenar");
  EXPECT_EQ(display.image_speed, 1);
  EXPECT_EQ(g.only("o_acik_ietsim").image_speed, 0.1);
  g.tap("o_cikis_tusu");
  display.set_sprite("bank_csi", 0, 1);
  g.frames(5);
  EXPECT_EQ(display.sprite, "bank_csi");
}

TEST(SettingsPanel, LinksOpenTheMakersPages) {
  {
    ShellGame g;
    g.screen(panel_screen());
    g.tap("o_face");
    g.tap("o_web");
    const auto urls = g.trace().of("open_url");
    ASSERT_EQ(urls.size(), 2u);
    // The same addresses as the top bar's link buttons.
    EXPECT_EQ(urls[0].name, maker_page_address(g.w().settings(), MakerPage::Social));
    EXPECT_EQ(urls[1].name, maker_page_address(g.w().settings(), MakerPage::Web));
    EXPECT_EQ(open_items(g), kMainState);
  }
  {
    TempDir dir;
    std::ofstream(dir.path / "dokun.ini") << "[links]\nsocial=https://social.example/maker\nweb=https://maker.example/\n";
    ShellGame g(ShellGame::quiet(dir.path));
    g.screen(panel_screen());
    g.tap("o_web");
    g.tap("o_face");
    const auto urls = g.trace().of("open_url");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].name, "https://maker.example/");
    EXPECT_EQ(urls[1].name, "https://social.example/maker");
  }
}

// A theme reaches the next run only through a save after the last colour press.
TEST(SettingsPanel, ThemeSurvivesARestartOnlyWhenSaved) {
  TempDir dir;
  auto run = [&](const std::vector<std::string>& taps) {
    ShellGame g(ShellGame::quiet(dir.path));
    g.screen(panel_screen());
    g.frames(1);
    const double loaded = g.g().renk;
    for (const std::string& t : taps) g.tap(t);
    return loaded;
  };
  EXPECT_EQ(run({"o_ayarlar", "o_mor"}), 0);                     // tried, not saved
  EXPECT_EQ(run({"o_ayarlar", "o_mor", "o_geriy"}), 0);          // saved 5
  EXPECT_EQ(run({"o_ayarlar", "o_yesil"}), 5);                   // tried 3, not saved
  EXPECT_EQ(run({"o_ayarlar", "o_pembe", "o_kelsu_logo"}), 5);   // saved 6 by the logo
  EXPECT_EQ(run({}), 6);
}

}  // namespace
}  // namespace dk::test
