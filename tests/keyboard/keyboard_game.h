// The whole program started on the keyboard screen (or another), with helpers the keyboard's
// scenario tests share: every instance of a type, and a touch held for a number of frames.
#pragma once

#include <string>
#include <vector>

#include "platform/world.h"
#include "tests/support/game.h"

namespace dk::test {

// The options of a whole program started on a screen, the keyboard screen by default.
inline GameOptions on_screen(const std::string& screen = "room0") {
  GameOptions o;
  o.screen = screen;
  return o;
}

class KeyboardGame : public Game {
 public:
  explicit KeyboardGame(GameOptions options = on_screen()) : Game(std::move(options)) {}

  // Every active instance of a type, in creation order.
  std::vector<Instance*> all(const std::string& type) {
    std::vector<Instance*> out;
    w().each(type, [&](Instance& i) { out.push_back(&i); });
    return out;
  }
  // A touch held at a point for `n` frames, then lifted.
  void hold(double x, double y, int n, int id = 0) {
    down(id, x, y);
    frames(n);
    up(id);
    frames(1);
  }
};

}  // namespace dk::test
