// Where a touch lands on an instance: the centre of its box, or its position when it has no box.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/world.h"

namespace dk::test {

inline Point centre_of(World& w, const Instance& i) {
  const Box b = w.box(i);
  return b.valid ? Point{(b.l + b.r) / 2, (b.t + b.b) / 2} : Point{i.x, i.y};
}

// The centre of the first active instance of a type; throws when there is none.
inline Point centre_of(World& w, const std::string& type) {
  const Instance* i = w.first(type);
  if (!i) throw std::runtime_error("no active instance of " + type);
  return centre_of(w, *i);
}

}  // namespace dk::test
