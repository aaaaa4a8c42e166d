// The sprite and path catalogue.
#pragma once

#include "assets/path_catalogue.h"
#include "assets/sprite_catalogue.h"
#include "platform/world_fwd.h"

namespace dk {

// Puts every sprite (size, frames, origin) and every path of the catalogue into the world.
void register_sprites_and_paths(World& w);

}  // namespace dk
