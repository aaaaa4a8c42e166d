// What the platform knows of sprites and paths: sizes, frame counts, origins and point lists.
// The asset catalogue fills these tables; the platform uses them for hit areas, collisions,
// animation and path following.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dk {

struct SpriteInfo {
  int w = 0;
  int h = 0;
  int frames = 1;
  double ox = 0;  // origin, relative to the top-left corner of a frame
  double oy = 0;
};

class SpriteTable {
 public:
  void add(const std::string& name, SpriteInfo info) { table_[name] = info; }
  const SpriteInfo* find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }
  bool has(const std::string& name) const { return table_.count(name) != 0; }
  std::size_t size() const { return table_.size(); }

 private:
  std::unordered_map<std::string, SpriteInfo> table_;
};

struct Point {
  double x = 0;
  double y = 0;
};

// A path is a polyline followed at a constant speed along its length.
class Path {
 public:
  Path() = default;
  explicit Path(std::vector<Point> points);

  const std::vector<Point>& points() const { return points_; }
  double length() const { return total_; }
  // The point at `pos` (0 = first point, 1 = last point), by distance along the path.
  Point at(double pos) const;

 private:
  std::vector<Point> points_;
  std::vector<double> cumulative_;
  double total_ = 0;
};

class PathTable {
 public:
  void add(const std::string& name, std::vector<Point> points) { table_[name] = Path(std::move(points)); }
  const Path* find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Path> table_;
};

}  // namespace dk
