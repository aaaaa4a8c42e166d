/*
 * Hands the world its sprite and path tables.
 */
#include "assets/catalogue.h"

namespace dk {

void register_assets(World& w) { register_sprites_and_paths(w); }

}  // namespace dk
