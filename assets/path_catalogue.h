// The paths, in a numbered list of our own. Objects follow them relative to where they stand,
// so every path starts at (0, 0).
#pragma once

#include <string>
#include <vector>

#include "platform/assets_table.h"

namespace dk {

struct PathDef {
  int number = 0;
  std::string name;
  std::vector<Point> points;
};

// Numbers of the paths the objects follow.
constexpr int kPathLamp = 0;      // the rhythm lamp's swing (followed at 0.5, reversing at each end)
constexpr int kPathHand = 1;      // the hand hint's back-and-forth (followed at 1, reversing)
constexpr int kPathYazilar2 = 2;  // the title text's way in from 300 below its place (5 a frame, stops)
constexpr int kPathDoremi = 3;    // the do-re-mi panel's entry: placed at x -400, it rests at x 0

const std::vector<PathDef>& path_catalogue();
// The name under which path `number` is registered; empty for a number not in the list.
const std::string& path_name(int number);

}  // namespace dk
