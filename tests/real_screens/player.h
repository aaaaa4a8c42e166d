// The whole program played as a player plays it: started on the first screen (or on another, with
// its whole layout) and walked from screen to screen through the program's own buttons, with readers
// of the frame the program drew last.
#pragma once

#include <string>
#include <vector>

#include "tests/support/game.h"

namespace dk::test {

class Player : public Game {
 public:
  explicit Player(GameOptions options = {}) : Game(std::move(options)) {}

  // From the opening screen, a tap on an empty place opens the keyboard screen; then `settle`
  // frames, so that its fade-ins have run out.
  void to_keyboard(int settle = 60);
  // From the keyboard screen, the help button; then `settle` frames.
  void to_help(int settle = 30);
  // From the help screen, the way back to the keyboard screen.
  void help_to_keyboard(int settle = 60);

  // In the frame drawn last: the positions in drawing order at which a sprite was drawn (empty when
  // it was not drawn), and the alpha it was drawn with first.
  std::vector<int> drawn_at(const std::string& sprite);
  double drawn_alpha(const std::string& sprite);
  // Whether sprite `over` was drawn after (over) every drawing of sprite `under` in the last frame.
  bool drawn_over(const std::string& over, const std::string& under);

  // The rhythm loops (priority-10 loops) that play now, by sound, from every start the trace holds.
  std::vector<std::string> rhythm_loops();
};

}  // namespace dk::test
