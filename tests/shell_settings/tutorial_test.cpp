#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tests/shell_settings/shell_fixture.h"
#include "tests/support/fades.h"

namespace dk::test {
namespace {

constexpr double kStartX = 300, kStartY = 250;
constexpr double kBbbX = 600, kBbbY = 180;
constexpr double kBankAX = 420, kBankAY = 120;
// Where the repeat button goes, and the don't-show-again button 60 above it.
constexpr double kRepeatX = 600, kRepeatY = 420;

// The keyboard screen's share of the tutorial, in the creation order the screen uses.
std::vector<Place> tutorial_screen(bool load_after_start = true) {
  std::vector<Place> p{{"arkaplans", 0, 0}};
  if (!load_after_start) p.push_back({"goster_ayar", 0, 0});
  p.push_back({"o_tan_t_m", kStartX, kStartY});
  if (load_after_start) p.push_back({"goster_ayar", 0, 0});
  p.push_back({"o_bbb", kBbbX, kBbbY});
  p.push_back({"bbanka", kBankAX, kBankAY});
  p.push_back({"o_varvar3_acik", 20, 170});
  p.push_back({"tus_kapa", 20, 230});
  return p;
}

struct Tutorial : ShellGame {
  explicit Tutorial(GameOptions o = quiet()) : ShellGame(std::move(o)) {}
  void start(bool load_after_start = true) { screen(tutorial_screen(load_after_start)); }
  int alive(const std::string& type) { return static_cast<int>(all(type).size()); }
  void expect_at(const std::string& type, double x, double y) {
    Instance* i = w().first(type);
    ASSERT_NE(i, nullptr) << type;
    EXPECT_EQ(i->x, x) << type;
    EXPECT_EQ(i->y, y) << type;
  }
  // Steps 1 to 6 of the chain, checking each hint where it appears.
  void walk_to_the_end() {
    tap("o_tan_t_m");
    expect_at("o_tan2", kStartX - 15, kStartY + 75);
    EXPECT_EQ(w().count("o_tan_t_m"), 0);
    EXPECT_EQ(alive("o_tan_t_m"), 1);  // deactivated, not destroyed

    tap("o_bbb");
    expect_at("o_tan3", kBbbX - 350, kBbbY - 125);

    tap("bbanka");
    expect_at("o_tan4", kBankAX - 125, kBankAY + 60);
    EXPECT_EQ(alive("o_tan3"), 0);

    tap("o_tan4");
    expect_at("o_tan5", 0, 110);
    EXPECT_EQ(alive("o_tan4"), 0);
    ASSERT_EQ(alive("o_tan6"), 1);
    EXPECT_FALSE(all("o_tan6")[0]->active);
    EXPECT_EQ(all("o_tan6")[0]->x, kBankAX - 125 - 270);
    EXPECT_EQ(all("o_tan6")[0]->y, kBankAY + 60 - 100);

    tap("o_varvar3_acik");
    EXPECT_EQ(w().count("o_tan6"), 1);
    EXPECT_EQ(alive("o_tan5"), 0);

    tap("tus_kapa");
  }
};

TEST(Tutorial, StartHintResetsTheFlagSavesTheThemeAndFadesInLate) {
  Tutorial g;
  g.write("Settings.ini", "[Score]\nScore2=4\n");
  g.g().yok = 1;
  g.screen({{"arkaplans", 0, 0}, {"o_tan_t_m", kStartX, kStartY}});
  EXPECT_EQ(g.g().yok, 0);
  EXPECT_EQ(stored(g.data_dir(), "Settings.ini"), 4);  // saved what arkaplans loaded
  EXPECT_EQ(g.saves("Settings.ini").size(), 1u);
  EXPECT_FALSE(g.read("Settingsx.ini"));  // the reset is not saved
  expect_fades(g, {{{"o_tan_t_m"}, {{1, 0}, {49, 0}, {50, 0.2}, {51, 0.4}, {52, 0.6}, {53, 0.8}, {54, 1}, {80, 1}}}});
  EXPECT_EQ(g.only("o_tan_t_m").sprite, "tan1");
}

TEST(Tutorial, MainRoadEndsWithTheTwoButtons) {
  Tutorial g;
  g.start();
  g.walk_to_the_end();
  g.expect_at("o_tekrarla", kRepeatX, kRepeatY);
  EXPECT_EQ(g.alive("o_tan6"), 0);
  EXPECT_EQ(g.alive("o_daha_gosterme"), 0);
  g.frames(1);
  EXPECT_EQ(g.alive("o_daha_gosterme"), 0);
  g.frames(1);
  g.expect_at("o_daha_gosterme", kRepeatX, kRepeatY - 60);
  // Exactly these hints are left.
  for (const char* t : {"o_tan3", "o_tan4", "o_tan5", "o_tan6"}) EXPECT_EQ(g.alive(t), 0) << t;
  EXPECT_EQ(g.alive("o_tan2"), 1);
  EXPECT_EQ(g.alive("o_tekrarla"), 1);
  EXPECT_EQ(g.alive("o_daha_gosterme"), 1);
  // Releasing tus_kapa again only puts the repeat button back at its place.
  g.only("o_tekrarla").x = 10;
  g.tap("tus_kapa");
  g.expect_at("o_tekrarla", kRepeatX, kRepeatY);
  EXPECT_EQ(g.alive("o_tekrarla"), 1);
}

TEST(Tutorial, DontShowAgainThenRepeatHidesTheChain) {
  Tutorial g;
  g.start();
  g.walk_to_the_end();
  g.frames(2);
  g.tap("o_daha_gosterme");
  EXPECT_EQ(g.g().yok, 1);
  EXPECT_EQ(stored(g.data_dir(), "Settingsx.ini"), 1);
  EXPECT_EQ(g.alive("o_daha_gosterme"), 0);
  EXPECT_EQ(g.alive("o_tekrarla"), 1);
  g.tap("o_tekrarla");
  EXPECT_EQ(g.alive("o_tekrarla"), 0);
  EXPECT_EQ(g.alive("o_tan_t_m"), 0);  // activated, then gone in its next step
  // Hidden: the switch brings no o_tan3, bank A's o_tan4 removes itself.
  g.tap("o_bbb");
  g.tap("bbanka");
  EXPECT_EQ(g.alive("o_tan3"), 0);
  EXPECT_EQ(g.alive("o_tan4"), 0);
}

TEST(Tutorial, RepeatShowsTheStartHintAgainWithoutANewFadeIn) {
  Tutorial g;
  g.start();
  g.frames(60);
  g.walk_to_the_end();
  g.frames(2);
  g.tap("o_tekrarla");
  EXPECT_EQ(g.alive("o_tekrarla"), 0);
  EXPECT_EQ(g.alive("o_daha_gosterme"), 0);
  EXPECT_EQ(g.only("o_tan_t_m").alpha, 1);
  EXPECT_EQ(g.g().yok, 0);
  // The chain can be walked again; a second o_tan2 lies on the first.
  g.walk_to_the_end();
  ASSERT_EQ(g.alive("o_tan2"), 2);
  EXPECT_EQ(g.all("o_tan2")[0]->x, g.all("o_tan2")[1]->x);
  EXPECT_EQ(g.all("o_tan2")[0]->y, g.all("o_tan2")[1]->y);
  g.expect_at("o_tekrarla", kRepeatX, kRepeatY);
}

TEST(Tutorial, StepsOutOfOrder) {
  // Bank A pressed three times: three hints on one place.
  {
    Tutorial g;
    g.start();
    for (int k = 0; k < 3; ++k) g.tap("bbanka");
    ASSERT_EQ(g.alive("o_tan4"), 3);
    for (Instance* i : g.all("o_tan4")) EXPECT_EQ(i->x, kBankAX - 125);
  }
  // With the flag at 1 bank A still removes o_tan3 but leaves no o_tan4.
  {
    Tutorial g;
    g.start();
    g.tap("o_bbb");
    g.g().yok = 1;
    g.tap("bbanka");
    EXPECT_EQ(g.alive("o_tan3"), 0);
    EXPECT_EQ(g.alive("o_tan4"), 0);
  }
  // tus_kapa before the third variation button: o_tan6 is still hidden, nothing changes.
  {
    Tutorial g;
    g.start();
    g.tap("bbanka");
    g.tap("o_tan4");
    g.tap("tus_kapa");
    EXPECT_EQ(g.alive("o_tekrarla"), 0);
    ASSERT_EQ(g.alive("o_tan6"), 1);
    EXPECT_FALSE(g.all("o_tan6")[0]->active);
    // The third variation button before any hint finds nothing to act on.
    Tutorial h;
    h.start();
    h.tap("o_varvar3_acik");
    EXPECT_EQ(h.alive("o_tan6") + h.alive("o_tan5"), 0);
  }
}

TEST(Tutorial, TouchAreaIsInvisibleButTakesTouches) {
  Tutorial g;
  g.start();
  g.frames(1);
  EXPECT_EQ(g.only("tus_kapa").alpha, 0);
  g.only("tus_kapa").alpha = 1;
  g.frames(1);
  EXPECT_EQ(g.only("tus_kapa").alpha, 0);
}

// The saved "don't show again" holds in a new run only when the flag is loaded after the start
// hint has reset it, the order the keyboard screen uses.
TEST(Tutorial, HiddenStateAcrossARestart) {
  TempDir dir;
  {
    Tutorial g(ShellGame::quiet(dir.path));
    g.start();
    g.walk_to_the_end();
    g.frames(2);
    g.tap("o_daha_gosterme");
  }
  ASSERT_EQ(stored(dir.path, "Settingsx.ini"), 1);
  {
    Tutorial g(ShellGame::quiet(dir.path));
    g.start(true);
    EXPECT_EQ(g.g().yok, 1);
    g.frames(1);
    EXPECT_EQ(g.alive("o_tan_t_m"), 0);
    g.tap("o_bbb");
    g.tap("bbanka");
    EXPECT_EQ(g.alive("o_tan3") + g.alive("o_tan4"), 0);
  }
  {
    Tutorial g(ShellGame::quiet(dir.path));
    g.start(false);  // loaded first, then reset by the start hint: the hints show again
    EXPECT_EQ(g.g().yok, 0);
    g.frames(1);
    EXPECT_EQ(g.alive("o_tan_t_m"), 1);
  }
}

// ---- tips and hints outside the chain ----

TEST(Tips, PanelSlidesInRestsLeavesAndReturnsAsATip) {
  for (const auto& [panel, exit_speed] : {std::pair{"o_teker_bilgi", 105.0}, std::pair{"o_teker_bilgi2", 200.0}}) {
    ShellGame g;
    g.screen({{panel, 780, 100}});
    Instance& p = g.only(panel);
    g.frames(1);
    EXPECT_EQ(p.hspeed, -105);
    g.frames(6);
    const double rest = p.x;
    EXPECT_EQ(p.hspeed, 0);
    g.frames(92);
    EXPECT_EQ(p.x, rest) << "rests until frame 100";
    g.frames(1);
    EXPECT_EQ(p.hspeed, -exit_speed) << panel;
    // Once wholly outside it is back at its place as a tip, moving on to the left.
    int n = 0;
    while (p.is(panel) && n++ < 20) g.frames(1);
    ASSERT_FALSE(p.is(panel));
    EXPECT_EQ(p.name().rfind("ipucu_", 0), 0u) << p.name();
    EXPECT_EQ(p.x, 780);
    EXPECT_EQ(p.y, 100);
    EXPECT_EQ(p.hspeed, -105);
    EXPECT_EQ(p.vspeed, 0);
  }
}

TEST(Tips, TipsFollowOneAnotherAndTipFourComesTwiceAsOften) {
  // Twelve panels side by side in time: each new tip is one draw from the tip list.
  ShellGame g;
  std::vector<Place> panels;
  for (int k = 0; k < 12; ++k) panels.push_back({"o_teker_bilgi2", 780, 40.0 * k});
  g.screen(panels);
  std::vector<Instance*> p = g.all("o_teker_bilgi2");
  std::vector<double> before;
  for (Instance* i : p) before.push_back(i->x);
  std::map<std::string, int> seen;
  const int draws = 1800;
  int total = 0;
  for (long frame = 0; frame < 200L * 110 && total < draws; ++frame) {
    g.frames(1);
    for (std::size_t k = 0; k < p.size(); ++k) {
      // A new tip comes in at the panel's place: the one frame in which it moves right.
      if (p[k]->x > before[k]) {
        ++seen[p[k]->name()];
        ++total;
        ASSERT_EQ(p[k]->x, 780);
        ASSERT_EQ(p[k]->y, 40.0 * k);
      }
      before[k] = p[k]->x;
    }
  }
  ASSERT_GE(total, draws);
  ASSERT_EQ(seen.size(), 8u);
  for (int n = 1; n <= 8; ++n) {
    const int count = seen["ipucu_" + std::to_string(n)];
    const double expected = total * (n == 4 ? 2.0 : 1.0) / 9;
    EXPECT_NEAR(count, expected, expected * 0.2) << "ipucu_" << n;
  }
  // Every tip keeps the panel's speed of leaving.
  EXPECT_EQ(p[0]->get("tip_exit_speed"), 200);
}

TEST(Hints, FingerSlidesRightAndVanishes) {
  ShellGame g;
  g.screen({{"barmakla", 100, 200}});
  Instance& f = g.only("barmakla");
  g.frames(1);
  EXPECT_EQ(f.image_speed, 0.05);
  g.frames(148);
  EXPECT_EQ(f.x, 249);  // one pixel a frame until the frame it vanishes
  EXPECT_EQ(f.y, 200);
  g.frames(1);
  EXPECT_EQ(g.all("barmakla").size(), 0u);
}

TEST(Hints, HandMovesBackAndForthForGood) {
  ShellGame g;
  g.screen({{"o_tker_eli", 300, 200}});
  Instance& h = g.only("o_tker_eli");
  const Path& path = *g.w().paths().find("yol_el");
  const Point end = path.points().back();
  const int one_way = static_cast<int>(std::ceil(path.length()));
  // Along the path laid from where it stands, at 1 pixel a frame, to its end and back, again and again.
  bool reached_end = false;
  int returns = 0;
  double last_distance = 0;
  for (int f = 1; f <= 5 * one_way; ++f) {
    const double px = h.x, py = h.y;
    g.frames(1);
    EXPECT_LE(std::hypot(h.x - px, h.y - py), 1 + 1e-9) << f;
    const double d = std::hypot(h.x - 300, h.y - 200);
    reached_end = reached_end || std::hypot(h.x - (300 + end.x), h.y - (200 + end.y)) < 1;
    if (d < 1 && last_distance >= 1) ++returns;
    last_distance = d;
  }
  EXPECT_TRUE(reached_end);
  EXPECT_GE(returns, 2) << "comes back to where it stands";
}

TEST(Hints, SharpKeyLightsOnce) {
  ShellGame g;
  g.screen({{"tus_aca", 20, 260}, {"o_notal", 70, 268}, {"tus_kapa_isik", 20, 300}, {"tus_kapa_isik", 20, 340}});
  g.only("o_notal").alpha = 0;
  g.tap("tus_aca");
  ASSERT_EQ(g.all("diyez_isik").size(), 1u);
  Instance& light = g.only("diyez_isik");
  EXPECT_EQ(light.x, 20);
  EXPECT_EQ(light.y, 260);
  EXPECT_EQ(g.only("o_notal").alpha, 1);
  EXPECT_EQ(g.all("tus_kapa_isik").size(), 0u);
  EXPECT_EQ(g.all("tus_aca").size(), 0u);
  Instance& after = g.only("tus_aca_acik");
  EXPECT_EQ(after.x, 20);
  // The light fades in over twelve frames from the release and stays.
  expect_fades(g, {{{"diyez_isik"}, {{1, 0}, {2, 0.2}, {11, 0.9}, {12, 1}, {112, 1}}}});
  // A second release there reaches the follow-up, which does nothing.
  g.tap(40, 280);
  EXPECT_EQ(g.all("diyez_isik").size(), 1u);
}

}  // namespace
}  // namespace dk::test
