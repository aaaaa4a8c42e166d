// The end of the tutorial on the keyboard screen: its last target stays marked whatever the player
// touched before, and its end buttons can be seen and pressed whatever overlay shows.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

// The tutorial's road from the start hint to its sixth hint, one touch a step.
void to_hint6(Player& p) {
  for (const char* step : {"o_tan_t_m", "o_bbb", "bbanka", "o_tan4", "o_varvar3_acik"}) {
    p.tap(step);
    p.frames(2);
  }
  ASSERT_EQ(p.w().count("o_tan6"), 1);
}

// The pictures drawn in the last frame at an instance's place, at least half opaque.
int opaque_drawings_at(Player& p, const Instance& i) {
  int n = 0;
  for (const auto& c : p.platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Sprite && c.x == i.x && c.y == i.y && c.alpha >= 0.5 && !c.name.empty()) ++n;
  return n;
}

TEST(TutorialEnd, TheClosingAreaStaysMarkedAfterTheSharpsRelease) {
  for (bool sharp_first : {true, false}) {
    SCOPED_TRACE(sharp_first ? "the sharp before the tutorial" : "the sharp at its sixth hint");
    Player p;
    p.to_keyboard();
    if (sharp_first) p.tap("tus_aca");
    to_hint6(p);
    if (!sharp_first) p.tap("tus_aca");
    p.frames(2);
    ASSERT_EQ(p.w().count("tus_kapa_isik"), 0) << "the sharp's release puts the ring out";
    Instance* area = p.w().first("tus_kapa");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->alpha, 0) << "the area itself is never seen";
    EXPECT_GE(opaque_drawings_at(p, *area), 1) << "nothing marks the area the last hint asks for";
    p.tap("tus_kapa");
    EXPECT_EQ(p.w().count("o_tekrarla"), 1) << "the marked area ends the tutorial";
  }
}

// Whether anything drawn over an instance, seen, lies on its box.
std::vector<std::string> drawn_over(Player& p, const Instance& i) {
  std::vector<std::string> out;
  const Box mine = p.w().box(i);
  for (Instance* o : p.w().instances()) {
    if (o == &i || !o->active || o->depth >= i.depth || o->alpha <= 0 || o->sprite.empty()) continue;
    const Box b = p.w().box(*o);
    if (b.valid && b.overlaps(mine)) out.push_back(o->name());
  }
  return out;
}

TEST(TutorialEnd, ItsButtonsShowAndAnswerWhileThePromptShows) {
  Player p;
  p.to_keyboard();
  to_hint6(p);
  p.tap("tus_kapa");
  p.frames(3);
  ASSERT_EQ(p.w().count("o_tekrarla"), 1);
  ASSERT_EQ(p.w().count("o_daha_gosterme"), 1);
  // Back to five-bank mode, then bank C opens the prompt, and once it has faded in the settings
  // panel's colour page as well.
  p.tap("o_aaa");
  p.tap("bankC_kapali");
  p.tap("o_ayarlar");
  p.frames(70);
  if (p.w().services().interstitial_showing()) p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
  ASSERT_EQ(p.w().count("arka_rek_acik"), 1);
  for (const char* button : {"o_tekrarla", "o_daha_gosterme"}) {
    SCOPED_TRACE(button);
    EXPECT_EQ(drawn_over(p, *p.w().first(button)), std::vector<std::string>{});
    EXPECT_GE(opaque_drawings_at(p, *p.w().first(button)), 1);
  }
  // Pressed, each does what it says and sounds no note of the keys under it.
  p.clear_trace();
  p.tap("o_daha_gosterme");
  EXPECT_EQ(p.g().yok, 1);
  EXPECT_EQ(p.w().count("o_daha_gosterme"), 0);
  p.tap("o_tekrarla");
  EXPECT_EQ(p.w().count("o_tekrarla"), 0);
  EXPECT_TRUE(p.plays().empty()) << p.plays().front();
  EXPECT_EQ(p.w().count("arka_rek_acik"), 1) << "the prompt is still open";
}

// Yes online: the notice that takes the prompt's place covers the buttons neither.
TEST(TutorialEnd, ItsButtonsShowWhileTheNoticeShows) {
  Player p;
  p.to_keyboard();
  to_hint6(p);
  p.tap("tus_kapa");
  p.frames(3);
  p.tap("o_aaa");
  p.tap("bankC_kapali");
  p.tap("yes_rek_acik");
  if (p.w().services().interstitial_showing()) p.tap(Services::kCloseX + 5, Services::kCloseY + 5);
  ASSERT_EQ(p.w().count("acildilar"), 1);
  for (int f = 0; f < 200 && p.w().count("acildilar"); f += 10) {
    p.frames(10);
    for (const char* button : {"o_tekrarla", "o_daha_gosterme"})
      EXPECT_EQ(drawn_over(p, *p.w().first(button)), std::vector<std::string>{}) << button << " frame " << f;
  }
}

}  // namespace
}  // namespace dk::test
