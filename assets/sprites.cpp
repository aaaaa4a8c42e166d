/*
 * Walks both catalogues in order, handing each entry to the world under its name.
 */
#include "assets/sprites.h"
#include "platform/world.h"

namespace dk {

void register_sprites_and_paths(World& w) {
  // Values go by position: size, frame count, then origin.
  for (const SpriteDef& d : sprite_catalogue()) w.sprites().add(d.name, {d.w, d.h, d.frames, d.ox, d.oy});
  for (const PathDef& p : path_catalogue()) w.paths().add(p.name, p.points);
}

}  // namespace dk
