// The keys: the note keys and their overlay, the bend keys and the letter keys.
#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

void note_key(Ctx& c) {
  cairo_t* cr = c.cr;
  const bool pressed = c.l.variant == 1;
  const double x = 2, w = c.w - 4, y = 0, h = kKeyVisible;
  drop_shadow_rect(cr, x, y, w, h, 7, pressed ? 0.2 : 0.45);
  // Square top (the key comes out of the rail), rounded bottom.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_arc(cr, x + w - 7, y + h - 7, 7, 0, M_PI / 2);
  cairo_arc(cr, x + 7, y + h - 7, 7, M_PI / 2, M_PI);
  cairo_close_path(cr);
  if (pressed)  // lit amber from below: the frame a key goes down shows through any theme's key skin
    set_linear(cr, 0, 0, 0, h, {{0, rgb(0xe0a546)}, {0.8, rgb(0xcf8a26)}, {1, rgb(0xa86a14)}});
  else
    set_linear(cr, 0, 0, 0, h, {{0, rgb(0xfffdf7)}, {0.82, rgb(0xf1e9d6)}, {0.93, rgb(0xe2d6bb)}, {1, rgb(0xc9b994)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Side bevels.
  set_linear(cr, x, 0, x + w, 0,
             {{0, {1, 1, 1}, pressed ? 0.2 : 0.7}, {0.08, {1, 1, 1}, 0}, {0.9, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.18}});
  cairo_paint(cr);
  if (pressed) {
    // Sunk at the top, and a warm light where the finger is.
    set_linear(cr, 0, 0, 0, 26, {{0, {0, 0, 0}, 0.35}, {1, {0, 0, 0}, 0}});
    cairo_paint(cr);
    set_radial(cr, x + w / 2, h * 0.72, 2, x + w / 2, h * 0.72, w * 0.9,
               {{0, rgb(0xf2a93b), 0.55}, {1, rgb(0xf2a93b), 0}});
    cairo_paint(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  // A hairline edge.
  rounded_rect(cr, x + 0.5, y - 8, w - 1, h + 7.5, 7);
  cairo_set_source_rgba(cr, 0.35, 0.3, 0.22, 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void key_overlay(Ctx& c) {
  cairo_t* cr = c.cr;
  const double x = 4, w = c.w - 8;
  // Gloss along the top of the key.
  rounded_rect(cr, x, 2, w, 34, 5);
  set_linear(cr, 0, 2, 0, 36, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  // The groove the note name rests in (the do-re-mi panel sits at about y 87..107 of the key).
  rounded_rect(cr, x + 3, 85, w - 6, 24, 6);
  set_linear(cr, 0, 85, 0, 109, {{0, rgb(0x6a5530), 0.22}, {1, rgb(0x6a5530), 0.06}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x + 8, 85.5);
  cairo_line_to(cr, x + w - 8, 85.5);
  cairo_set_source_rgba(cr, 0.25, 0.2, 0.1, 0.3);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 8, 109.5);
  cairo_line_to(cr, x + w - 8, 109.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_stroke(cr);
}

void bend_key(Ctx& c) {
  cairo_t* cr = c.cr;
  const double x = 2, y = 2, w = c.w - 4, h = c.h - 5;
  drop_shadow_rect(cr, x, y, w, h, 5, 0.5);
  rounded_rect(cr, x, y, w, h, 5);
  set_linear(cr, 0, y, 0, y + h, {{0, rgb(0x4a505c)}, {0.5, rgb(0x23262d)}, {1, rgb(0x0c0d10)}});
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  rounded_rect(cr, x + 3, y + 2, w - 6, h * 0.42, 4);
  set_linear(cr, 0, y + 2, 0, y + 2 + h * 0.42, {{0, {1, 1, 1}, 0.32}, {1, {1, 1, 1}, 0.02}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
}

void letter_key(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb ivory = rgb(c.l.c1);
  // The outline of a white piano key: do and fa have a black key to their right, mi and si to
  // their left, re, sol and la on both sides. The top part always covers x 12..28 for the label.
  double l = 4, r = 36;
  if (c.l.variant == 0) r = 28;
  if (c.l.variant == 1) l = 12, r = 28;
  if (c.l.variant == 2) l = 12;
  auto outline = [&](double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, l, 4 + dy);
    cairo_line_to(cr, r, 4 + dy);
    cairo_line_to(cr, r, 19 + dy);
    cairo_line_to(cr, 36, 19 + dy);
    cairo_line_to(cr, 36, 36 + dy);
    cairo_line_to(cr, 4, 36 + dy);
    cairo_line_to(cr, 4, 19 + dy);
    cairo_line_to(cr, l, 19 + dy);
    cairo_close_path(cr);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  outline(1.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  outline(0);
  set_linear(cr, 0, 4, 0, 36, {{0, shade(ivory, 0.5)}, {0.75, ivory}, {1, shade(ivory, -0.2)}});
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.3, 0.25, 0.15, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (c.l.c2 != 0) {
    // Pressed: a warm light from below.
    outline(0);
    cairo_save(cr);
    cairo_clip(cr);
    set_radial(cr, 20, 38, 2, 20, 38, 26, {{0, rgb(c.l.c2), 0.7}, {1, rgb(c.l.c2), 0}});
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

}  // namespace dk::draw::kinds
