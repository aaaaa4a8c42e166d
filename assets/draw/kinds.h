// Draws one frame of a sprite from its catalogue description.
#pragma once

#include "assets/draw/paint.h"

namespace dk::draw {

// Draws frame `frame` of `d` into the w x h area at the origin of `cr`.
void draw_frame(cairo_t* cr, const SpriteDef& d, int frame);

}  // namespace dk::draw
