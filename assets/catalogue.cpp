#include "assets/catalogue.h"

namespace dk {

void register_assets(World& /*w*/) {}

double sound_length(const std::string& /*name*/) { return -1; }

}  // namespace dk
