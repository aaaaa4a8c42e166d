// The key controller: eighteen virtual keys at their places, their pictures and the pressed picture.

#include <gtest/gtest.h>

#include "tests/keyboard/keyboard_game.h"

namespace dk::test {
namespace {

struct NoteKey {
  int x;
  int code;
};
const std::vector<NoteKey> kNoteKeys = {{12, 96},  {77, 37},  {141, 38}, {206, 40}, {272, 39},  {338, 97},
                                        {401, 98}, {466, 99}, {533, 100}, {598, 101}, {662, 102}, {726, 103}};

class KeyController : public ::testing::Test {
 protected:
  std::vector<RecordingRenderer::Cmd> drawn(const std::string& sprite) {
    std::vector<RecordingRenderer::Cmd> out;
    for (const auto& c : game.platform().renderer().cmds())
      if (c.kind == RecordingRenderer::Cmd::Sprite && c.name == sprite) out.push_back(c);
    return out;
  }
  std::vector<int> pressed() { return game.w().input().pressed_codes(); }
  KeyboardGame game;
};

TEST_F(KeyController, EachTouchKeyRaisesItsCode) {
  EXPECT_EQ(game.w().input().vkey_count(), 18u);
  for (const NoteKey& k : kNoteKeys) {
    // Its left and right columns and its top and last touchable rows.
    for (auto [dx, y] : std::vector<std::pair<int, int>>{{2, 353}, {61, 479}}) {
      game.down(0, k.x + dx, y);
      game.frames(1);
      EXPECT_EQ(pressed(), std::vector<int>{k.code}) << "x " << k.x + dx << " y " << y;
      game.up(0);
      game.frames(2);
    }
  }
  // Bend keys, bottom to top, in the rows they have alone.
  const std::vector<std::pair<int, int>> bends = {{225, 120}, {200, 121}, {175, 32}, {150, 16}, {125, 36}, {90, 27}};
  for (auto [y, code] : bends) {
    game.down(0, 145, y);
    game.frames(1);
    EXPECT_EQ(pressed(), std::vector<int>{code}) << "y " << y;
    game.up(0);
    game.frames(1);
  }
  // Outside every key: nothing.
  game.down(0, 100, 300);
  game.frames(1);
  EXPECT_TRUE(pressed().empty());
}

TEST_F(KeyController, SharedColumnsAndBandsRaiseBothCodes) {
  game.down(0, 401, 400);  // low la ends at 402, low si begins at 401
  game.frames(1);
  EXPECT_EQ(pressed(), (std::vector<int>{97, 98}));
  game.up(0);
  game.frames(1);
  game.down(0, 140, 212);  // kal2 reaches 217, kal3 begins at 210
  game.frames(1);
  EXPECT_EQ(pressed(), (std::vector<int>{120, 121}));
}

TEST_F(KeyController, DrawsFacesOverlaysAndThePressedKeyForOneFrame) {
  game.frames(1);
  EXPECT_EQ(drawn("aaabb12").size(), 12u);
  EXPECT_EQ(drawn("ss").size(), 6u);
  const auto overlays = drawn("bosluta");
  ASSERT_EQ(overlays.size(), 11u);
  for (const auto& c : overlays) EXPECT_NE(c.x, 726);  // high sol has none
  EXPECT_TRUE(drawn("basik_tus").empty());

  // Two fingers in one frame: both pressed pictures, in that frame only.
  game.down(0, 150, 400);
  game.down(1, 740, 400);
  game.frames(1);
  auto p = drawn("basik_tus");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].x, 726);  // tested from high sol down
  EXPECT_EQ(p[1].x, 141);
  EXPECT_EQ(p[1].y, 353);
  game.frames(1);
  EXPECT_TRUE(drawn("basik_tus").empty());
  game.up(0);
  game.up(1);
  game.frames(2);
  game.down(0, 150, 400);
  game.frames(1);
  EXPECT_EQ(drawn("basik_tus").size(), 1u);
}

TEST_F(KeyController, HardwareNoteKeysShowThePressedPictureButHighLaHasNone) {
  game.key_down(38);
  game.frames(1);
  auto p = drawn("basik_tus");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].x, 141);
  game.key_up(38);
  game.frames(1);
  game.key_down(104);
  game.frames(1);
  EXPECT_TRUE(drawn("basik_tus").empty());
}

TEST_F(KeyController, LeavingTheScreenRemovesTheKeysAndComingBackRegistersThemAgain) {
  game.w().goto_room("yardim_alani");
  game.frames(1);
  EXPECT_EQ(game.w().input().vkey_count(), 0u);
  game.down(0, 150, 400);
  game.frames(1);
  EXPECT_TRUE(pressed().empty());
  game.up(0);
  game.frames(1);
  game.w().goto_room("room0");
  game.frames(1);
  EXPECT_EQ(game.w().input().vkey_count(), 18u);
  game.down(0, 150, 400);
  game.frames(1);
  EXPECT_EQ(pressed(), std::vector<int>{38});
}

}  // namespace
}  // namespace dk::test
