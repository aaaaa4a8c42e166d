/*
 * Draws small one-colour pictograms with cairo. draw_icon sets colour, line width and round ends
 * once, then a switch over the icon builds each mark from strokes and fills placed relative to the
 * centre, with r = 0.36 s as the common reach. Helpers supply arrow heads, chevrons and stars.
 * Everything happens between a save and a restore, so a case may change the line width or the
 * transformation without touching the caller's state. Coordinates have y growing downwards.
 */
#include "assets/draw/icons.h"

#include <algorithm>
#include <cmath>

namespace dk::draw {

namespace {

void arrow_head(cairo_t* cr, double x, double y, double dx, double dy, double s) {
  // A filled head at (x, y) pointing along (dx, dy).
  const double len = std::hypot(dx, dy);
  // Scaled to length 1, so callers may pass any direction, such as (0.3, 1), but not (0, 0), which
  // would divide by zero.
  dx /= len;
  dy /= len;
  // The tip lies s ahead of (x, y) and the base, 1.6 s wide, is centred on it, so a shaft should
  // end at about (x, y).
  cairo_move_to(cr, x + dx * s, y + dy * s);
  cairo_line_to(cr, x - dy * s * 0.8, y + dx * s * 0.8);
  cairo_line_to(cr, x + dy * s * 0.8, y - dx * s * 0.8);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void chevron(cairo_t* cr, double cx, double cy, double s, double dir) {
  // With dir = 1 the ends lie 0.14 s below the centre and the apex 0.16 s above it, which points
  // up; dir = -1 mirrors that.
  cairo_move_to(cr, cx - s * 0.32, cy + dir * s * 0.14);
  cairo_line_to(cr, cx, cy - dir * s * 0.16);
  cairo_line_to(cr, cx + s * 0.32, cy + dir * s * 0.14);
  cairo_stroke(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot) {
  // Outer and inner corners alternate: 5 points give 10 corners, 36 degrees apart, the first an
  // outer one at angle `rot`. The path is left for the caller to fill.
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? ri : ro;
    const double a = rot + i * M_PI / points;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace

void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb c, int variant, int frame) {
  cairo_save(cr);
  set(cr, c);
  // The floor of 1.4 takes over for boxes smaller than about 13, where the stroke would get too
  // thin.
  cairo_set_line_width(cr, std::max(1.4, s * 0.11));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double r = s * 0.36;
  switch (icon) {
    case Icon::None: break;
    case Icon::Power:
      // The ring leaves 0.65 radians, about 37 degrees, open on either side of the top, where the
      // upright stroke goes.
      cairo_arc(cr, cx, cy + s * 0.04, r, -M_PI / 2 + 0.65, 3 * M_PI / 2 - 0.65);
      cairo_stroke(cr);
      cairo_move_to(cr, cx, cy - r - s * 0.06);
      cairo_line_to(cr, cx, cy - s * 0.02);
      cairo_stroke(cr);
      break;
    case Icon::Exit:
      cairo_rectangle(cr, cx - r, cy - r, r * 1.1, r * 2);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - r * 0.3, cy);
      cairo_line_to(cr, cx + r * 0.7, cy);
      cairo_stroke(cr);
      arrow_head(cr, cx + r * 0.75, cy, 1, 0, s * 0.16);
      break;
    case Icon::Play:
      cairo_move_to(cr, cx - r * 0.6, cy - r);
      cairo_line_to(cr, cx + r, cy);
      cairo_line_to(cr, cx - r * 0.6, cy + r);
      cairo_close_path(cr);
      // Filling and then stroking the same triangle rounds its corners through the round line
      // joins.
      cairo_fill_preserve(cr);
      cairo_stroke(cr);
      break;
    case Icon::Stop:
      rounded_rect(cr, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.25);
      cairo_fill(cr);
      break;
    case Icon::Back:
      cairo_move_to(cr, cx + r, cy);
      cairo_line_to(cr, cx - r * 0.5, cy);
      cairo_stroke(cr);
      arrow_head(cr, cx - r * 0.45, cy, -1, 0, s * 0.2);
      break;
    case Icon::Gear: {
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Saved and restored for each tooth, or the rotations would add up.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, r * 0.7, -s * 0.07, r * 0.45, s * 0.14);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      // The ring's stroke covers about 0.40 r to 0.84 r, so it overlaps the roots of the teeth,
      // which start at 0.7 r.
      cairo_set_line_width(cr, s * 0.16);
      cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
      cairo_stroke(cr);
      break;
    }
    case Icon::Globe:
      cairo_set_line_width(cr, std::max(1.2, s * 0.07));
      cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // The squeezed circle is the meridian. The scale is undone before the stroke: the path keeps
      // its oval shape while the line keeps an even width.
      cairo_scale(cr, 0.45, 1);
      cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - r, cy);
      cairo_line_to(cr, cx + r, cy);
      // At half the radius a circle is 0.87 r wide to each side, so 0.85 r ends the parallels just
      // on the rim.
      cairo_move_to(cr, cx - r * 0.85, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.85, cy - r * 0.5);
      cairo_move_to(cr, cx - r * 0.85, cy + r * 0.5);
      cairo_line_to(cr, cx + r * 0.85, cy + r * 0.5);
      cairo_stroke(cr);
      break;
    case Icon::Social:
      for (int i = -1; i <= 1; i += 2) {
        const double px = cx + i * r * 0.45;
        cairo_arc(cr, px, cy - r * 0.35, r * 0.32, 0, 2 * M_PI);
        cairo_fill(cr);
        // From pi to 2 pi is the upper half of a circle, as y grows downwards; closing it gives
        // the flat base of the shoulders.
        cairo_arc(cr, px, cy + r * 0.75, r * 0.55, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      break;
    case Icon::Close:
      cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
      cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
      cairo_move_to(cr, cx + r * 0.7, cy - r * 0.7);
      cairo_line_to(cr, cx - r * 0.7, cy + r * 0.7);
      cairo_stroke(cr);
      break;
    case Icon::Plus:
      cairo_set_line_width(cr, s * 0.14);
      cairo_move_to(cr, cx - r * 0.75, cy);
      cairo_line_to(cr, cx + r * 0.75, cy);
      cairo_move_to(cr, cx, cy - r * 0.75);
      cairo_line_to(cr, cx, cy + r * 0.75);
      cairo_stroke(cr);
      break;
    case Icon::Minus:
      cairo_set_line_width(cr, s * 0.14);
      cairo_move_to(cr, cx - r * 0.75, cy);
      cairo_line_to(cr, cx + r * 0.75, cy);
      cairo_stroke(cr);
      break;
    case Icon::Up:
    case Icon::Down: {
      const double dir = icon == Icon::Up ? 1 : -1;
      // A variant below 1 still draws one chevron.
      const int n = std::max(1, variant);
      const double step = s * 0.2;
      // The offsets are symmetric about the centre: three chevrons sit at -1, 0 and 1 steps, two
      // at -0.5 and 0.5.
      for (int i = 0; i < n; ++i) chevron(cr, cx, cy + dir * (i - (n - 1) / 2.0) * step, s, dir);
      break;
    }
    case Icon::Level:
      cairo_move_to(cr, cx - r, cy);
      cairo_line_to(cr, cx + r, cy);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, s * 0.09, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case Icon::Hand: {
      // An open hand, palm out: four fingers fanned apart and the thumb spread to the side.
      auto finger = [&](double bx, double by, double angle, double len, double width) {
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, angle);
        // The finger turns about its base and reaches half a width below it, so its round end
        // sinks into the palm.
        rounded_rect(cr, -width / 2, -len, width, len + width / 2, width / 2);
        cairo_fill(cr);
        cairo_restore(cr);
      };
      rounded_rect(cr, cx - r * 0.45, cy + r * 0.05, r * 0.95, r * 0.85, r * 0.3);
      cairo_fill(cr);
      const double fw = r * 0.24;
      // Angles are in radians, 0.36 being about 21 degrees; a negative one leans left.
      const double spread[4] = {-0.36, -0.12, 0.12, 0.36}, length[4] = {0.9, 1.08, 1.02, 0.82};
      for (int i = 0; i < 4; ++i)
        finger(cx - r * 0.33 + i * r * 0.23, cy + r * 0.3, spread[i], r * length[i], fw);
      finger(cx - r * 0.42, cy + r * 0.55, -0.85, r * 0.95, fw * 1.1);
      break;
    }
    case Icon::Finger:
      rounded_rect(cr, cx - r * 0.2, cy - r * 1.05, r * 0.4, r * 1.3, r * 0.2);
      cairo_fill(cr);
      rounded_rect(cr, cx - r * 0.6, cy - r * 0.05, r * 1.25, r * 1.0, r * 0.35);
      cairo_fill(cr);
      break;
    case Icon::Repeat:
      cairo_arc(cr, cx, cy, r * 0.8, 0.3, 2 * M_PI - 0.6);
      cairo_stroke(cr);
      // The arc ends at 2 pi - 0.6, the same place as angle -0.6, and the head is set there to
      // close part of the gap.
      arrow_head(cr, cx + r * 0.8 * std::cos(-0.6), cy + r * 0.8 * std::sin(-0.6), 0.3, 1, s * 0.17);
      break;
    case Icon::Share: {
      const double pts[3][2] = {{-0.65, 0}, {0.6, -0.6}, {0.6, 0.6}};
      cairo_set_line_width(cr, std::max(1.2, s * 0.07));
      // The stroke runs from one outer node through the left one to the other, so a single path
      // makes both links.
      cairo_move_to(cr, cx + pts[1][0] * r, cy + pts[1][1] * r);
      cairo_line_to(cr, cx + pts[0][0] * r, cy + pts[0][1] * r);
      cairo_line_to(cr, cx + pts[2][0] * r, cy + pts[2][1] * r);
      cairo_stroke(cr);
      for (const auto& p : pts) {
        cairo_arc(cr, cx + p[0] * r, cy + p[1] * r, r * 0.28, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    }
    case Icon::Signal: {
      // A dot and 0..3 waves, one more each frame.
      const double by = cy + r * 0.6;
      cairo_arc(cr, cx, by, s * 0.08, 0, 2 * M_PI);
      cairo_fill(cr);
      // Frame 5 gives one wave, as the count starts over every four frames.
      const int waves = frame % 4;
      // All three arcs are drawn in each frame; those beyond the count are faint, so the icon
      // keeps its size.
      for (int i = 1; i <= 3; ++i) {
        set(cr, c, i <= waves ? 1.0 : 0.18);
        cairo_arc(cr, cx, by, r * 0.45 * i, -M_PI * 0.8, -M_PI * 0.2);
        cairo_stroke(cr);
      }
      break;
    }
    case Icon::ToggleOff:
    case Icon::ToggleOn: {
      const bool on = icon == Icon::ToggleOn;
      cairo_set_line_width(cr, std::max(1.2, s * 0.07));
      rounded_rect(cr, cx - r, cy - r * 0.5, r * 2, r, r * 0.5);
      if (on) {
        set(cr, c, 0.35);
        // The path is kept so that the outline below follows the same track.
        cairo_fill_preserve(cr);
      }
      set(cr, c);
      cairo_stroke(cr);
      cairo_arc(cr, on ? cx + r * 0.5 : cx - r * 0.5, cy, r * 0.38, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    }
    case Icon::Download:
      cairo_move_to(cr, cx, cy - r);
      cairo_line_to(cr, cx, cy + r * 0.2);
      cairo_stroke(cr);
      arrow_head(cr, cx, cy + r * 0.3, 0, 1, s * 0.2);
      cairo_move_to(cr, cx - r, cy + r * 0.6);
      cairo_line_to(cr, cx - r, cy + r);
      cairo_line_to(cr, cx + r, cy + r);
      cairo_line_to(cr, cx + r, cy + r * 0.6);
      cairo_stroke(cr);
      break;
    case Icon::Info:
      cairo_arc(cr, cx, cy - r * 0.7, s * 0.08, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_move_to(cr, cx, cy - r * 0.2);
      cairo_line_to(cr, cx, cy + r * 0.8);
      cairo_stroke(cr);
      break;
    case Icon::Lock:
      rounded_rect(cr, cx - r * 0.75, cy - r * 0.1, r * 1.5, r * 1.1, r * 0.2);
      cairo_fill(cr);
      cairo_arc(cr, cx, cy - r * 0.15, r * 0.5, M_PI, 2 * M_PI);
      cairo_stroke(cr);
      break;
    case Icon::Check:
      cairo_move_to(cr, cx - r * 0.7, cy);
      cairo_line_to(cr, cx - r * 0.15, cy + r * 0.55);
      cairo_line_to(cr, cx + r * 0.75, cy - r * 0.55);
      cairo_stroke(cr);
      break;
    case Icon::Sharp:
      // Two upright strokes crossed by two rising bars.
      cairo_set_line_width(cr, std::max(1.3, s * 0.08));
      // Uprights and bars are stroked separately because their widths differ.
      for (double dx : {-0.3, 0.3}) {
        cairo_move_to(cr, cx + dx * r, cy - r);
        cairo_line_to(cr, cx + dx * r, cy + r);
      }
      cairo_stroke(cr);
      cairo_set_line_width(cr, std::max(1.8, s * 0.13));
      for (double dy : {-0.32, 0.32}) {
        cairo_move_to(cr, cx - r * 0.75, cy + dy * r + r * 0.15);
        cairo_line_to(cr, cx + r * 0.75, cy + dy * r - r * 0.15);
      }
      cairo_stroke(cr);
      break;
    case Icon::Star:
      // Starting at -pi/2 puts the first point at the top.
      star_path(cr, cx, cy, r, r * 0.45, 5, -M_PI / 2);
      cairo_fill(cr);
      break;
  }
  // Gives the caller back its colour, line width, caps and joins.
  cairo_restore(cr);
}

}  // namespace dk::draw
