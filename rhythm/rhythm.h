// Registers the object types of this subsystem with the world.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

void register_rhythm(World& w);

}  // namespace dk
