// The asset catalogue: every sound (in sound-list order), every sprite and every path.
#pragma once

#include <string>

#include "platform/world.h"

namespace dk {

// Puts the sprite and path tables of the catalogue into the world.
void register_assets(World& w);

// A sound's length in seconds, or a negative number for a name the catalogue lacks.
double sound_length(const std::string& name);

}  // namespace dk
