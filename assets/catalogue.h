// The asset catalogue: every sound (in sound-list order), every sprite and every path.
#pragma once

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "platform/world_fwd.h"

namespace dk {

// Puts the sprite and path tables of the catalogue into the world.
void register_assets(World& w);

}  // namespace dk
