// The accent keys on the keyboard screen, pressed as often as a player likes: each press leaves
// its marker at its indicator, the markers show as they always did, and their number stays bounded.
#include <gtest/gtest.h>

#include "tests/real_screens/player.h"

namespace dk::test {
namespace {

constexpr int kKeyA = 161, kKeyB = 17;

// How often the marker picture is drawn at a point in the last frame.
int marker_drawings(Player& p, double x, double y) {
  int n = 0;
  for (const auto& c : p.platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Sprite && c.name == "atakim" && c.x == x && c.y == y) ++n;
  return n;
}

TEST(AccentMarkers, ShowAsTheyStackAndStayBoundedInNumber) {
  Player p;
  p.to_keyboard();
  p.tap("aa_4_bos");  // a rhythm of accent set 4, so each press also plays
  const Instance& a = *p.w().first("ritim_atak1");
  const Instance& b = *p.w().first("ritim_atak2");
  const std::size_t before = p.w().instances().size();

  // The markers of a few presses stack up at their indicators, drawn once per press.
  for (int n = 1; n <= 3; ++n) {
    p.key(kKeyA);
    EXPECT_EQ(marker_drawings(p, a.x, a.y), n);
  }
  p.key(kKeyB);
  EXPECT_EQ(marker_drawings(p, b.x, b.y), 1);

  // Two thousand presses of each key: what is drawn stops changing once the stack looks solid
  // (beyond that a further copy alters no pixel), and the screen holds no more instances for it.
  p.clear_trace();
  for (int k = 0; k < 2000; ++k) {
    p.key_down(kKeyA);
    p.key_down(kKeyB);
    p.frames(1);
    p.key_up(kKeyA);
    p.key_up(kKeyB);
    p.frames(1);
  }
  EXPECT_EQ(p.trace().of("play").size(), 4000u) << "every press still plays";
  p.frames(30);  // the flashes have gone
  EXPECT_EQ(p.w().count("atakim"), 2);
  EXPECT_LE(p.w().instances().size(), before + 2);
  const int solid = marker_drawings(p, a.x, a.y);
  EXPECT_GE(solid, 60);
  EXPECT_LE(solid, 200);
  EXPECT_EQ(marker_drawings(p, b.x, b.y), solid);
  p.key(kKeyA);
  EXPECT_EQ(marker_drawings(p, a.x, a.y), solid);
}

}  // namespace
}  // namespace dk::test
