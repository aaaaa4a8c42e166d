/*
 * Builds small screens, steps the program by absolute frame number and turns the recorded trace
 * and drawing commands into single values that tests can compare. Positions and opacities come
 * back as -1 when nothing matches.
 */
#include "tests/shell_screens/shell_game.h"

#include <gtest/gtest.h>

namespace dk::test {

void ShellGame::start_with(std::vector<Placement> placements) {
  // The counter gives each screen a new name, even across several games in one test program.
  static int n = 0;
  const std::string name = "test_screen_" + std::to_string(n++);
  for (const Placement& p : placements) w().type(p.type);  // only registered types
  w().add_room({name, std::move(placements), nullptr});
  w().start(name);
}

void ShellGame::run_to(long n) {
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_GE(n, w().frame());
  frames(static_cast<int>(n - w().frame()));
}

void ShellGame::down_on(const std::string& type, int id) {
  const Point p = centre(type);
  down(id, p.x, p.y);
}

std::vector<std::string> ShellGame::rooms() {
  std::vector<std::string> out;
  for (const auto& e : trace().of("room")) out.push_back(e.name);
  return out;
}

double ShellGame::white_alpha() {
  double a = -1;
  // Later matches overwrite earlier ones, so the rectangle drawn last wins.
  for (const auto& c : platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Rect && c.color == kWhite && c.x == 0 && c.y == 0 && c.x2 == kScreenW &&
        c.y2 == kScreenH)
      a = c.alpha;
  return a;
}

long ShellGame::index_of(const std::string& kind, const std::string& name) {
  const auto& ev = trace().events();
  for (std::size_t i = 0; i < ev.size(); ++i)
    if (ev[i].kind == kind && (name.empty() || ev[i].name == name)) return static_cast<long>(i);
  return -1;
}

}  // namespace dk::test
