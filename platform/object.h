// Object types and their instances.
//
// An object type is registered by name with its default sprite and depth and a handler per event.
// An instance keeps its position and start position, picture state, motion, path state, twelve
// alarms and its own variables. A handler runs for an instance only if the instance's type has it
// at the moment it runs, so a type change inside a handler takes effect at once.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets_table.h"
#include "platform/types.h"

namespace dk {

class World;
class Instance;
class Path;

using Handler = std::function<void(World&, Instance&)>;
using CollisionHandler = std::function<void(World&, Instance& self, Instance& other)>;

struct ObjectType {
  std::string name;
  int number = -1;     // object number: registration order, unless given
  std::string sprite;  // default sprite, "" for none
  int depth = 0;       // larger depths are drawn first
  bool visible = true;
  // A touch that goes down on an instance of this type is the instance's until it ends: it reaches
  // only what it went down on (nothing drawn under it, nothing it slides onto later) and holds no
  // virtual key. Every touch while it lies on such an instance reaches nothing drawn under it.
  bool takes_touch = false;
  // With takes_touch: only while the instance is seen (its alpha above 0), as a notice that fades in.
  bool takes_touch_only_seen = false;

  Handler create;
  Handler destroy;  // also runs when the instance ends with its screen
  Handler begin_step;
  Handler step;
  Handler end_step;
  std::array<Handler, kAlarmCount> alarm;
  Handler press;            // a touch goes down on the instance
  Handler hold;             // every frame a touch is on the instance (also after sliding onto it)
  Handler release;          // a touch ends on the instance
  Handler release_anywhere; // any touch ends, wherever it is
  std::map<int, Handler> key_down;  // the key code went down in this frame
  std::map<int, Handler> key_held;  // the key code is held in this frame
  Handler no_key;                   // no key code at all is held in this frame
  std::vector<std::pair<std::string, CollisionHandler>> collision;  // with every instance of a type
  Handler outside;  // every frame the instance lies wholly outside the screen
  // The frame in which the instance comes to lie wholly outside the screen; one created wholly
  // outside has not left it, so it first leaves after it has been (partly) on the screen.
  Handler leave;
  Handler draw;     // replaces the default drawing of the instance's sprite
  Handler draw_gui; // screen-layer drawing, after all ordinary drawing

  // Kept by the world: the instances of this type (alive ones, active or not, and ones that ended
  // in this frame) in creation order, so operations on a type never look at other instances.
  std::vector<Instance*> members;
  // Kept by the world for its collision phase: the types the collision handlers name, looked up
  // once a frame, and where this type's instances stand in the phase's list of targets.
  std::vector<ObjectType*> collision_types;
  long collision_types_frame = -1;
  long target_frame = -1;
  int target_index = -1;
};

enum class PathEnd { Stop, Reverse };

class Instance {
 public:
  InstanceId id = 0;
  ObjectType* type = nullptr;

  double x = 0, y = 0;
  double xstart = 0, ystart = 0;

  std::string sprite;
  double image_index = 0;
  double image_speed = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise
  int blend = kWhite;
  double alpha = 1;
  int depth = 0;
  bool visible = true;
  bool persistent = false;  // survives a move to another screen

  // Motion in pixels per frame; speed and direction are derived from these.
  double hspeed = 0, vspeed = 0;

  std::array<int, kAlarmCount> alarm{};  // frames left; -1 when not set

  NameMap<double> vars;

  bool active = true;
  bool alive = true;

  const std::string& name() const { return type->name; }
  bool is(std::string_view type_name) const { return alive && type && type->name == type_name; }

  double& var(std::string_view key) {
    auto it = vars.find(key);
    return it != vars.end() ? it->second : vars.emplace(std::string(key), 0.0).first->second;
  }
  double get(std::string_view key, double fallback = 0) const {
    auto it = vars.find(key);
    return it == vars.end() ? fallback : it->second;
  }

  // Speed and direction (degrees, 0 right, 90 up: the screen's y axis points down).
  double speed() const;
  double direction() const;
  void set_motion(double direction_deg, double speed);
  void add_motion(double direction_deg, double speed);

  // Picture: keeping frame and speed, or setting them.
  void set_sprite(std::string_view name) { sprite.assign(name); }
  void set_sprite(std::string_view name, double frame, double speed) {
    sprite.assign(name);
    image_index = frame;
    image_speed = speed;
  }

  void set_alarm(int n, int frames) { alarm.at(n) = frames; }

  // Path state, driven by the world.
  const Path* path = nullptr;
  double path_pos = 0;    // 0 .. 1 along the path
  double path_speed = 0;  // pixels per frame; negative runs backwards
  PathEnd path_end = PathEnd::Stop;

  bool was_outside = false;
  long order = 0;  // creation order: the order in which instances run their handlers

  // Kept by the world: the sprite table's row for `sprite`, found again only when the name or the
  // table changes (checked by comparing the names, so any way of changing `sprite` is seen).
  mutable const SpriteTable::Slot* sprite_slot = nullptr;
  mutable std::uint64_t sprite_table = 0;
};

}  // namespace dk
