#include "assets/sprites.h"

namespace dk {

void register_sprites_and_paths(World& /*w*/) {}

}  // namespace dk
