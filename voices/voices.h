// Registers the object types of this subsystem with the world: the voice tables cal, cal_karma,
// yeni_sesler_cal and baslar_cal, and the voice-table switch o_fon1 / o_fon2.
#pragma once

#include "platform/world_fwd.h"

namespace dk {

void register_voices(World& w);

}  // namespace dk
