#include "voices/voices.h"

namespace dk {

void register_voices(World& /*w*/) {}

}  // namespace dk
