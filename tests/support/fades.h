// One checker for pictures that fade in or out by a ladder of alarms: a table of the alphas
// instances show a number of frames from now.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game.h"

namespace dk::test {

// The alpha shown `frame` frames from now; `type`, when given, is the type the instance has by
// then (an instance that turns into another type on the way).
struct AlphaAt {
  int frame;
  double alpha;
  const char* type = nullptr;
};

// The first active instance of each of these types, taken now, follows the ladder.
struct Fade {
  std::vector<std::string> types;
  std::vector<AlphaAt> ladder;
};

// Runs the game to the last frame of the table and checks every instance at each frame its ladder
// lists (frame 0: before any frame runs).
void expect_fades(Game& g, const std::vector<Fade>& fades);

}  // namespace dk::test
