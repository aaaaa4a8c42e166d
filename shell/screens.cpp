/*
 * Registers the screens one after another, looking up each one's placed types first.
 */
#include "shell/screens.h"

#include "platform/world.h"

namespace dk {

void add_screen(World& w, Room room) {
  // Runs before the move below, so a throw adds no room.
  for (const Placement& p : room.placements) w.type(p.type);  // throws for an unknown type
  w.add_room(std::move(room));
}

void register_screens(World& w) {
  register_room0(w);
  register_yardim_alani(w);
  register_acilis(w);
  register_reklamlar(w);
  register_bahln(w);
}

}  // namespace dk
