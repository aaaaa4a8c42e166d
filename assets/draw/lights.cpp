// Lights: glows, LEDs and sparkles.
#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

void glow(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  const double cx = c.w / 2, cy = c.h / 2;
  if (c.l.variant == 2) {
    // A soft light over a screen: an oval glow filling the box, faint enough that the screen's
    // text keeps its contrast.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, c.w / 2, c.h / 2);
    set_radial(cr, 0, 0, 0, 0, 0, 1, {{0, col, 0.2}, {0.6, col, 0.08}, {1, col, 0}});
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  // Round, or oval in a box that is not square (the light of a wide button).
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, c.w / 2, c.h / 2);
  if (c.l.variant == 1)
    set_radial(cr, 0, 0, 0, 0, 0, 1, {{0, col, 0}, {0.62, col, 0}, {0.84, col, 0.8}, {1, col, 0}});
  else if (c.l.variant == 3)  // a flash: a solid bright band round the rim of what it lights, its middle left clear
    set_radial(cr, 0, 0, 0, 0, 0, 1,
               {{0, col, 0}, {0.66, col, 0}, {0.72, shade(col, 0.5), 1}, {0.97, col, 1}, {1, col, 0}});
  else
    set_radial(cr, 0, 0, 0, 0, 0, 1, {{0, shade(col, 0.7), 0.95}, {0.25, col, 0.75}, {0.6, col, 0.25}, {1, col, 0}});
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_fill(cr);
  if (c.l.variant == 1) {
    cairo_arc(cr, 0, 0, 0.84, 0, kTau);
    cairo_restore(cr);
    set(cr, shade(col, 0.6), 0.85);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else {
    cairo_restore(cr);
  }
  if (!c.l.text.empty()) {
    // A word inside the ring, on a dark disc so it reads over any background.
    const Rgb disc = rgb(0x1b1e24);
    cairo_arc(cr, cx, cy, std::min(c.w, c.h) * 0.38, 0, kTau);
    set(cr, disc, 0.85);
    cairo_fill(cr);
    draw_text(cr, c.l.text, 3, 3, c.w - 6, c.h - 6, plate_text(12, legible(shade(col, 0.4), disc), 0.8));
  }
}

void led(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  // A light set in a bezel of a dark ring round a pale one: the dark ring stands out on a light
  // background, the pale one (and a lit light) on a dark one. Each ring is over 2 px wide, so it
  // keeps its colour in the pixels.
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2, k = std::min(1.0, R / 8);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  set(cr, rgb(0x121418));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, R - 3 * k, 0, kTau);
  set(cr, rgb(0xe4e8ee));
  cairo_fill(cr);
  const double r = R - kLedBezel * k;
  cairo_arc(cr, cx, cy, r, 0, kTau);
  const std::vector<Stop> lit = c.l.variant == 1 ? std::vector<Stop>{{0, {1, 1, 1}}, {0.45, shade(col, 0.3)}, {1, col}}
                                                  : std::vector<Stop>{{0, shade(col, 0.2)}, {1, shade(col, -0.7)}};
  set_radial(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r, lit);
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
}

void sparkle(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2;
  set_radial(cr, cx, cy, 0, cx, cy, R, {{0, col, 0.6}, {1, col, 0}});
  cairo_paint(cr);
  cairo_move_to(cr, cx, cy - R);
  cairo_curve_to(cr, cx + R * 0.12, cy - R * 0.12, cx + R * 0.12, cy - R * 0.12, cx + R, cy);
  cairo_curve_to(cr, cx + R * 0.12, cy + R * 0.12, cx + R * 0.12, cy + R * 0.12, cx, cy + R);
  cairo_curve_to(cr, cx - R * 0.12, cy + R * 0.12, cx - R * 0.12, cy + R * 0.12, cx - R, cy);
  cairo_curve_to(cr, cx - R * 0.12, cy - R * 0.12, cx - R * 0.12, cy - R * 0.12, cx, cy - R);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
}

}  // namespace dk::draw::kinds
