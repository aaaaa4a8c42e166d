// Small helpers shared by the subsystems' objects.
#pragma once

#include <string>
#include <vector>

#include "platform/world.h"

namespace dk {

// A fade-in ladder: on creation the alpha becomes 0 and alarms first_alarm, first_alarm + 1, ...
// are armed at `frames`; each sets the matching alpha. Whatever creation handler the type already
// has runs first.
void add_fade_in(ObjectType& type, std::vector<int> frames, std::vector<double> alphas, int first_alarm = 0);

// Registers (or finds) a type and gives it its default picture and depth (0, the depth of ordinary
// controls, unless another is given); the type keeps any handlers it already has.
ObjectType& define_look(World& w, const std::string& name, const std::string& sprite, int depth = 0);

// A draw handler for controls that share one picture: it draws the instance's picture and then a
// label picture of its own over it, at the same place, scale, angle and alpha.
Handler draw_with_label(const std::string& label);

// Sets the picture of every active instance of a type, from `frame` at `speed`.
void set_sprite_all(World& w, const std::string& type_name, const std::string& sprite, double frame = 0,
                    double speed = 1);

}  // namespace dk
