#include "rhythm/rhythm.h"

namespace dk {

void register_rhythm(World& /*w*/) {}

}  // namespace dk
