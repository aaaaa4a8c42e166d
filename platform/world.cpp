#include "platform/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/renderer.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sound.h"

namespace dk {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
}

// ---- Instance motion ----

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  double d = std::atan2(-vspeed, hspeed) / kDegToRad;
  if (d < 0) d += 360;
  return d;
}

void Instance::set_motion(double direction_deg, double spd) {
  hspeed = spd * std::cos(direction_deg * kDegToRad);
  vspeed = -spd * std::sin(direction_deg * kDegToRad);
  // Keep exact zeros for the axis directions, so a move straight up has no sideways drift.
  if (std::abs(hspeed) < 1e-12) hspeed = 0;
  if (std::abs(vspeed) < 1e-12) vspeed = 0;
}

void Instance::add_motion(double direction_deg, double spd) {
  double h = hspeed, v = vspeed;
  set_motion(direction_deg, spd);
  hspeed += h;
  vspeed += v;
}

// ---- World ----

// The collision phase's targets: for every type that a collision handler names, its instances as
// the phase begins with their boxes, and for a type with many instances a grid of cells over the
// screen, so an instance is tested only against the instances near it.
struct World::CollisionGrid {
  static constexpr double kCell = 64;
  static constexpr int kGridFrom = 24;  // fewer instances are simply tested one by one
  // The grid covers the screen and a margin; boxes beyond it fall into its border cells.
  static constexpr double kMargin = 128;
  static constexpr int kCols = static_cast<int>((kScreenW + 2 * kMargin) / kCell) + 1;
  static constexpr int kRows = static_cast<int>((kScreenH + 2 * kMargin) / kCell) + 1;

  struct Target {
    ObjectType* type = nullptr;
    std::vector<Instance*> members;
    std::vector<Box> boxes;
    bool gridded = false;
    // The grid, cell by cell: cell c holds the member indices items[start[c] .. start[c + 1]),
    // ascending. One list for all cells, so its storage is kept from frame to frame.
    std::vector<int> start;
    std::vector<int> items;
    std::vector<unsigned> seen;  // per member: the query that last found it
    unsigned query = 0;
  };
  std::vector<Target> targets;
  std::size_t used = 0;
  std::vector<int> found;

  static int col(double x) { return std::clamp(static_cast<int>(std::floor((x + kMargin) / kCell)), 0, kCols - 1); }
  static int row(double y) { return std::clamp(static_cast<int>(std::floor((y + kMargin) / kCell)), 0, kRows - 1); }

  Target& next() {
    if (used == targets.size()) targets.emplace_back();
    Target& t = targets[used++];
    t.members.clear();
    t.boxes.clear();
    t.gridded = false;
    return t;
  }

  template <class Fn>
  static void cells_of(const Box& b, Fn&& fn) {
    for (int r = row(b.t); r <= row(b.b); ++r)
      for (int c = col(b.l); c <= col(b.r); ++c) fn(static_cast<std::size_t>(r) * kCols + static_cast<std::size_t>(c));
  }

  void build_grid(Target& t) {
    t.gridded = true;
    t.start.assign(static_cast<std::size_t>(kCols) * kRows + 1, 0);
    for (const Box& b : t.boxes)
      if (b.valid) cells_of(b, [&](std::size_t c) { ++t.start[c + 1]; });
    for (std::size_t c = 1; c < t.start.size(); ++c) t.start[c] += t.start[c - 1];
    // Room to spare, so instances moving across cells do not make the list grow frame by frame.
    const auto entries = static_cast<std::size_t>(t.start.back());
    if (t.items.capacity() < entries) t.items.reserve(2 * entries);
    t.items.resize(entries);
    std::vector<int>& fill = found;  // the next free place of each cell, borrowed for the build
    fill.assign(t.start.begin(), t.start.end() - 1);
    for (std::size_t j = 0; j < t.boxes.size(); ++j)
      if (t.boxes[j].valid)
        cells_of(t.boxes[j], [&](std::size_t c) { t.items[static_cast<std::size_t>(fill[c]++)] = static_cast<int>(j); });
    t.seen.assign(t.members.size(), 0);
    t.query = 0;
  }

  // The members whose box overlaps `box`, in creation order.
  const std::vector<int>& near(Target& t, const Box& box) {
    found.clear();
    if (!box.valid) return found;
    if (!t.gridded) {
      for (std::size_t j = 0; j < t.members.size(); ++j)
        if (box.overlaps(t.boxes[j])) found.push_back(static_cast<int>(j));
      return found;
    }
    ++t.query;
    cells_of(box, [&](std::size_t c) {
      for (int k = t.start[c]; k < t.start[c + 1]; ++k) {
        const auto j = static_cast<std::size_t>(t.items[static_cast<std::size_t>(k)]);
        if (t.seen[j] == t.query) continue;
        t.seen[j] = t.query;
        if (box.overlaps(t.boxes[j])) found.push_back(static_cast<int>(j));
      }
    });
    std::sort(found.begin(), found.end());
    return found;
  }
};

World::World(SoundSystem& sound, Renderer& renderer, Services& services, SettingsStore& settings)
    : sound_(sound), renderer_(renderer), services_(services), settings_(settings),
      grid_(std::make_unique<CollisionGrid>()) {
  touch_taker_depth_.fill(kNoTaker);
  touch_top_depth_.fill(kNoTop);
  sound_.set_trace(&trace_, &frame_);
  services_.set_trace(&trace_, &frame_);
  settings_.set_trace(&trace_, &frame_);
}

World::~World() = default;

ObjectType& World::define(std::string_view name, int number) {
  if (auto it = types_.find(name); it != types_.end()) {
    if (number >= 0 && it->second->number != number)
      throw std::logic_error("object type " + std::string(name) + " already has number " +
                             std::to_string(it->second->number));
    return *it->second;
  }
  if (number >= 0 && by_number_.count(number)) throw std::logic_error("object number taken: " + std::to_string(number));
  if (number < 0) {
    while (by_number_.count(next_number_)) ++next_number_;
    number = next_number_++;
  }
  auto t = std::make_unique<ObjectType>();
  t->name = std::string(name);
  t->number = number;
  ObjectType* p = t.get();
  by_number_[number] = p;
  types_.emplace(std::string(name), std::move(t));
  return *p;
}

ObjectType* World::find_type(std::string_view name) {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

void World::refer(std::string_view name, std::string_view where) {
  references_.try_emplace(std::string(name), std::string(where));
}

void World::check_types() const {
  std::vector<std::string> missing;
  auto check = [&](const std::string& name, const std::string& where) {
    if (!types_.count(name))
      missing.push_back("object type \"" + name + "\" is referred to by " + where + " but never defined");
  };
  for (const auto& [name, where] : references_) check(name, where);
  for (const auto& [room_name, room] : rooms_)
    for (const Placement& p : room.placements) check(p.type, "the screen " + room_name);
  for (const auto& [type_name, t] : types_)
    for (const auto& entry : t->collision) check(entry.first, "the collisions of " + type_name);
  if (missing.empty()) return;
  std::sort(missing.begin(), missing.end());
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  std::string text;
  for (const std::string& m : missing) text += (text.empty() ? "" : "; ") + m;
  throw UndefinedTypeError(text);
}

ObjectType* World::addressed(std::string_view name) {
  if (ObjectType* t = find_type(name)) return t;
  if (references_.count(name)) return nullptr;
  throw std::logic_error("unknown object type: " + std::string(name));
}

ObjectType& World::type(std::string_view name) {
  ObjectType* t = find_type(name);
  if (!t) throw std::logic_error("unknown object type: " + std::string(name));
  return *t;
}

ObjectType* World::type_by_number(int number) {
  auto it = by_number_.find(number);
  return it == by_number_.end() ? nullptr : it->second;
}

std::vector<const ObjectType*> World::types() const {
  std::vector<const ObjectType*> out;
  for (const auto& [n, t] : types_) out.push_back(t.get());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->number < b->number; });
  return out;
}

void World::add_room(Room room) {
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

const Room* World::find_room(std::string_view name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

// ---- instances ----

Instance& World::create(std::string_view type_name, double x, double y) {
  ObjectType& t = type(type_name);
  auto inst = std::make_unique<Instance>();
  inst->id = next_id_++;
  inst->order = next_order_++;
  inst->type = &t;
  inst->x = inst->xstart = x;
  inst->y = inst->ystart = y;
  inst->sprite = t.sprite;
  inst->depth = t.depth;
  inst->visible = t.visible;
  inst->alarm.fill(-1);
  Instance& ref = *inst;
  instances_.push_back(std::move(inst));
  t.members.push_back(&ref);  // the newest instance comes last in creation order
  if (t.create) t.create(*this, ref);
  // An instance that starts wholly outside the screen has not left it.
  ref.was_outside = ref.alive && outside(ref);
  return ref;
}

void World::destroy(Instance& inst) {
  if (!inst.alive) return;
  inst.alive = false;
  someone_ended_ = true;
  if (inst.type->destroy) inst.type->destroy(*this, inst);
}

void World::destroy_all(std::string_view type_name) {
  each(type_name, [&](Instance& i) { destroy(i); });
}

// A type's members stay in creation order: an instance changed into it takes its place by order.
void World::add_member(Instance& inst) {
  auto& m = inst.type->members;
  m.insert(std::upper_bound(m.begin(), m.end(), inst.order, [](long o, const Instance* i) { return o < i->order; }),
           &inst);
}

void World::remove_member(Instance& inst) {
  auto& m = inst.type->members;
  auto it = std::lower_bound(m.begin(), m.end(), inst.order, [](const Instance* i, long o) { return i->order < o; });
  if (it != m.end() && *it == &inst) m.erase(it);
}

void World::change(Instance& inst, std::string_view type_name, bool run_create) {
  ObjectType& t = type(type_name);
  if (!inst.alive) return;
  if (inst.type != &t) {
    remove_member(inst);
    inst.type = &t;
    add_member(inst);
  }
  inst.sprite = t.sprite;
  inst.depth = t.depth;
  if (run_create && t.create) t.create(*this, inst);
}

void World::change_all(std::string_view from, std::string_view to, bool run_create) {
  type(to);
  each(from, [&](Instance& i) { change(i, to, run_create); });
}

void World::deactivate_all(std::string_view type_name) {
  each(type_name, [&](Instance& i) { i.active = false; });
}

void World::activate_all(std::string_view type_name) {
  const ObjectType* t = addressed(type_name);
  if (!t) return;
  for (Instance* i : t->members)
    if (i->alive && !i->active) i->active = true;
}

Instance* World::first(std::string_view type_name) {
  const ObjectType* t = addressed(type_name);
  if (!t) return nullptr;
  for (Instance* i : t->members)
    if (i->alive && i->active) return i;
  return nullptr;
}

int World::count(std::string_view type_name) {
  const ObjectType* t = addressed(type_name);
  if (!t) return 0;
  int n = 0;
  for (const Instance* i : t->members)
    if (i->alive && i->active) ++n;
  return n;
}

// Identities grow with creation, so the instances stand in the order of their identities.
Instance* World::find(InstanceId id) {
  auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const std::unique_ptr<Instance>& p, InstanceId v) { return p->id < v; });
  return it != instances_.end() && (*it)->id == id && (*it)->alive ? it->get() : nullptr;
}

std::vector<Instance*> World::instances() {
  std::vector<Instance*> out;
  for (auto& p : instances_)
    if (p->alive) out.push_back(p.get());
  return out;
}

std::vector<Instance*>& World::snapshot() {
  phase_.clear();
  for (auto& p : instances_)
    if (p->alive && p->active) phase_.push_back(p.get());
  return phase_;
}

void World::compact() {
  if (!someone_ended_) return;
  someone_ended_ = false;
  for (auto& [name, t] : types_)
    t->members.erase(std::remove_if(t->members.begin(), t->members.end(), [](const Instance* i) { return !i->alive; }),
                     t->members.end());
  instances_.erase(std::remove_if(instances_.begin(), instances_.end(), [](const auto& p) { return !p->alive; }),
                   instances_.end());
}

// Runs one handler of an instance's current type, if the instance may still run it.
void World::run(Instance& inst, Handler ObjectType::*which) {
  if (!inst.alive || !inst.active) return;
  const Handler& h = inst.type->*which;
  if (h) h(*this, inst);
}

// ---- pictures, motion, paths ----

namespace {
// Names are short: compared in place, without a call into the library.
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return false;
  return true;
}
}  // namespace

const SpriteEntry* World::sprite_of(const Instance& inst) const {
  if (inst.sprite.empty()) return nullptr;
  const SpriteTable::Slot* s = inst.sprite_slot;
  if (!s || inst.sprite_table != sprites_.generation() || !same_name(s->first, inst.sprite)) {
    s = sprites_.slot(inst.sprite);
    inst.sprite_slot = s;
    inst.sprite_table = sprites_.generation();
  }
  return s ? &s->second : nullptr;
}

Box World::box(const Instance& inst) const {
  Box b;
  const SpriteEntry* e = sprite_of(inst);
  if (!e && strict_ && !inst.sprite.empty()) throw std::logic_error("unknown sprite: " + inst.sprite);
  if (!e) return b;
  const SpriteInfo* s = &e->info;
  const double x1 = inst.x - s->ox * inst.xscale;
  const double x2 = inst.x + (s->w - s->ox) * inst.xscale;
  const double y1 = inst.y - s->oy * inst.yscale;
  const double y2 = inst.y + (s->h - s->oy) * inst.yscale;
  b.l = std::min(x1, x2);
  b.r = std::max(x1, x2);
  b.t = std::min(y1, y2);
  b.b = std::max(y1, y2);
  b.valid = b.r > b.l && b.b > b.t;
  return b;
}

void World::move_grid(Instance& inst, std::string_view grid, double speed, bool relative) {
  // Directions of the cells in keypad order, -1 for the stop cell.
  static constexpr double kCellDir[9] = {225, 270, 315, 180, -1, 0, 135, 90, 45};
  int cells[9];
  int marked = 0;
  for (int i = 0; i < 9 && i < static_cast<int>(grid.size()); ++i)
    if (grid[static_cast<std::size_t>(i)] == '1') cells[marked++] = i;
  if (marked == 0) return;
  const int cell = marked == 1 ? cells[0] : cells[irandom(marked)];
  if (kCellDir[cell] < 0) {
    inst.hspeed = inst.vspeed = 0;
    return;
  }
  if (relative)
    inst.add_motion(kCellDir[cell], speed);
  else
    inst.set_motion(kCellDir[cell], speed);
}

void World::path_start(Instance& inst, std::string_view path_name, double speed, PathEnd end, bool relative) {
  const Path* p = paths_.find(path_name);
  if (!p) throw std::logic_error("unknown path: " + std::string(path_name));
  inst.path = p;
  inst.path_pos = speed >= 0 ? 0 : 1;
  inst.path_speed = speed;
  inst.path_end = end;
  // The path moves the instance by its own steps, so relative needs nothing more.
  if (!relative) {
    const Point first = p->at(inst.path_pos);
    inst.x = first.x;
    inst.y = first.y;
  }
}

// Draws by the renderer's handle for the picture, taken once per name (and again when the
// renderer's pictures change).
void World::draw_entry(const SpriteEntry& e, const std::string& name, int frame, double x, double y, double xscale,
                       double yscale, double angle, int blend, double alpha) {
  const int frames = std::max(1, e.info.frames);
  int f = frame % frames;
  if (f < 0) f += frames;
  if (e.draw_generation != renderer_.pictures_generation()) {
    e.draw_handle = renderer_.sprite_handle(name);
    e.draw_generation = renderer_.pictures_generation();
  }
  renderer_.sprite_by_handle(e.draw_handle, f, x, y, xscale, yscale, angle, blend, alpha);
}

namespace {
int whole_frame(double frame) {
  const double f = std::floor(frame);
  // Far beyond any frame count; keeps the conversion defined.
  return f >= 1e9 ? 1000000000 : f <= -1e9 ? -1000000000 : static_cast<int>(f);
}
}  // namespace

void World::draw_self(const Instance& inst) {
  if (inst.sprite.empty()) return;
  const SpriteEntry* e = sprite_of(inst);
  if (!e) {
    draw_sprite(inst.sprite, inst.image_index, inst.x, inst.y, inst.xscale, inst.yscale, inst.angle, inst.blend,
                inst.alpha);
    return;
  }
  draw_entry(*e, inst.sprite_slot->first, whole_frame(inst.image_index), inst.x, inst.y, inst.xscale, inst.yscale,
             inst.angle, inst.blend, inst.alpha);
}

void World::draw_sprite(std::string_view name, double frame, double x, double y, double xscale, double yscale,
                        double angle, int blend, double alpha) {
  const SpriteTable::Slot* s = sprites_.slot(name);
  if (s) {
    draw_entry(s->second, s->first, whole_frame(frame), x, y, xscale, yscale, angle, blend, alpha);
    return;
  }
  if (strict_) throw std::logic_error("unknown sprite: " + std::string(name));
  // A picture the table does not know: the renderer may still have it.
  renderer_.sprite(std::string(name), 0, x, y, xscale, yscale, angle, blend, alpha);
}

// ---- screens ----

void World::enter_room(const std::string& name) {
  const Room* room = find_room(name);
  if (!room) throw std::logic_error("unknown screen: " + name);
  // The old screen's instances end, running their destruction handlers.
  for (std::size_t i = 0; i < instances_.size(); ++i) {
    Instance& inst = *instances_[i];
    if (!inst.alive || inst.persistent) continue;
    inst.alive = false;
    someone_ended_ = true;
    if (inst.active && inst.type->destroy) inst.type->destroy(*this, inst);
  }
  if (!in_frame_) compact();  // inside a frame the phases still hold pointers; the frame's end compacts
  current_room_ = name;
  trace_.room(frame_, name);
  const Room copy = *room;  // creation code may add rooms
  for (const Placement& p : copy.placements) {
    Instance& inst = create(p.type, p.x, p.y);
    if (p.code && inst.alive) p.code(*this, inst);
  }
  if (copy.creation) copy.creation(*this);
}

void World::start(const std::string& room_name) {
  pending_room_.clear();
  enter_room(room_name);
}

int World::irandom(int n) {
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> d(0, n - 1);
  return d(rng_);
}

// ---- the frame ----

void World::step_frame() {
  if (ended_) return;
  in_frame_ = true;

  // Input: a shown interstitial takes every touch that goes down while it shows.
  for (const InputEvent& e : raw_input_) {
    if (e.kind == InputEvent::TouchDown && services_.interstitial_showing()) {
      services_.interstitial_touch(e.x, e.y);
      swallowed_touches_.push_back(e.id);
      continue;
    }
    const bool swallowed = (e.kind == InputEvent::TouchMove || e.kind == InputEvent::TouchUp) &&
                           std::find(swallowed_touches_.begin(), swallowed_touches_.end(), e.id) !=
                               swallowed_touches_.end();
    if (swallowed) {
      if (e.kind == InputEvent::TouchUp)
        swallowed_touches_.erase(std::find(swallowed_touches_.begin(), swallowed_touches_.end(), e.id));
      continue;
    }
    if (e.kind == InputEvent::TouchDown)  // a new touch with this id ends any swallowed one
      swallowed_touches_.erase(std::remove(swallowed_touches_.begin(), swallowed_touches_.end(), e.id),
                               swallowed_touches_.end());
    input_.push(e);
  }
  raw_input_.clear();
  // A touch that goes down on an instance that takes touches is that instance's, also for the
  // virtual keys, which lie under everything drawn.
  input_.begin_frame([this](int id, double x, double y) {
    touch_taker_depth_[id] = taker_depth_at(x, y);
    const bool taken = touch_taker_depth_[id] != kNoTaker;
    touch_top_depth_[id] = taken ? top_depth_at(x, y, touch_taker_depth_[id]) : kNoTop;
    return taken;
  });

  for (Instance* i : snapshot()) run(*i, &ObjectType::begin_step);

  alarm_phase();

  key_phase();
  touch_phase();
  for (Instance* i : snapshot()) run(*i, &ObjectType::step);
  motion_phase();
  outside_phase();
  collision_phase();
  for (Instance* i : snapshot()) run(*i, &ObjectType::end_step);
  animation_phase();
  draw_phase();

  sound_.end_frame();
  services_.tick();
  compact();
  in_frame_ = false;

  if (end_requested_) {
    ended_ = true;
    trace_.end(frame_, "exit");
  } else if (!pending_room_.empty()) {
    const std::string next = pending_room_;
    pending_room_.clear();
    enter_room(next);
  }
  ++frame_;
}

// Every countdown moves first, then the alarms that ran out run, instance by instance in creation
// order and alarm by alarm. So an alarm armed by an alarm handler, of its own instance or of
// another, is counted from the next frame whatever its number, like one armed in any other handler.
// An alarm that ran out is skipped when, before its turn, it was armed again (the new countdown
// replaces it) or its instance was destroyed; when its instance was deactivated, it waits and runs in
// the first alarm phase after the activation.
void World::alarm_phase() {
  due_.clear();
  for (Instance* i : snapshot())
    for (int a = 0; a < kAlarmCount; ++a)
      if (i->alarm[a] > 0 && --i->alarm[a] == 0) {
        i->alarm[a] = -1;
        due_.push_back({i, a});
      }
  for (const auto& [i, a] : due_) {
    if (!i->alive || i->alarm[a] != -1) continue;
    if (!i->active) {
      i->alarm[a] = 1;
      continue;
    }
    const Handler& h = i->type->alarm[a];
    if (h) h(*this, *i);
  }
}

int World::taker_depth_at(double x, double y) const {
  int depth = kNoTaker;
  for (const auto& p : instances_)
    if (p->alive && p->active && p->type->takes_touch && (!p->type->takes_touch_only_seen || p->alpha > 0) &&
        box(*p).contains(x, y))
      depth = std::min(depth, p->depth);
  return depth;
}

int World::top_depth_at(double x, double y, int deepest) const {
  int depth = deepest;
  for (const auto& p : instances_)
    if (p->alive && p->active && p->depth < depth && box(*p).contains(x, y)) depth = p->depth;
  return depth;
}

// One phase over the instances that exist when it begins. Hit areas are taken afresh for press, hold
// and release, so an instance that a press moved or changed is hit where and as it now is.
void World::touch_phase() {
  const auto& touches = input_.touches();
  bool any = false, any_down = false, any_up = false;
  for (const Touch& t : touches) {
    any = any || t.down;
    any_down = any_down || t.went_down;
    any_up = any_up || t.went_up;
  }
  if (!any) return;
  const std::vector<Instance*>& list = snapshot();
  boxes_.resize(list.size());
  auto measure = [&] {
    for (std::size_t k = 0; k < list.size(); ++k)
      boxes_[k] = list[k]->alive && list[k]->active ? box(*list[k]) : Box{};
  };
  // How deep a touch still reaches: to the taker it went down on or the one it lies on now; and how
  // high: a touch that went down on a taker reaches nothing drawn over what it went down on.
  auto reach = [&](int id, const Touch& t) { return std::min(touch_taker_depth_[id], taker_depth_at(t.x, t.y)); };
  auto reaches = [&](int id, int deepest, int depth) { return depth <= deepest && depth >= touch_top_depth_[id]; };
  auto each_under = [&](int id, const Touch& t, Handler ObjectType::*which) {
    const int deepest = reach(id, t);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (boxes_[k].contains(t.x, t.y) && reaches(id, deepest, list[k]->depth)) run(*list[k], which);
  };

  if (any_down) {
    measure();
    for (int id = 0; id < kMaxTouches; ++id)
      if (touches[id].went_down) each_under(id, touches[id], &ObjectType::press);
  }

  // Hold: once per frame for every instance under at least one touch that reaches it, in creation
  // order.
  measure();
  std::array<int, kMaxTouches> deepest{};
  for (int id = 0; id < kMaxTouches; ++id) deepest[id] = touches[id].down ? reach(id, touches[id]) : kNoTaker;
  for (std::size_t k = 0; k < list.size(); ++k) {
    bool under = false;
    for (int id = 0; id < kMaxTouches && !under; ++id) {
      const Touch& t = touches[id];
      under = t.down && boxes_[k].contains(t.x, t.y) && reaches(id, deepest[id], list[k]->depth);
    }
    if (under) run(*list[k], &ObjectType::hold);
  }

  if (!any_up) return;
  measure();
  for (int id = 0; id < kMaxTouches; ++id)
    if (touches[id].went_up) each_under(id, touches[id], &ObjectType::release);
  for (int id = 0; id < kMaxTouches; ++id) {
    if (!touches[id].went_up) continue;
    const int deepest_now = reach(id, touches[id]);
    for (Instance* i : list)
      if (reaches(id, deepest_now, i->depth)) run(*i, &ObjectType::release_anywhere);
    touch_taker_depth_[id] = kNoTaker;
    touch_top_depth_[id] = kNoTop;
  }
}

// One phase over the instances that exist when it begins, like the touch phase that follows it.
void World::key_phase() {
  const auto& pressed = input_.pressed_codes();
  const auto& held = input_.held_codes();
  const std::vector<Instance*>& list = snapshot();
  auto dispatch = [&](const std::vector<int>& codes, std::map<int, Handler> ObjectType::*table) {
    if (codes.empty()) return;
    for (Instance* i : list)
      for (int code : codes) {
        if (!i->alive || !i->active) break;
        const auto& m = i->type->*table;
        if (m.empty()) break;
        auto it = m.find(code);
        if (it != m.end() && it->second) it->second(*this, *i);
      }
  };
  dispatch(pressed, &ObjectType::key_down);
  dispatch(held, &ObjectType::key_held);
  if (!input_.any_held())
    for (Instance* i : list) run(*i, &ObjectType::no_key);
}

void World::motion_phase() {
  for (Instance* i : snapshot()) {
    if (i->path) {
      const Path& p = *i->path;
      const double len = p.length();
      const Point before = p.at(i->path_pos);
      double pos = i->path_pos + (len > 0 ? i->path_speed / len : 1);
      bool stop = false;
      if (pos >= 1 || pos <= 0) {
        switch (i->path_end) {
          case PathEnd::Stop:
            pos = std::clamp(pos, 0.0, 1.0);
            stop = true;
            break;
          case PathEnd::Reverse:
            pos = pos >= 1 ? 2 - pos : -pos;
            pos = std::clamp(pos, 0.0, 1.0);
            i->path_speed = -i->path_speed;
            break;
        }
      }
      // The path moves the instance by its own step, beside any fixed-direction motion.
      const Point after = p.at(pos);
      i->x += after.x - before.x;
      i->y += after.y - before.y;
      i->path_pos = pos;
      if (stop) i->path = nullptr;
    }
    i->x += i->hspeed;
    i->y += i->vspeed;
  }
}

bool World::outside(const Instance& inst) const {
  const Box b = box(inst);
  return b.valid ? (b.r <= 0 || b.l >= kScreenW || b.b <= 0 || b.t >= kScreenH)
                 : (inst.x < 0 || inst.x >= kScreenW || inst.y < 0 || inst.y >= kScreenH);
}

void World::outside_phase() {
  for (Instance* i : snapshot()) {
    const bool out = outside(*i);
    const bool entered = out && !i->was_outside;
    i->was_outside = out;
    if (entered) run(*i, &ObjectType::leave);
    if (out) run(*i, &ObjectType::outside);
  }
}

// Pairs are found among the boxes the instances have as the phase begins: each instance with
// collision handlers, in creation order, meets the instances of each named type whose box overlaps
// its own, in creation order (through a grid of cells when the type has many instances). Each pair
// is confirmed on the boxes as they are when its turn comes, so a handler that moves, changes,
// deactivates or destroys an instance ends the pairs it no longer belongs to; one that brings two
// boxes together makes them meet in the next frame. Instances made during the phase take part
// from the next frame on.
void World::collision_phase() {
  const std::vector<Instance*>& all = snapshot();
  CollisionGrid& g = *grid_;
  g.used = 0;
  ++collision_pass_;
  bool any = false;
  for (Instance* a : all) {
    ObjectType* t = a->type;
    if (t->collision.empty()) continue;
    any = true;
    if (t->collision_types_frame == collision_pass_) continue;
    t->collision_types_frame = collision_pass_;
    t->collision_types.clear();
    for (const auto& entry : t->collision) {
      ObjectType* ot = find_type(entry.first);
      t->collision_types.push_back(ot);
      if (!ot || ot->target_frame == collision_pass_) continue;
      ot->target_frame = collision_pass_;
      ot->target_index = static_cast<int>(g.used);
      CollisionGrid::Target& target = g.next();
      target.type = ot;
      for (Instance* b : ot->members)
        if (b->alive && b->active) {
          target.members.push_back(b);
          target.boxes.push_back(box(*b));
        }
      g.found.reserve(std::max(target.members.size(), static_cast<std::size_t>(CollisionGrid::kCols) * CollisionGrid::kRows));
      if (target.members.size() >= CollisionGrid::kGridFrom) g.build_grid(target);
    }
  }
  if (!any) return;
  for (Instance* a : all) {
    const ObjectType* t = a->type;
    if (!a->alive || !a->active || t->collision.empty()) continue;
    const Box start = box(*a);
    const std::size_t entries = std::min(t->collision.size(), t->collision_types.size());
    for (std::size_t e = 0; e < entries; ++e) {
      const ObjectType* ot = t->collision_types[e];
      if (!ot) continue;
      CollisionGrid::Target& target = g.targets[static_cast<std::size_t>(ot->target_index)];
      const CollisionHandler& handler = t->collision[e].second;
      for (int j : g.near(target, start)) {
        Instance* b = target.members[static_cast<std::size_t>(j)];
        if (b == a || !b->alive || !b->active || b->type != ot) continue;
        if (!a->alive || !a->active || a->type != t) break;
        if (box(*a).overlaps(box(*b)) && handler) handler(*this, *a, *b);
      }
      if (!a->alive || !a->active || a->type != t) break;
    }
  }
}

void World::animation_phase() {
  for (Instance* i : snapshot()) {
    if (i->image_speed == 0 || i->sprite.empty()) continue;
    const SpriteEntry* s = sprite_of(*i);
    const double frames = s ? std::max(1, s->info.frames) : 1;
    i->image_index += i->image_speed;
    if (i->image_index >= frames || i->image_index < 0) i->image_index = std::fmod(i->image_index, frames);
    if (i->image_index < 0) i->image_index += frames;
    if (i->image_index >= frames) i->image_index = 0;  // -tiny + frames rounds up to frames
  }
}

// By depth, larger first; at equal depth in creation order.
void World::draw_phase() {
  renderer_.begin_frame();
  draw_list_.clear();
  for (Instance* i : snapshot())
    if (i->visible) draw_list_.push_back(i);
  auto before = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->order < b->order;
  };
  // Depths seldom change, so the list, in creation order, is often in drawing order already.
  if (!std::is_sorted(draw_list_.begin(), draw_list_.end(), before))
    std::sort(draw_list_.begin(), draw_list_.end(), before);
  for (Instance* i : draw_list_) {
    if (!i->alive || !i->active) continue;
    if (i->type->draw)
      i->type->draw(*this, *i);
    else
      draw_self(*i);
  }
  for (Instance* i : draw_list_) run(*i, &ObjectType::draw_gui);
  services_.draw_overlay(renderer_);
  renderer_.end_frame();
}

}  // namespace dk
