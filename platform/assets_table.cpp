/*
 * Measures a path once, as running lengths along its points, then finds the position at a fraction
 * of the whole length by binary search and linear interpolation.
 */
#include "platform/assets_table.h"

#include <algorithm>
#include <cmath>

namespace dk {

Path::Path(std::vector<Point> points) : points_(std::move(points)) {
  cumulative_.reserve(points_.size());
  double sum = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // Points (0,0), (3,4), (3,10) give the running lengths 0, 5, 11.
    if (i > 0) sum += std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
    cumulative_.push_back(sum);
  }
  total_ = sum;
}

Point Path::at(double pos) const {
  if (points_.empty()) return {};
  if (total_ <= 0 || points_.size() == 1) return points_.front();
  const double d = std::clamp(pos, 0.0, 1.0) * total_;
  // Finds the first point strictly beyond `d`, so repeated points are skipped; at `pos` 1 there is
  // none, and the last point is returned.
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
  if (i >= points_.size()) return points_.back();
  if (i == 0) return points_.front();
  const double seg = cumulative_[i] - cumulative_[i - 1];
  const double t = seg > 0 ? (d - cumulative_[i - 1]) / seg : 0;
  return {points_[i - 1].x + (points_[i].x - points_[i - 1].x) * t,
          points_[i - 1].y + (points_[i].y - points_[i - 1].y) * t};
}

}  // namespace dk
