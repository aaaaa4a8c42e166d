// Buttons and pads: a glossy body with an icon or text on it.
#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

namespace {

void gloss_body(cairo_t* cr, Rgb body, double x, double y, double w, double h, double r, bool round) {
  auto shape = [&](double inset) {
    if (round) cairo_arc(cr, x + w / 2, y + h / 2, std::min(w, h) / 2 - inset, 0, kTau);
    else rounded_rect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(1.0, r - inset));
  };
  // Shadow.
  for (int i = 3; i >= 1; --i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 1.2 + i * 0.5);
    shape(-i * 0.4);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
  }
  // Rim.
  shape(0);
  set_linear(cr, 0, y, 0, y + h, {{0, shade(body, 0.45)}, {1, shade(body, -0.7)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  // Body.
  shape(1.8);
  set_radial(cr, x + w * 0.38, y + h * 0.3, 1, x + w / 2, y + h / 2, std::max(w, h) * 0.7,
             {{0, shade(body, 0.1)}, {0.55, body}, {1, shade(body, -0.5)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  // Gloss along the top edge, above where a mark stands, so the mark keeps its contrast.
  cairo_save(cr);
  shape(2.6);
  cairo_clip(cr);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h * 0.14);
  cairo_scale(cr, w * 0.36, h * 0.12);
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  cairo_restore(cr);
  set_linear(cr, 0, y, 0, y + h * 0.26, {{0, {1, 1, 1}, 0.38}, {1, {1, 1, 1}, 0.02}});
  cairo_fill(cr);
  cairo_restore(cr);
}


// An icon or text (or both: the text in the middle, the icon as a small badge) on a control.
void control_face(Ctx& c, double x, double y, double w, double h, bool round) {
  cairo_t* cr = c.cr;
  const Rgb accent = rgb(c.l.c2);
  const bool has_text = !c.l.text.empty();
  const bool wide = w > h * 1.6;
  const double s = std::min(w, h);
  auto glow_icon = [&](Icon icon, double cx, double cy, double size) {
    // A faint glow of the accent colour behind the pictogram, then the pictogram.
    cairo_save(cr);
    cairo_push_group(cr);
    draw_icon(cr, icon, cx, cy + 0.8, size, {0, 0, 0}, c.l.variant, c.frame);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
    cairo_restore(cr);
    draw_icon(cr, icon, cx, cy, size, accent, c.l.variant, c.frame);
  };
  if (!has_text) {
    if (c.l.icon != Icon::None) {
      glow_icon(c.l.icon, x + w / 2, y + h / 2, s * 0.78);
    } else if (c.d.w == c.d.h && !round) {
      // An empty pad: a drum skin of rings.
      for (double rr : {0.36, 0.22}) {
        cairo_arc(cr, x + w / 2, y + h / 2, s * rr, 0, kTau);
        set(cr, accent, 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
      cairo_arc(cr, x + w / 2, y + h / 2, s * 0.07, 0, kTau);
      set(cr, accent, 0.7);
      cairo_fill(cr);
    }
    return;
  }
  double tx = x + s * 0.12, tw = w - s * 0.24;
  if (wide && c.l.icon != Icon::None) {
    glow_icon(c.l.icon, x + h * 0.55, y + h / 2, h * 0.62);
    tx = x + h * 0.95;
    tw = w - h * 0.95 - h * 0.25;
  } else if (c.l.icon != Icon::None) {
    // Badge at the top right.
    const double br = s * 0.17, bx = x + w - br - 1, by = y + br + 1;
    cairo_arc(cr, bx, by, br, 0, kTau);
    set(cr, shade(rgb(c.l.c1), -0.5));
    cairo_fill_preserve(cr);
    set(cr, accent);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    draw_icon(cr, c.l.icon, bx, by, br * 2.2, accent, c.l.variant, c.frame);
  }
  // The mark's colour is the accent, lightened or darkened as far as the body needs.
  const Rgb ink = legible(accent, rgb(c.l.c1));
  const bool dark_ink = dark_colour(ink);
  TextStyle st = dark_ink ? dark_text(s * 0.5) : light_text(s * 0.5);
  st.fill = ink;
  st.condensed = true;
  st.squeeze = 0.8;
  st.min_size = kMinTextSize;
  if (dark_ink) st.outline_width = 0;
  else st.outline_width = 1.4;
  const int lines = static_cast<int>(split_lines(c.l.text).size());
  if (wide) st.size = std::min(h * 0.42, 17.0);
  else if (lines > 1) st.size = std::max(s * 0.34, kMinTextSize);
  else if (letters(c.l.text) <= 2) st.size = s * 0.5;
  else st.size = std::max(s * 0.36, 14.0);
  draw_text(cr, c.l.text, tx, y + h * 0.12, tw, h * 0.76, st);
}

}  // namespace

void button(Ctx& c) {
  const double s = std::min(c.w, c.h);
  const double x = (c.w - s) / 2 + 1, y = (c.h - s) / 2 + 0.5;
  gloss_body(c.cr, rgb(c.l.c1), x, y, s - 2, s - 3, 0, true);
  control_face(c, x, y, s - 2, s - 3, true);
}

void pad(Ctx& c) {
  const double r = std::min(c.w, c.h) * 0.24;
  gloss_body(c.cr, rgb(c.l.c1), 1, 0.5, c.w - 2, c.h - 3, r, false);
  control_face(c, 1, 0.5, c.w - 2, c.h - 3, false);
}

}  // namespace dk::draw::kinds
