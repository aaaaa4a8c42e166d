#include "assets/sounds.h"

namespace dk {

double sound_length(const std::string& /*name*/) { return -1; }

}  // namespace dk
