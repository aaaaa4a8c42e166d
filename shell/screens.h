// The screens of the program, each an ordered table of placed instances.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

void register_screens(World& w);

// One per screen; each adds its screen to the world.
void register_room0(World& w);
void register_yardim_alani(World& w);
void register_acilis(World& w);
void register_reklamlar(World& w);
void register_bahln(World& w);

// Adds a screen. Every placed type must be registered already (a misspelt one throws), so the
// subsystems register their objects before the screens.
void add_screen(World& w, Room room);

}  // namespace dk
