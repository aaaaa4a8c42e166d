// What the platform knows of sprites and paths: sizes, frame counts, origins and point lists.
// The asset catalogue fills these tables; the platform uses them for hit areas, collisions,
// animation and path following.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dk {

// Hashes names of any string type alike, so tables keyed by std::string are searched with a
// string_view or a literal without making a string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

struct SpriteInfo {
  int w = 0;
  int h = 0;
  int frames = 1;
  double ox = 0;  // origin, relative to the top-left corner of a frame
  double oy = 0;
};

// A sprite's row in the table. The renderer's handle for the picture is taken once per name, on
// the first draw (and again when the renderer's pictures change), not on every draw.
struct SpriteEntry {
  SpriteInfo info;
  mutable int draw_handle = -1;
  mutable unsigned draw_generation = 0;  // 0: no handle taken yet
};

class SpriteTable {
 public:
  using Slot = NameMap<SpriteEntry>::value_type;

  SpriteTable() : generation_(next_generation()) {}
  SpriteTable(const SpriteTable& o) : table_(o.table_), generation_(next_generation()) {}
  SpriteTable& operator=(const SpriteTable& o) {
    table_ = o.table_;
    generation_ = next_generation();
    return *this;
  }

  // Adding a name again replaces its row in place, so what was found before stays valid.
  void add(const std::string& name, SpriteInfo info) {
    SpriteEntry& e = table_[name];
    e.info = info;
    e.draw_generation = 0;
  }
  const SpriteInfo* find(std::string_view name) const {
    const Slot* s = slot(name);
    return s ? &s->second.info : nullptr;
  }
  // The row of a name, stable for the table's life (rows are never removed).
  const Slot* slot(std::string_view name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &*it;
  }
  bool has(std::string_view name) const { return table_.find(name) != table_.end(); }
  std::size_t size() const { return table_.size(); }
  // Differs between tables and changes when the table is replaced, so a row found in an earlier
  // table is never taken for one of this table.
  std::uint64_t generation() const { return generation_; }

 private:
  static std::uint64_t next_generation() {
    static std::atomic<std::uint64_t> n{0};
    return ++n;
  }
  NameMap<SpriteEntry> table_;
  std::uint64_t generation_;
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
  const Path* find(std::string_view name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }

 private:
  NameMap<Path> table_;
};

}  // namespace dk
