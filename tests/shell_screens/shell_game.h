// The whole program on the headless platform, for the shell's screens: a screen made of a few
// placements, frame counting from the program's start, and readers of what the trace and the
// renderer recorded.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game.h"

namespace dk::test {

class ShellGame : public Game {
 public:
  explicit ShellGame(GameOptions options = {}) : Game(std::move(options)) {}

  // Enters a screen holding only these placements.
  void start_with(std::vector<Placement> placements);
  // Runs frames until n frames have run since the program started.
  void run_to(long n);
  // A touch going down at the centre of the first instance of a type, applied in the next frame.
  void down_on(const std::string& type, int id = 0);

  // The screens entered, in order (the first one included).
  std::vector<std::string> rooms();
  // The opacity of the last full-screen white rectangle drawn in the last frame, or -1.
  double white_alpha();
  // The position in the trace of the first event of a kind (and name), or -1.
  long index_of(const std::string& kind, const std::string& name = "");
};

}  // namespace dk::test
