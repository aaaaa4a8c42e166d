/*
 * Merges the ladders of all fades into one timeline sorted by frame, so a single run of the game
 * checks them together.
 */
#include "tests/support/fades.h"

#include <gtest/gtest.h>

#include <map>
#include <algorithm>

namespace dk::test {

void expect_fades(Game& g, const std::vector<Fade>& fades) {
  struct Check {
    Instance* instance;
    std::string type;
    AlphaAt at;
  };
  std::multimap<int, Check> by_frame;
  for (const Fade& f : fades)
    for (const std::string& type : f.types) {
      // Looked up before any frame runs, so the pointer is kept even when the type changes on the
      // way.
      Instance* i = g.w().first(type);
      if (!i) {
        ADD_FAILURE() << "no active instance of " << type;
        continue;
      }
      for (const AlphaAt& at : f.ladder) by_frame.insert({at.frame, {i, type, at}});
    }
  int done = 0;
  for (const auto& [frame, c] : by_frame) {
    // Checks at frames 0, 5, 5 and 12 run 0, 5, 0 and 7 frames.
    if (frame > done) g.frames(frame - done);
    done = std::max(done, frame);
    if (c.at.type) {
      EXPECT_EQ(c.instance->name(), c.at.type) << c.type << " at " << frame;
    }
    EXPECT_DOUBLE_EQ(c.instance->alpha, c.at.alpha) << c.type << " at " << frame;
  }
}

}  // namespace dk::test
