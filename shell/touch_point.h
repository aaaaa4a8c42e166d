// The point of the touch that holds an instance, and the direction to a point.
#pragma once

#include <cmath>
#include <numbers>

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

// The direction from (x, y) to (tx, ty) in degrees, 0 pointing right and growing counterclockwise,
// with the screen's y axis pointing down.
inline double direction_to(double x, double y, double tx, double ty) {
  double d = std::atan2(-(ty - y), tx - x) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360;
  return d;
}

}  // namespace dk
