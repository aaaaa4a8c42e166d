#include "assets/path_catalogue.h"

namespace dk {

const std::vector<PathDef>& path_catalogue() {
  static const std::vector<PathDef> paths = {
      // A shallow arc about 30 px wide, so the lamp swings like a pendulum.
      {kPathLamp, "yol_lamba", {{0, 0}, {5, 2}, {10, 3.5}, {15, 4}, {20, 3.5}, {25, 2}, {30, 0}}},
      // About 60 px to the right along a gentle bow.
      {kPathHand, "yol_el", {{0, 0}, {15, -6}, {30, -8}, {45, -6}, {60, 0}}},
      // The title rises 120 px to its place.
      {kPathYazilar2, "yol_yazilar2", {{0, 0}, {0, -120}}},
      {kPathDoremi, "yol_doremi", {{0, 0}, {400, 0}}},
  };
  return paths;
}

const std::string& path_name(int number) {
  static const std::string none;
  for (const PathDef& p : path_catalogue()) {
    if (p.number == number) return p.name;
  }
  return none;
}

}  // namespace dk
