// The shell's own screens keep the layout rules: every touch target at least 40 x 40, on the
// screen, and no two of them overlapping (a touch reaches every instance under it).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/screens.h"
#include "tests/support/shell_game.h"

namespace dk::test {
namespace {

bool touchable(const Instance& i) { return i.type->press || i.type->hold || i.type->release; }

// A screen places registered types only: a misspelt placement fails when the screen is added.
TEST(Layout, AScreenPlacingAnUnknownTypeIsRefused) {
  ShellGame g{GameOptions{}};  // from the first screen
  EXPECT_THROW(add_screen(g.w(), {"misspelt", {{"o_yardim_iste", 0, 0}, {"o_yardim_istee", 0, 0}}, nullptr}),
               std::logic_error);
  EXPECT_EQ(g.w().find_type("o_yardim_istee"), nullptr);
  EXPECT_EQ(g.w().find_room("misspelt"), nullptr);
  add_screen(g.w(), {"spelt", {{"o_yardim_iste", 0, 0}}, nullptr});
  EXPECT_NE(g.w().find_room("spelt"), nullptr);
}

TEST(Layout, TouchTargetsAreLargeEnoughOnTheScreenAndApart) {
  struct Case {
    const char* screen;
    long frame;                // when every item of the screen shows at its full size
    bool all_placed_on_screen;  // false where pictures are placed to slide in from an edge
  };
  for (const Case& c : {Case{"acilis", 70, true}, Case{"bahln", 1, true}, Case{"reklamlar", 80, true},
                        Case{"yardim_alani", 120, false}}) {
    SCOPED_TRACE(c.screen);
    GameOptions o;
    o.screen = c.screen;
    ShellGame g(o);
    auto on_screen = [](const Box& b) { return b.l >= 0 && b.t >= 0 && b.r <= kScreenW && b.b <= kScreenH; };
    // Placed where they show (some decorations move away later).
    for (Instance* i : g.w().instances()) {
      if (!c.all_placed_on_screen) break;
      const Box b = g.w().box(*i);
      EXPECT_TRUE(!b.valid || on_screen(b)) << i->name() << " is placed off the screen";
    }
    g.run_to(c.frame);
    std::vector<std::pair<std::string, Box>> targets;
    for (Instance* i : g.w().instances()) {
      if (!touchable(*i)) continue;
      const Box b = g.w().box(*i);
      ASSERT_TRUE(b.valid) << i->name() << " has no hit area";
      EXPECT_TRUE(on_screen(b)) << i->name();
      EXPECT_GE(b.r - b.l, 40) << i->name();
      EXPECT_GE(b.b - b.t, 40) << i->name();
      for (const auto& [name, other] : targets) EXPECT_FALSE(b.overlaps(other)) << i->name() << " overlaps " << name;
      targets.emplace_back(i->name(), b);
    }
    EXPECT_FALSE(targets.empty());
  }
}

// A placed object either shows a picture or does something; only the closed forms of the settings
// panel and the advertisement prompt, and the closing fade's placeholder, are placed as neither.
TEST(Layout, EveryPlacedObjectShowsOrActs) {
  const std::set<std::string> silent = {
      "o_kirmizi_kapali", "o_sari_kapali", "o_yesil_kapali", "o_mavi_kapali", "o_mor_kapali",
      "o_pembe_kapali",   "o_yavruagzi_kapali", "o_geriy_kapali", "yes_rek_kapali", "no_rek_kapal",
      "o_gorusmek_uzere_acma"};
  Game g;
  for (const char* screen : {"room0", "yardim_alani", "acilis", "reklamlar", "bahln"}) {
    const Room* room = g.w().find_room(screen);
    ASSERT_NE(room, nullptr) << screen;
    for (const Placement& p : room->placements) {
      const ObjectType& t = g.w().type(p.type);
      bool acts = t.create || t.destroy || t.begin_step || t.step || t.end_step || t.press || t.hold || t.release ||
                  t.release_anywhere || t.no_key || t.outside || t.leave || t.draw || t.draw_gui ||
                  !t.key_down.empty() || !t.key_held.empty() || !t.collision.empty();
      for (const Handler& a : t.alarm) acts = acts || static_cast<bool>(a);
      if (silent.count(p.type)) continue;
      EXPECT_TRUE(!t.sprite.empty() || acts) << screen << ": " << p.type;
    }
  }
}

}  // namespace
}  // namespace dk::test
