#include "platform/world.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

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

World::World(SoundSystem& sound, Renderer& renderer, Services& services, SettingsStore& settings)
    : sound_(sound), renderer_(renderer), services_(services), settings_(settings) {
  touch_taker_depth_.fill(kNoTaker);
  sound_.set_trace(&trace_, &frame_);
  services_.set_trace(&trace_, &frame_);
  settings_.set_trace(&trace_, &frame_);
}

ObjectType& World::define(const std::string& name, int number) {
  if (auto it = types_.find(name); it != types_.end()) {
    if (number >= 0 && it->second->number != number)
      throw std::logic_error("object type " + name + " already has number " + std::to_string(it->second->number));
    return *it->second;
  }
  if (number >= 0 && by_number_.count(number)) throw std::logic_error("object number taken: " + std::to_string(number));
  if (number < 0) {
    while (by_number_.count(next_number_)) ++next_number_;
    number = next_number_++;
  }
  auto t = std::make_unique<ObjectType>();
  t->name = name;
  t->number = number;
  ObjectType* p = t.get();
  by_number_[number] = p;
  types_.emplace(name, std::move(t));
  return *p;
}

ObjectType* World::find_type(const std::string& name) {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

ObjectType& World::type(const std::string& name) {
  ObjectType* t = find_type(name);
  if (!t) throw std::logic_error("unknown object type: " + name);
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

const Room* World::find_room(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

// ---- instances ----

Instance& World::create(const std::string& type_name, double x, double y) {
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
  if (t.create) t.create(*this, ref);
  // An instance that starts wholly outside the screen has not left it.
  ref.was_outside = ref.alive && outside(ref);
  return ref;
}

void World::destroy(Instance& inst) {
  if (!inst.alive) return;
  inst.alive = false;
  if (inst.type->destroy) inst.type->destroy(*this, inst);
}

void World::destroy_all(const std::string& type_name) {
  each(type_name, [&](Instance& i) { destroy(i); });
}

void World::change(Instance& inst, const std::string& type_name, bool run_create) {
  ObjectType& t = type(type_name);
  if (!inst.alive) return;
  inst.type = &t;
  inst.sprite = t.sprite;
  inst.depth = t.depth;
  if (run_create && t.create) t.create(*this, inst);
}

void World::change_all(const std::string& from, const std::string& to, bool run_create) {
  type(to);
  each(from, [&](Instance& i) { change(i, to, run_create); });
}

void World::deactivate_all(const std::string& type_name) {
  each(type_name, [&](Instance& i) { i.active = false; });
}

void World::activate_all(const std::string& type_name) {
  const ObjectType* t = &type(type_name);
  for (auto& p : instances_)
    if (p->alive && !p->active && p->type == t) p->active = true;
}

void World::each(const std::string& type_name, const std::function<void(Instance&)>& fn) {
  const ObjectType* t = &type(type_name);
  std::vector<Instance*> list;
  for (auto& p : instances_)
    if (p->alive && p->active && p->type == t) list.push_back(p.get());
  for (Instance* i : list)
    if (i->alive && i->active && i->type == t) fn(*i);
}

Instance* World::first(const std::string& type_name) {
  const ObjectType* t = &type(type_name);
  for (auto& p : instances_)
    if (p->alive && p->active && p->type == t) return p.get();
  return nullptr;
}

int World::count(const std::string& type_name) {
  const ObjectType* t = &type(type_name);
  int n = 0;
  for (auto& p : instances_)
    if (p->alive && p->active && p->type == t) ++n;
  return n;
}

Instance* World::find(InstanceId id) {
  for (auto& p : instances_)
    if (p->alive && p->id == id) return p.get();
  return nullptr;
}

std::vector<Instance*> World::instances() {
  std::vector<Instance*> out;
  for (auto& p : instances_)
    if (p->alive) out.push_back(p.get());
  return out;
}

std::vector<Instance*> World::snapshot() {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (auto& p : instances_)
    if (p->alive && p->active) out.push_back(p.get());
  return out;
}

void World::compact() {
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

Box World::box(const Instance& inst) const {
  Box b;
  const SpriteInfo* s = inst.sprite.empty() ? nullptr : sprites_.find(inst.sprite);
  if (!s && strict_ && !inst.sprite.empty()) throw std::logic_error("unknown sprite: " + inst.sprite);
  if (!s) return b;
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

void World::move_grid(Instance& inst, const std::string& grid, double speed, bool relative) {
  // Directions of the cells in keypad order, -1 for the stop cell.
  static constexpr double kCellDir[9] = {225, 270, 315, 180, -1, 0, 135, 90, 45};
  std::vector<int> cells;
  for (int i = 0; i < 9 && i < static_cast<int>(grid.size()); ++i)
    if (grid[i] == '1') cells.push_back(i);
  if (cells.empty()) return;
  const int cell = cells.size() == 1 ? cells[0] : choose(cells);
  if (kCellDir[cell] < 0) {
    inst.hspeed = inst.vspeed = 0;
    return;
  }
  if (relative)
    inst.add_motion(kCellDir[cell], speed);
  else
    inst.set_motion(kCellDir[cell], speed);
}

void World::path_start(Instance& inst, const std::string& path_name, double speed, PathEnd end, bool relative) {
  const Path* p = paths_.find(path_name);
  if (!p) throw std::logic_error("unknown path: " + path_name);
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

void World::draw_self(const Instance& inst) {
  if (inst.sprite.empty()) return;
  draw_sprite(inst.sprite, inst.image_index, inst.x, inst.y, inst.xscale, inst.yscale, inst.angle, inst.blend,
              inst.alpha);
}

void World::draw_sprite(const std::string& name, double frame, double x, double y, double xscale, double yscale,
                        double angle, int blend, double alpha) {
  const SpriteInfo* s = sprites_.find(name);
  if (!s && strict_) throw std::logic_error("unknown sprite: " + name);
  const int frames = s ? std::max(1, s->frames) : 1;
  int f = static_cast<int>(std::floor(frame)) % frames;
  if (f < 0) f += frames;
  renderer_.sprite(name, f, x, y, xscale, yscale, angle, blend, alpha);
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
    return touch_taker_depth_[id] != kNoTaker;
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
    trace_.end(frame_);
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
    if (p->alive && p->active && p->type->takes_touch && box(*p).contains(x, y)) depth = std::min(depth, p->depth);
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
  const std::vector<Instance*> list = snapshot();
  std::vector<Box> boxes(list.size());
  auto measure = [&] {
    for (std::size_t k = 0; k < list.size(); ++k)
      boxes[k] = list[k]->alive && list[k]->active ? box(*list[k]) : Box{};
  };
  // How deep a touch still reaches: to the taker it went down on or the one it lies on now.
  auto reach = [&](int id, const Touch& t) { return std::min(touch_taker_depth_[id], taker_depth_at(t.x, t.y)); };
  auto each_under = [&](int id, const Touch& t, Handler ObjectType::*which) {
    const int deepest = reach(id, t);
    for (std::size_t k = 0; k < list.size(); ++k)
      if (boxes[k].contains(t.x, t.y) && list[k]->depth <= deepest) run(*list[k], which);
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
      under = t.down && boxes[k].contains(t.x, t.y) && list[k]->depth <= deepest[id];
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
      if (i->depth <= deepest_now) run(*i, &ObjectType::release_anywhere);
    touch_taker_depth_[id] = kNoTaker;
  }
}

// One phase over the instances that exist when it begins, like the touch phase that follows it.
void World::key_phase() {
  const auto& pressed = input_.pressed_codes();
  const auto& held = input_.held_codes();
  const std::vector<Instance*> list = snapshot();
  auto dispatch = [&](const std::vector<int>& codes, std::map<int, Handler> ObjectType::*table) {
    if (codes.empty()) return;
    for (Instance* i : list)
      for (int code : codes) {
        if (!i->alive || !i->active) break;
        const auto& m = i->type->*table;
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

void World::collision_phase() {
  std::vector<Instance*> all = snapshot();
  for (Instance* a : all) {
    if (!a->alive || !a->active || a->type->collision.empty()) continue;
    const ObjectType* t = a->type;
    for (const auto& [other_name, handler] : t->collision) {
      const ObjectType* ot = find_type(other_name);
      if (!ot) continue;
      for (Instance* b : all) {
        if (b == a || !b->alive || !b->active || b->type != ot) continue;
        if (!a->alive || !a->active || a->type != t) break;
        if (box(*a).overlaps(box(*b))) handler(*this, *a, *b);
      }
    }
  }
}

void World::animation_phase() {
  for (Instance* i : snapshot()) {
    if (i->image_speed == 0 || i->sprite.empty()) continue;
    const SpriteInfo* s = sprites_.find(i->sprite);
    const double frames = s ? std::max(1, s->frames) : 1;
    i->image_index += i->image_speed;
    if (i->image_index >= frames || i->image_index < 0) i->image_index = std::fmod(i->image_index, frames);
    if (i->image_index < 0) i->image_index += frames;
    if (i->image_index >= frames) i->image_index = 0;  // -tiny + frames rounds up to frames
  }
}

void World::draw_phase() {
  renderer_.begin_frame();
  std::vector<Instance*> list;
  for (Instance* i : snapshot())
    if (i->visible) list.push_back(i);
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
  for (Instance* i : list) {
    if (!i->alive || !i->active) continue;
    if (i->type->draw)
      i->type->draw(*this, *i);
    else
      draw_self(*i);
  }
  for (Instance* i : list) run(*i, &ObjectType::draw_gui);
  services_.draw_overlay(renderer_);
  renderer_.end_frame();
}

}  // namespace dk
