/*
 * Walks a test between the opening, keyboard and help screens by taps, and reads back the last
 * frame's drawing commands and the rhythm loops still sounding. A failed assert leaves only the
 * helper it stands in; the calling test runs on.
 */
#include "tests/real_screens/player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dk::test {

void Player::to_keyboard(int settle) {
  ASSERT_EQ(w().current_room(), "acilis");
  tap(20, 470);  // below the intro pictures, clear of every control
  ASSERT_EQ(w().current_room(), "room0");
  frames(settle);
}

void Player::to_help(int settle) {
  ASSERT_EQ(w().current_room(), "room0");
  tap("o_yardim_iste");
  ASSERT_EQ(w().current_room(), "yardim_alani");
  frames(settle);
}

void Player::help_to_keyboard(int settle) {
  ASSERT_EQ(w().current_room(), "yardim_alani");
  tap("ops_geri");
  ASSERT_EQ(w().current_room(), "room0");
  frames(settle);
}

std::vector<int> Player::drawn_at(const std::string& sprite) {
  std::vector<int> out;
  const auto& cmds = platform().renderer().cmds();
  // Positions count every command, not just sprites, so those of different sprites compare.
  for (std::size_t k = 0; k < cmds.size(); ++k)
    if (cmds[k].kind == RecordingRenderer::Cmd::Sprite && cmds[k].name == sprite) out.push_back(static_cast<int>(k));
  return out;
}

double Player::drawn_alpha(const std::string& sprite) {
  for (const auto& c : platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Sprite && c.name == sprite) return c.alpha;
  // Tells a sprite not drawn from one drawn at alpha 0.
  return -1;
}

bool Player::drawn_over(const std::string& over, const std::string& under) {
  const std::vector<int> a = drawn_at(over), b = drawn_at(under);
  // Positions {5, 9} over {2, 7} give false, since 5 < 7; the empty checks keep the end iterators
  // from being dereferenced.
  return !a.empty() && !b.empty() && *std::min_element(a.begin(), a.end()) > *std::max_element(b.begin(), b.end());
}

std::vector<std::string> Player::rhythm_loops() {
  std::vector<std::string> out;
  for (const auto& e : trace().of("play"))
    if (e.loop && e.priority == 10 && w().sound().playing(e.handle)) out.push_back(e.name);
  return out;
}

}  // namespace dk::test
