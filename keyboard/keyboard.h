// Registers the object types of this subsystem with the world: the key controller, the microtone
// bend and its indicator, the letter keys, the instrument buttons and sound banks, the test keys and
// fine-tune buttons, the effect pads and the do-re-mi panel.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

void register_keyboard(World& w);

}  // namespace dk
