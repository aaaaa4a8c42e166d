// The screen plan's picture sizes, for the pictures of the keyboard's screens: what the picture
// catalogue draws under these names. Tests add the ones the catalogue does not have yet, so touches
// find their targets before every picture exists.
#pragma once

#include <string>

#include "platform/world.h"
#include "tests/support/game.h"

namespace dk::test {

// The plan's size and origin of a picture, or nullptr for a name the plan does not give.
const SpriteInfo* plan_sprite(const std::string& name);

// Adds to the world's sprite table every plan picture that the table lacks.
void add_missing_plan_sprites(World& w);

// The keyboard screen's options: a whole program started on it.
inline GameOptions on_screen(const std::string& screen = "room0") {
  GameOptions o;
  o.screen = screen;
  return o;
}

// A whole program on the keyboard screen (or another), with the plan's pictures while the catalogue
// has none, so its own names are checked strictly once it has.
class PlanGame : public Game {
 public:
  explicit PlanGame(GameOptions options = on_screen())
      : Game(options), has_catalogue(w().sprites().size() > 0) {
    if (!has_catalogue) add_missing_plan_sprites(w());
  }

  // Whether the picture catalogue (pictures and paths) was there before the plan's were added.
  const bool has_catalogue;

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
