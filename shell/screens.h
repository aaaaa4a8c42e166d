// The screens of the program, each an ordered table of placed instances.
#pragma once

#include "platform/world.h"

namespace dk {

void register_screens(World& w);

}  // namespace dk
