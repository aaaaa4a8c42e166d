// Everything the program is: its object types, assets and screens, registered with a world.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

// The screen the program starts on.
inline constexpr const char* kFirstScreen = "acilis";

// Registers every object type, screen and asset; throws UndefinedTypeError when a name referred to
// was never defined.
void register_game(World& w);

}  // namespace dk
