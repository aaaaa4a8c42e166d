// The whole program started on the keyboard screen (or another), with helpers the keyboard's
// scenario tests share: every active instance of a type.
#pragma once

#include <string>
#include <vector>

#include "platform/world.h"
#include "tests/support/game.h"

namespace dk::test {

class KeyboardGame : public Game {
 public:
  explicit KeyboardGame(GameOptions options = on_screen("room0")) : Game(std::move(options)) {}

  // Every active instance of a type, in creation order.
  std::vector<Instance*> all(const std::string& type) {
    std::vector<Instance*> out;
    w().each(type, [&](Instance& i) { out.push_back(&i); });
    return out;
  }
};

}  // namespace dk::test
