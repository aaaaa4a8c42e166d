// The settings panel on the keyboard screen: however it was closed, the player gets its main page
// back by the gear left where it stood; the colour buttons that back leaves on the screen cover no
// other control.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

const char* const kMainPage[] = {"o_ekran_arka", "o_face", "o_web", "o_ayarlar", "o_cikis_tusu", "o_acik_ietsim"};
const char* const kColourButtons[] = {"o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe", "o_yavruagzi"};

// Where the gear of the settings was drawn, opaque, in the last frame.
std::vector<Point> drawn_gears(Player& p) {
  std::vector<Point> out;
  for (const auto& c : p.platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Sprite && c.name == "o_ayarlar" && c.alpha >= 0.9) out.push_back({c.x, c.y});
  return out;
}

void expect_main_page(Player& p) {
  for (const char* item : kMainPage) {
    EXPECT_EQ(p.w().count(item), 1) << item;
    if (Instance* i = p.w().first(item)) {
      EXPECT_EQ(i->alpha, 1) << item;
    }
  }
  for (const char* button : kColourButtons) EXPECT_EQ(p.w().count(button), 0) << button;
  EXPECT_EQ(p.w().count("o_geriy"), 0);
}

TEST(SettingsPanel, TheGearLeftWhereItStoodReopensTheMainPage) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
  };
  const Case cases[] = {
      {"closed", {"o_cikis_tusu"}},
      {"colour buttons left after back", {"o_ayarlar", "o_geriy"}},
      {"closed by the logo from the colour page", {"o_ayarlar", "o_kelsu_logo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player p;
    p.to_keyboard();
    p.tap("o_tan_t_m");  // the start hint, out of the way
    expect_main_page(p);
    for (const char* type : c.taps) {
      p.tap(type);
      p.frames(35);
    }
    EXPECT_EQ(p.w().count("o_ekran_arka"), 0) << "the panel is closed";
    const std::vector<Point> gears = drawn_gears(p);
    ASSERT_EQ(gears.size(), 1u) << "nothing is left to reopen the panel with";
    const Point gear = gears[0];
    p.tap(gear.x + 20, gear.y + 20);
    p.frames(35);
    expect_main_page(p);
    EXPECT_EQ(p.w().first("banka_ekrani")->sprite, "kenar") << "the open panel keeps the bank display blank";
    for (const Point& g : drawn_gears(p))
      EXPECT_FALSE(g.x == gear.x && g.y == gear.y) << "the gear that reopened it stays while the panel shows";
    // The main page works as at the start: on to the colour page, a theme, back.
    p.tap("o_ayarlar");
    p.frames(35);
    p.tap("o_mor");
    p.tap("o_geriy");
    EXPECT_EQ(p.g().renk, 5);
  }
}

bool touchable(const Instance& i) {
  const ObjectType& t = *i.type;
  return t.press || t.hold || t.release;
}

TEST(SettingsPanel, ColourButtonsLeftByBackKeepTheBankDisplayInSight) {
  Player p;
  p.to_keyboard();
  p.tap("o_tan_t_m");
  p.tap("o_ayarlar");
  p.frames(35);
  const Box backdrop = p.w().box(*p.w().first("o_ekran_arka"));
  for (const char* button : kColourButtons) {
    const Box b = p.w().box(*p.w().first(button));
    EXPECT_TRUE(b.l >= backdrop.l && b.r <= backdrop.r && b.t >= backdrop.t && b.b <= backdrop.b)
        << button << " stands on the colour page";
  }
  p.tap("o_geriy");
  p.frames(35);

  // Holding bank C's info button shows bank C on the bank display, and nothing stands over it.
  const Box info = p.w().box(*p.w().first("b_c"));
  p.down(1, (info.l + info.r) / 2, (info.t + info.b) / 2);
  p.frames(3);
  Instance* display = p.w().first("banka_ekrani");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->sprite, "bank_csi");
  const Box shown = p.w().box(*display);
  for (const auto& c : p.platform().renderer().cmds())
    for (const char* button : kColourButtons)
      if (c.kind == RecordingRenderer::Cmd::Sprite && c.name == button) {
        EXPECT_FALSE(shown.contains(c.x + 20, c.y + 20)) << button << " is drawn over the bank display";
      }
  // The buttons left alone are whole touch targets that share their place with no other control.
  std::vector<Box> buttons;
  for (const char* button : kColourButtons) {
    ASSERT_EQ(p.w().count(button), 1) << button;
    const Box b = p.w().box(*p.w().first(button));
    EXPECT_GE(b.r - b.l, 40) << button;
    EXPECT_GE(b.b - b.t, 40) << button;
    for (const Box& other : buttons) EXPECT_FALSE(b.overlaps(other)) << button;
    buttons.push_back(b);
    for (Instance* i : p.w().instances())
      if (i->active && touchable(*i) && i->type->name != button) {
        EXPECT_FALSE(b.overlaps(p.w().box(*i))) << button << " covers " << i->type->name;
      }
  }
  p.up(1);
  p.frames(2);

  // They still choose the theme where they stand; closed by the logo, they are back in the panel
  // when the colour page opens again.
  p.tap("o_sari");
  EXPECT_EQ(p.g().renk, 2);
  p.tap("o_kelsu_logo");
  p.frames(3);
  for (const char* button : kColourButtons) EXPECT_EQ(p.w().count(button), 0) << button;
  const std::vector<Point> gears = drawn_gears(p);
  ASSERT_EQ(gears.size(), 1u);
  p.tap(gears[0].x + 20, gears[0].y + 20);
  p.frames(35);
  p.tap("o_ayarlar");
  p.frames(35);
  for (const char* button : kColourButtons) {
    const Box b = p.w().box(*p.w().first(button));
    EXPECT_TRUE(b.l >= backdrop.l && b.r <= backdrop.r && b.t >= backdrop.t && b.b <= backdrop.b)
        << button << " stands on the colour page again";
  }
}

}  // namespace
}  // namespace dk::test
