// Where a touch lands on an instance: the centre of its box, or its position when it has no box.
#pragma once

#include "platform/world.h"

namespace dk::test {

inline Point centre_of(World& w, const Instance& i) {
  const Box b = w.box(i);
  return b.valid ? Point{(b.l + b.r) / 2, (b.t + b.b) / 2} : Point{i.x, i.y};
}

}  // namespace dk::test
