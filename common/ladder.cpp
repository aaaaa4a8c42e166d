/*
 * Sets up object types with a look or a stepped fade-in, and builds or applies drawing and sprite
 * changes for their instances.
 */
#include "common/ladder.h"

#include <stdexcept>

namespace dk {

void add_fade_in(ObjectType& type, std::vector<int> frames, std::vector<double> alphas, int first_alarm) {
  if (frames.size() != alphas.size() || first_alarm + frames.size() > static_cast<std::size_t>(kAlarmCount))
    throw std::logic_error("bad fade-in ladder for " + type.name);
  // The earlier create handler is kept and runs first; one assigned after this call would replace
  // the fade's start.
  Handler before = type.create;
  type.create = [before, frames, first_alarm](World& w, Instance& self) {
    if (before) before(w, self);
    self.alpha = 0;
    // All alarms are set together, so frames count from creation, not from the previous step.
    for (std::size_t k = 0; k < frames.size(); ++k) self.set_alarm(first_alarm + static_cast<int>(k), frames[k]);
  };
  for (std::size_t k = 0; k < alphas.size(); ++k) {
    const double a = alphas[k];
    type.alarm[first_alarm + k] = [a](World&, Instance& self) { self.alpha = a; };
  }
}

ObjectType& define_look(World& w, const std::string& name, const std::string& sprite, int depth) {
  ObjectType& t = w.define(name);
  t.sprite = sprite;
  t.depth = depth;
  return t;
}

Handler draw_with_label(const std::string& label) {
  return [label](World& w, Instance& self) {
    w.draw_self(self);
    w.draw_sprite(label, 0, self.x, self.y, self.xscale, self.yscale, self.angle, kWhite, self.alpha);
  };
}

// Changes existing instances; the type's own sprite stays.
void set_sprite_all(World& w, const std::string& type_name, const std::string& sprite, double frame, double speed) {
  w.each(type_name, [&](Instance& i) { i.set_sprite(sprite, frame, speed); });
}

}  // namespace dk
