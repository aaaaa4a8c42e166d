// Pictograms drawn in one colour on buttons and pads.
#pragma once

#include "assets/draw/paint.h"

namespace dk::draw {

// Draws `icon` centred at (cx, cy) in a box of size s. `variant` counts chevrons; `frame` animates
// the icons that change from frame to frame.
void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb c, int variant, int frame);

}  // namespace dk::draw
