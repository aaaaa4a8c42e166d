// The point of the touch that holds an instance.
#pragma once

#include "platform/world.h"

namespace dk {

// The first touch that is down inside the instance's hit area; the last touch point when none is
// (a hold handler runs only while one is).
inline Point touch_point_on(World& w, const Instance& self) {
  const Box b = w.box(self);
  for (const Touch& t : w.input().touches())
    if (t.down && b.contains(t.x, t.y)) return {t.x, t.y};
  return {w.input().point_x(), w.input().point_y()};
}

}  // namespace dk
