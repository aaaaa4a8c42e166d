// The engine the objects run on: object types, instances, screens and the frame loop.
//
// One frame, in this order:
//   begin step, alarms, key events (key down, key held, no key), touch events (press, hold,
//   release on an instance; release anywhere), step, motion and paths, outside the screen,
//   collisions, end step, animation, drawing (larger depth first), screen-layer drawing;
//   a requested move to another screen (or a restart, or the end) happens last.
// Key events come before touch events, so what a held control shows wins over a no-key handler
// that resets it in the same frame.
// Each phase runs its handlers in creation order over the instances that exist when the phase
// begins; an instance created in a phase first takes part in the next one.
//
// Touches reach every instance under their point, except what lies under an instance whose type
// takes touches: any touch while its point lies on such an instance gives press, hold, release and
// release anywhere only to instances drawn at its depth or over it (a modal prompt over the controls
// it covers). A touch that went down on one is kept by what it went down on for as long as it lasts:
// it reaches only depths from that taker's up to the topmost instance it went down on, so neither
// what lies under it nor what it slides onto answers it (a dragged knob, a prompt's button); it holds
// no virtual key either, as the keys lie under everything drawn.
//
// Operations addressed to a type act on every active instance of it, stacked ones included, and
// on none when there is none. Deactivated instances run nothing, draw nothing, take no touch and
// are skipped by those operations.
//
// Alarms count frames: an alarm set to N runs in the N-th alarm phase after it was set. Set in any
// handler of frame F from the alarms on (alarm, touch, key, step ... handlers) it runs in frame
// F + N; set by an instance created when a screen starts, which happens at the end of the frame
// that asked for the move, it runs in the N-th frame of the screen; set in a begin step, it counts
// that frame's alarm phase too. Setting it again replaces the countdown; 0 or less switches it off.
// A deactivated instance's alarms wait.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets_table.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/trace.h"

namespace dk {

// The world hands these out by reference; code that uses one includes its own header, so a
// change to the sound, drawing, services or settings interface rebuilds only their users.
class Renderer;
class Services;
class SettingsStore;
class SoundSystem;

struct Placement {
  Placement(std::string type_name, double px, double py, Handler creation_code = {})
      : type(std::move(type_name)), x(px), y(py), code(std::move(creation_code)) {}
  std::string type;
  double x = 0;
  double y = 0;
  Handler code;  // runs after the instance's creation handler
};

struct Room {
  std::string name;
  std::vector<Placement> placements;  // created in this order
  std::function<void(World&)> creation;  // runs after every placed instance exists
};

// An axis-aligned box: l <= x < r, t <= y < b.
struct Box {
  double l = 0, t = 0, r = 0, b = 0;
  bool valid = false;
  bool contains(double px, double py) const { return valid && px >= l && px < r && py >= t && py < b; }
  bool overlaps(const Box& o) const { return valid && o.valid && l < o.r && o.l < r && t < o.b && o.t < b; }
};

// Thrown when a registered world refers to object types that were never defined; says each name
// and where it was referred to.
class UndefinedTypeError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class World {
 public:
  World(SoundSystem& sound, Renderer& renderer, Services& services, SettingsStore& settings);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // In strict mode (tests) drawing or hit-testing a sprite the sprite table lacks throws, so a
  // misspelt picture name fails at once.
  void set_strict(bool strict) { strict_ = strict; }

  // ---- registry ----
  // Registers a type, or returns the one registered under this name to add to. Numbers follow
  // registration order unless one is given.
  ObjectType& define(std::string_view name, int number = -1);
  // Says that code addresses a type by name without defining it (`where` names the code). Until
  // it is defined, operations on it act on no instance.
  void refer(std::string_view name, std::string_view where);
  // After registration: every type referred to, placed on a screen or named by a collision
  // handler must have been defined; throws UndefinedTypeError otherwise.
  void check_types() const;
  ObjectType* find_type(std::string_view name);
  ObjectType& type(std::string_view name);  // throws for an unknown name
  ObjectType* type_by_number(int number);
  std::vector<const ObjectType*> types() const;
  SpriteTable& sprites() { return sprites_; }
  PathTable& paths() { return paths_; }
  void add_room(Room room);
  const Room* find_room(std::string_view name) const;

  // ---- instances ----
  Instance& create(std::string_view type_name, double x, double y);
  void destroy(Instance& inst);
  void destroy_all(std::string_view type_name);
  // In-place change: keeps the instance and all its state but the sprite and the depth, which
  // become the new type's (an open form is drawn where its type stands). With `run_create` the new type's creation handler runs at once, inside the caller;
  // without it neither the old type's destruction nor the new type's creation runs.
  void change(Instance& inst, std::string_view type_name, bool run_create);
  void change_all(std::string_view from, std::string_view to, bool run_create);
  void deactivate(Instance& inst) { inst.active = false; }
  void activate(Instance& inst) { inst.active = true; }
  void deactivate_all(std::string_view type_name);
  void activate_all(std::string_view type_name);  // the deactivated instances of the type

  // Calls fn on every active instance of a type (a snapshot: instances that stop being active
  // instances of the type during the loop are skipped). The snapshot lives in a list the world
  // keeps for reuse, so a loop allocates nothing once the lists have grown.
  template <class Fn>
  void each(std::string_view type_name, Fn&& fn) {
    const ObjectType* t = addressed(type_name);
    if (!t) return;
    Borrowed list(*this);
    for (Instance* i : t->members)
      if (i->alive && i->active) list->push_back(i);
    for (Instance* i : *list)
      if (i->alive && i->active && i->type == t) fn(*i);
  }
  Instance* first(std::string_view type_name);  // the first active instance, or nullptr
  int count(std::string_view type_name);        // active instances
  Instance* find(InstanceId id);
  // Every alive instance of the screen, in creation order (active or not).
  std::vector<Instance*> instances();

  // ---- pictures, motion and paths ----
  Box box(const Instance& inst) const;  // the sprite's box at the instance's scale
  // A move by direction grid: nine cells '0'/'1' in keypad order (1 down-left, 2 down, 3 down-right,
  // 4 left, 5 stop, 6 right, 7 up-left, 8 up, 9 up-right); several marked cells choose one at random.
  // Relative adds the motion to the current one; otherwise it replaces it. The stop cell halts the
  // instance, relative or not. A grid with no marked cell changes nothing.
  void move_grid(Instance& inst, std::string_view grid, double speed, bool relative);
  // Follows a path at `speed` pixels per frame; relative lays the path's first point on the
  // instance's position, otherwise the path stands where its points say.
  void path_start(Instance& inst, std::string_view path_name, double speed, PathEnd end, bool relative);
  void path_end(Instance& inst) { inst.path = nullptr; }
  void draw_self(const Instance& inst);
  // Draws one frame of a sprite (the frame wraps by the sprite's frame count).
  void draw_sprite(std::string_view name, double frame, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, int blend = kWhite, double alpha = 1);
  // The sprite table's row for an instance's sprite, nullptr for none or an unknown one; found
  // again only when the sprite changes.
  const SpriteEntry* sprite_of(const Instance& inst) const;

  // ---- screens and the frame ----
  void start(const std::string& room_name);  // enters a screen at once (program start, tests)
  void goto_room(const std::string& room_name) { pending_room_ = room_name; }
  void restart_room() { pending_room_ = current_room_; }
  void end_app() { end_requested_ = true; }
  bool ended() const { return ended_; }
  const std::string& current_room() const { return current_room_; }
  void step_frame();
  long frame() const { return frame_; }
  const long* frame_counter() const { return &frame_; }

  // ---- services ----
  Input& input() { return input_; }
  void push_input(const InputEvent& e) { raw_input_.push_back(e); }
  SoundSystem& sound() { return sound_; }
  Renderer& gfx() { return renderer_; }
  Services& services() { return services_; }
  SettingsStore& settings() { return settings_; }
  TraceHub& trace() { return trace_; }

  // ---- random choice, seeded ----
  void seed(unsigned s) { rng_.seed(s); }
  int irandom(int n);  // uniform in 0 .. n - 1
  template <class T>
  const T& choose(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(irandom(static_cast<int>(list.size()))));
  }

  // ---- per-world state of the subsystems ----
  template <class T>
  T& ext() {
    auto& slot = ext_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

 private:
  // A list of instances lent out for the length of a loop; loops may nest.
  class Borrowed {
   public:
    explicit Borrowed(World& w) : w_(w) {
      if (w_.lent_ == w_.lists_.size()) w_.lists_.push_back(std::make_unique<std::vector<Instance*>>());
      list_ = w_.lists_[w_.lent_++].get();
    }
    ~Borrowed() {
      list_->clear();
      --w_.lent_;
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    std::vector<Instance*>* operator->() { return list_; }
    std::vector<Instance*>& operator*() { return *list_; }

   private:
    World& w_;
    std::vector<Instance*>* list_;
  };

  void enter_room(const std::string& name);
  void compact();
  void add_member(Instance& inst);
  void remove_member(Instance& inst);
  void run(Instance& inst, Handler ObjectType::*which);
  // Every alive, active instance as the phase begins, in creation order.
  std::vector<Instance*>& snapshot();
  void draw_entry(const SpriteEntry& entry, const std::string& name, int frame, double x, double y, double xscale,
                  double yscale, double angle, int blend, double alpha);
  void alarm_phase();
  void touch_phase();
  // The depth of the topmost instance under a point whose type takes touches, kNoTaker for none.
  int taker_depth_at(double x, double y) const;
  // The depth of the topmost instance under a point drawn at `deepest` or over it.
  int top_depth_at(double x, double y, int deepest) const;
  void key_phase();
  void motion_phase();
  void outside_phase();
  bool outside(const Instance& inst) const;  // wholly outside the screen
  void collision_phase();
  void animation_phase();
  void draw_phase();

  SoundSystem& sound_;
  Renderer& renderer_;
  Services& services_;
  SettingsStore& settings_;
  TraceHub trace_;
  Input input_;
  std::vector<InputEvent> raw_input_;
  std::vector<int> swallowed_touches_;
  // Per touch, the depth of the touch-taking instance it went down on (kNoTaker for none), and the
  // depth of the topmost instance it went down on over that one: the touch reaches only depths
  // between the two for as long as it lasts.
  static constexpr int kNoTaker = std::numeric_limits<int>::max();
  static constexpr int kNoTop = std::numeric_limits<int>::min();
  std::array<int, kMaxTouches> touch_taker_depth_{};
  std::array<int, kMaxTouches> touch_top_depth_{};
  std::vector<std::pair<Instance*, int>> due_;  // alarms that ran out in this frame
  // Lists kept from frame to frame, so a steady frame allocates nothing.
  std::vector<Instance*> phase_;
  std::vector<Box> boxes_;
  std::vector<Instance*> draw_list_;
  std::vector<std::unique_ptr<std::vector<Instance*>>> lists_;  // lent out by Borrowed
  std::size_t lent_ = 0;
  struct CollisionGrid;
  std::unique_ptr<CollisionGrid> grid_;

  // A type addressed by name: nullptr for one only referred to so far; throws for a name never
  // defined nor referred to.
  ObjectType* addressed(std::string_view name);

  NameMap<std::unique_ptr<ObjectType>> types_;
  NameMap<std::string> references_;  // name -> where it was first referred to
  std::unordered_map<int, ObjectType*> by_number_;
  int next_number_ = 0;
  SpriteTable sprites_;
  PathTable paths_;
  NameMap<Room> rooms_;

  std::vector<std::unique_ptr<Instance>> instances_;
  InstanceId next_id_ = 1;
  long next_order_ = 0;
  bool someone_ended_ = false;  // an instance ended since the lists were last cleaned
  long collision_pass_ = 0;
  std::string current_room_;
  std::string pending_room_;
  bool end_requested_ = false;
  bool ended_ = false;
  long frame_ = 0;
  bool strict_ = false;
  bool in_frame_ = false;
  std::mt19937 rng_{12345u};
  std::unordered_map<std::type_index, std::shared_ptr<void>> ext_;
};

}  // namespace dk
