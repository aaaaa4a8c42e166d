// The theme skins: backgrounds, key and number skins, wheels, emblems, shines, glass and knobs.
#include <functional>

#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

void background(Ctx& c) {
  cairo_t* cr = c.cr;
  fill_material(cr, c.l.mat, c.w, c.h, c.g);
  if (c.l.c2 != 0) {
    // A stain of the colour the background is named for: the material keeps its grain and light,
    // and takes the colour's hue and saturation.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
    set(cr, rgb(c.l.c2), 0.9);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  const Rgb light = rgb(c.l.c1);
  // Two stage lights from above.
  for (double fx : {0.3, 0.72}) {
    set_radial(cr, c.w * fx, -c.h * 0.15, 0, c.w * fx, -c.h * 0.15, c.h * 0.95, {{0, light, 0.3}, {1, light, 0}});
    cairo_paint(cr);
  }
  // Vignette.
  set_radial(cr, c.w / 2, c.h * 0.45, c.h * 0.3, c.w / 2, c.h * 0.45, c.w * 0.7,
             {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.55}});
  cairo_paint(cr);
  // A darker top bar and a darker floor under the keys, so the controls stand out.
  set_linear(cr, 0, 0, 0, 52, {{0, {0, 0, 0}, 0.45}, {1, {0, 0, 0}, 0.1}});
  cairo_rectangle(cr, 0, 0, c.w, 52);
  cairo_fill(cr);
  const double floor = c.h - 130;
  set_linear(cr, 0, floor, 0, c.h, {{0, {0, 0, 0}, 0.35}, {1, {0, 0, 0}, 0.7}});
  cairo_rectangle(cr, 0, floor, c.w, c.h - floor);
  cairo_fill(cr);
  cairo_move_to(cr, 0, floor + 0.5);
  cairo_line_to(cr, c.w, floor + 0.5);
  set(cr, light, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

namespace {

// Draws the material into a group and lays it down semi-transparent.
void translucent_material(Ctx& c, double alpha, const std::function<void()>& shape) {
  cairo_t* cr = c.cr;
  cairo_push_group(cr);
  shape();
  cairo_clip(cr);
  fill_material(cr, c.l.mat, c.w, c.h, c.g);
  set_linear(cr, 0, 0, 0, c.h, {{0, {1, 1, 1}, 0.3}, {0.3, {1, 1, 1}, 0}});
  cairo_paint(cr);
  cairo_reset_clip(cr);
  shape();
  set(cr, shade(material_tone(c.l.mat), -0.4), 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void key_skin(Ctx& c) {
  translucent_material(c, 0.55, [&] {
    for (double kx : kKeyX) {
      cairo_new_sub_path(c.cr);
      cairo_move_to(c.cr, kx + 3, 0);
      cairo_line_to(c.cr, kx + kKeyW - 3, 0);
      cairo_arc(c.cr, kx + kKeyW - 10, kKeyVisible - 7, 7, 0, M_PI / 2);
      cairo_arc(c.cr, kx + 10, kKeyVisible - 7, 7, M_PI / 2, M_PI);
      cairo_close_path(c.cr);
    }
  });
}

void number_skin(Ctx& c) {
  // The slots stand 40 apart in two rows of five; each numeral sits on its slot, on a plate of
  // the material dark enough for the numeral to read.
  const Rgb tone = material_tone(c.l.mat);
  const Rgb plate = mix(rgb(0x202329), tone, 0.3);
  translucent_material(c, 0.5, [&] {
    for (int i = 0; i < 10; ++i) rounded_rect(c.cr, (i % 5) * 40 + 2, (i / 5) * 40 + 2, 36, 36, 8);
  });
  for (int i = 0; i < 10; ++i) {
    const double x = (i % 5) * 40, y = (i / 5) * 40;
    rounded_rect(c.cr, x + 7, y + 9, 26, 22, 6);
    set(c.cr, plate, 0.85);
    cairo_fill(c.cr);
    draw_text(c.cr, std::to_string(i + 1), x + 7, y + 9, 26, 22, plate_text(16, legible(shade(tone, 0.55), plate, 6)));
  }
}

void wheel(Ctx& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2 - 2;
  cairo_arc(cr, cx, cy + 1.2, R, 0, kTau);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  cairo_clip(cr);
  fill_material(cr, c.l.mat, c.w, c.h, c.g);
  cairo_restore(cr);
  const Rgb tone = material_tone(c.l.mat);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  set(cr, shade(tone, -0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, R - 3.5, 0, kTau);
  set(cr, shade(tone, -0.45), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kTau / 6 + kTau / 12;
    cairo_move_to(cr, cx + 5 * std::cos(a), cy + 5 * std::sin(a));
    cairo_line_to(cr, cx + (R - 4) * std::cos(a), cy + (R - 4) * std::sin(a));
  }
  set(cr, shade(tone, -0.55), 0.7);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 5, 0, kTau);
  set_radial(cr, cx - 1.5, cy - 1.5, 0, cx, cy, 5, {{0, {1, 1, 1}}, {1, shade(tone, -0.3)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  // The pointer, at angle 0: the wheel turns to point it at the finger.
  cairo_move_to(cr, cx + R + 1, cy);
  cairo_line_to(cr, cx + R - 8, cy - 4.5);
  cairo_line_to(cr, cx + R - 8, cy + 4.5);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void emblem(Ctx& c) {
  cairo_t* cr = c.cr;
  // A dark tile framed in gold, a medallion of the material at its left and the name beside it,
  // kept inside the frame: the tile keeps the name legible on every background.
  const Rgb tile = rgb(0x1b1e24);
  rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 6);
  set(cr, tile);
  cairo_fill_preserve(cr);
  set(cr, rgb(0xe9bd55), 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  const double R = c.h / 2 - 5, cx = 5 + R, cy = c.h / 2;
  cairo_save(cr);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  cairo_clip(cr);
  fill_material(cr, c.l.mat, c.w, c.h, c.g);
  set_linear(cr, 0, cy - R, 0, cy, {{0, {1, 1, 1}, 0.45}, {1, {1, 1, 1}, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  set(cr, rgb(0xe9bd55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const double left = cx + R + 4, inset = 5;  // the frame, then 3 px clear of it
  draw_text(cr, c.l.text, left, inset, c.w - left - inset, c.h - 2 * inset,
            plate_text(14, legible(rgb(0xfff1c8), tile), 0.85));
}

void shine(Ctx& c) {
  cairo_t* cr = c.cr;
  if (c.l.variant == 2) {
    // A streak of light with its bright head on the right.
    const Rgb col = rgb(c.l.c1);
    cairo_move_to(cr, 0, c.h / 2);
    cairo_line_to(cr, c.w - c.h / 2, c.h * 0.2);
    cairo_arc(cr, c.w - c.h / 2, c.h / 2, c.h * 0.3, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 0, c.h / 2);
    set_linear(cr, 0, 0, c.w, 0, {{0, col, 0}, {1, col, 0.9}});
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    set_radial(cr, c.w - c.h / 2, c.h / 2, 0, c.w - c.h / 2, c.h / 2, c.h / 2, {{0, {1, 1, 1}, 1}, {1, col, 0}});
    cairo_paint(cr);
    return;
  }
  // Diagonal streaks of light on glass.
  const double widths[2][2] = {{14, 5}, {8, 8}};
  const double offsets[2][2] = {{4, 24}, {8, 22}};
  for (int i = 0; i < 2; ++i) {
    const double wv = widths[c.l.variant][i], ox = offsets[c.l.variant][i];
    cairo_move_to(cr, ox, c.h);
    cairo_line_to(cr, ox + wv, c.h);
    cairo_line_to(cr, ox + wv + c.h * 0.45, 0);
    cairo_line_to(cr, ox + c.h * 0.45, 0);
    cairo_close_path(cr);
    set_linear(cr, 0, c.h, 0, 0, {{0, {1, 1, 1}, 0.05}, {0.6, {1, 1, 1}, 0.5}, {1, {1, 1, 1}, 0.1}});
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
  }
}

void glass(Ctx& c) {
  cairo_t* cr = c.cr;
  rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 1, 5);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_source_rgba(cr, 0.75, 0.85, 0.8, 0.12);
  cairo_paint(cr);
  // Grime gathered at the edges.
  for (int i = 0; i < 40; ++i) {
    const bool top = i % 2 == 0;
    const double x = uniform(c.g, 0, c.w), y = top ? uniform(c.g, -2, 8) : uniform(c.g, c.h - 8, c.h + 2);
    const double r = uniform(c.g, 3, 10);
    set_radial(cr, x, y, 0, x, y, r, {{0, rgb(0x6b4a2a), uniform(c.g, 0.2, 0.45)}, {1, rgb(0x6b4a2a), 0}});
    cairo_paint(cr);
  }
  // Scratches and one crack.
  cairo_set_line_width(cr, 0.6);
  for (int i = 0; i < 18; ++i) {
    const double x = uniform(c.g, 0, c.w), y = uniform(c.g, 0, c.h), len = uniform(c.g, 6, 30), a = uniform(c.g, -0.5, 0.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
    cairo_set_source_rgba(cr, 1, 1, 1, uniform(c.g, 0.15, 0.4));
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, c.w * 0.78, 0);
  cairo_line_to(cr, c.w * 0.74, c.h * 0.3);
  cairo_line_to(cr, c.w * 0.8, c.h * 0.55);
  cairo_line_to(cr, c.w * 0.76, c.h);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void knob(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2 - 1.5;
  cairo_arc(cr, cx, cy + 1.5, R, 0, kTau);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_fill(cr);
  // Ridged edge.
  for (int i = 0; i < 28; ++i) {
    const double a = i * kTau / 28;
    cairo_move_to(cr, cx + (R - 3) * std::cos(a), cy + (R - 3) * std::sin(a));
    cairo_line_to(cr, cx + R * std::cos(a), cy + R * std::sin(a));
  }
  cairo_arc(cr, cx, cy, R - 1.5, 0, kTau);
  set_linear(cr, 0, cy - R, 0, cy + R, {{0, rgb(0x8a909a)}, {1, rgb(0x22252b)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 28; ++i) {
    const double a = i * kTau / 28;
    cairo_move_to(cr, cx + (R - 3) * std::cos(a), cy + (R - 3) * std::sin(a));
    cairo_line_to(cr, cx + R * std::cos(a), cy + R * std::sin(a));
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double r = R - 5;
  cairo_arc(cr, cx, cy, r, 0, kTau);
  set_radial(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r * 1.1,
             {{0, rgb(0xe8ebf0)}, {0.5, rgb(0x8a909a)}, {1, rgb(0x3a3f48)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  // The pointer at angle 0, lit in the knob's colour.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx + r * 0.2, cy);
  cairo_line_to(cr, cx + r * 0.85, cy);
  set(cr, col, 0.35);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  set(cr, shade(col, 0.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace dk::draw::kinds
