#include "assets/draw/kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "assets/draw/icons.h"
#include "keyboard/touch_keys.h"

namespace dk::draw {

namespace {

constexpr double kTau = 2 * M_PI;

// Left edges of the twelve note keys, where the key skins lay their material, from the key
// controller's table.
constexpr std::array<double, 12> kKeyX = [] {
  std::array<double, 12> x{};
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = keyboard::kNoteKeys[i].x;
  return x;
}();
constexpr double kKeyW = keyboard::kNoteW;
constexpr double kKeyVisible = 125;  // the part of a key above the screen's bottom edge, less a margin

const Rgb kInkRgb = rgb(0x1d1a16);
// The smallest type on any picture: 12 px, a cap height of about 8.7 px.
constexpr double kMinTextSize = 12;
const Rgb kIvoryRgb = rgb(0xf4eedd);

struct Ctx {
  cairo_t* cr;
  const SpriteDef& d;
  const Look& l;
  double w, h;
  int frame;
  std::mt19937 g;
};

// A soft shadow under a shape: the path is filled dark and offset down.
void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  for (int i = 3; i >= 1; --i) {
    rounded_rect(cr, x - i * 0.5, y + 1 + i * 0.6, w + i, h + i * 0.4, r + i);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / 3);
    cairo_fill(cr);
  }
}

// Light text with a dark edge: readable on any picture.
TextStyle light_text(double size) {
  TextStyle st;
  st.size = size;
  st.condensed = true;
  st.fill = {1, 1, 1};
  st.outline_width = std::max(1.6, size * 0.22);
  st.outline_alpha = 0.85;
  return st;
}

TextStyle dark_text(double size) {
  TextStyle st;
  st.size = size;
  st.condensed = true;
  st.fill = kInkRgb;
  st.outline = {1, 0.98, 0.92};
  st.outline_width = std::max(1.6, size * 0.2);
  st.outline_alpha = 0.7;
  return st;
}

// Text lit from behind, as on a display.
TextStyle lit_text(Rgb c, double size) {
  TextStyle st;
  st.size = size;
  st.fill = shade(c, 0.6);
  st.glow = c;
  st.glow_width = std::max(3.0, size * 0.3);
  st.glow_alpha = 0.12;
  st.squeeze = 0.85;
  return st;
}

// The number of characters of a UTF-8 text ("−1" is two, like "+1").
std::size_t letters(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
  }));
}

bool dark_colour(Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 0.5; }

// ---- keys ----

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

// ---- buttons and pads ----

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

// ---- lights ----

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
    TextStyle st;
    st.size = 12;
    st.min_size = kMinTextSize;
    st.condensed = true;
    st.squeeze = 0.8;
    st.fill = legible(shade(col, 0.4), disc);
    draw_text(cr, c.l.text, 3, 3, c.w - 6, c.h - 6, st);
  }
}

constexpr double kLedBezel = 5;  // a light's bezel, at 16 px across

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

// ---- displays and plates ----

void screen(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  const double r = std::min(7.0, c.h * 0.2);
  drop_shadow_rect(cr, 1, 1, c.w - 2, c.h - 3, r, 0.4);
  rounded_rect(cr, 0.5, 0.5, c.w - 1, c.h - 2, r);
  set_linear(cr, 0, 0, 0, c.h, {{0, rgb(0x5a606c)}, {0.5, rgb(0x2a2e36)}, {1, rgb(0x121418)}});
  cairo_fill_preserve(cr);
  cairo_new_path(cr);
  const double in = c.h >= 30 ? 3 : 2.5;
  const double gx = in, gy = in, gw = c.w - 2 * in, gh = c.h - 2 * in - 1;
  rounded_rect(cr, gx, gy, gw, gh, std::max(1.5, r - 2));
  set_linear(cr, 0, gy, 0, gy + gh, {{0, mix(rgb(0x06101a), col, 0.1)}, {1, mix(rgb(0x020508), col, 0.04)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Backlight in the middle, and scan lines.
  set_radial(cr, c.w / 2, c.h / 2, 0, c.w / 2, c.h / 2, std::max(c.w, c.h) * 0.6, {{0, col, 0.2}, {1, col, 0.02}});
  cairo_paint(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  for (double y = gy + 1; y < gy + gh; y += 2) {
    cairo_move_to(cr, gx, y + 0.3);
    cairo_line_to(cr, gx + gw, y + 0.3);
  }
  cairo_stroke(cr);
  if (c.l.text.empty()) {
    // An empty screen: a faint line where the text would be.
    cairo_move_to(cr, gx + gw * 0.3, gy + gh / 2);
    cairo_line_to(cr, gx + gw * 0.7, gy + gh / 2);
    set(cr, col, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else if (c.l.sub.empty()) {
    TextStyle st = lit_text(col, std::min(gh * 0.62, 24.0));
    st.min_size = kMinTextSize;
    const auto lines = split_lines(c.l.text);
    if (lines.size() > 1) st.size = std::min(st.size, gh / (1.15 * static_cast<double>(lines.size())));
    draw_text(cr, c.l.text, gx + 2, gy + 2, gw - 4, gh - 4, st);
  } else {
    TextStyle sub = lit_text(col, std::max(std::min(gh * 0.3, 13.0), kMinTextSize));
    sub.bold = false;
    sub.condensed = true;
    sub.glow_width = 2;
    sub.min_size = kMinTextSize;
    sub.fill = shade(col, 0.3);
    TextStyle main = lit_text(col, std::min(gh * 0.5, 20.0));
    main.min_size = kMinTextSize;
    const double split = gh * 0.55;
    draw_text(cr, c.l.text, gx + 1, gy + 1, gw - 2, split, main);
    draw_text(cr, c.l.sub, gx + 1, gy + split, gw - 2, gh - split, sub);
  }
  // Glass reflection.
  set_linear(cr, 0, gy, 0, gy + gh * 0.5, {{0, {1, 1, 1}, 0.1}, {1, {1, 1, 1}, 0.0}});
  cairo_rectangle(cr, gx, gy, gw, gh * 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

void plate(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb text = rgb(c.l.c1);
  const double r = std::min(10.0, c.h * 0.3);
  drop_shadow_rect(cr, 2, 1, c.w - 4, c.h - 3, r, 0.45);
  rounded_rect(cr, 2, 0.5, c.w - 4, c.h - 2.5, r);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fill_material(cr, c.l.mat, c.w, c.h, c.g);
  set_linear(cr, 0, 0, 0, c.h * 0.5, {{0, {1, 1, 1}, 0.25}, {1, {1, 1, 1}, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  const Rgb rim = c.l.mat == Material::Stage ? rgb(0xe9bd55) : shade(material_tone(c.l.mat), -0.45);
  set(cr, rim, c.l.mat == Material::Stage ? 0.75 : 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  rounded_rect(cr, 2.6, 2, c.w - 5.2, c.h - 5.5, std::max(1.0, r - 1.5));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  TextStyle st;
  st.fill = text;
  st.condensed = c.w < 60;
  st.squeeze = 0.85;
  if (dark_colour(text)) {
    st.outline = {1, 1, 1};
    st.outline_width = 1.6;
    st.outline_alpha = 0.35;
  } else {
    st.outline_width = 2.2;
    st.outline_alpha = 0.7;
    st.glow = text;
    st.glow_width = 5;
    st.glow_alpha = 0.12;
  }
  const double pad = std::min(8.0, c.h * 0.22);
  if (c.l.sub.empty()) {
    st.size = std::min(c.h * 0.5, 30.0);
    draw_text(cr, c.l.text, pad, pad * 0.6, c.w - 2 * pad, c.h - pad * 1.4 - 2, st);
  } else {
    st.size = std::min(c.h * 0.34, 26.0);
    draw_text(cr, c.l.text, pad, c.h * 0.08, c.w - 2 * pad, c.h * 0.42, st);
    TextStyle sub = st;
    sub.bold = false;
    sub.size = std::min(c.h * 0.28, 17.0);
    sub.glow_width = 0;
    sub.fill = dark_colour(text) ? shade(text, 0.15) : rgb(0xf4eedd);
    draw_text(cr, c.l.sub, pad, c.h * 0.5, c.w - 2 * pad, c.h * 0.38, sub);
  }
}

void label(Ctx& c) {
  TextStyle st;
  switch (c.l.variant) {
    case 1: st = dark_text(14); break;
    case 2:
      st.size = c.h * 0.9;
      st.bold = false;
      st.fill = shade(rgb(c.l.c1), 0.35);
      st.glow = rgb(c.l.c1);
      st.glow_width = c.h * 0.3;
      st.glow_alpha = 0.3;
      break;
    case 3:
      st.size = c.h * 0.62;
      st.fill = rgb(c.l.c1);
      st.outline_width = 3;
      st.outline_alpha = 0.65;
      st.glow = rgb(c.l.c1);
      st.glow_width = 9;
      st.glow_alpha = 0.12;
      break;
    default: st = light_text(14); break;
  }
  // A label on a control's face keeps 3 px inside the face, whose rim is about 2 px.
  const double pad = c.l.variant >= 2 ? 2 : 5;
  // Labels keep a readable size and rather narrow their letters a little than shrink.
  st.min_size = kMinTextSize;
  st.squeeze = 0.8;
  if (c.l.variant <= 1) {
    st.size = 13;
    st.outline_width = 1.4;
  }
  draw_text(c.cr, c.l.text, pad, pad, c.w - 2 * pad, c.h - 2 * pad, st);
}

void line(Ctx& c) {
  cairo_t* cr = c.cr;
  const bool horizontal = c.w >= c.h;
  const double len = horizontal ? c.w : c.h, th = horizontal ? c.h : c.w;
  cairo_save(cr);
  if (!horizontal) {
    cairo_translate(cr, c.w, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  set_linear(cr, 0, 0, 0, th, {{0, {0, 0, 0}, 0.35}, {0.5, rgb(c.l.c1), 0.35}, {1, {1, 1, 1}, 0.15}});
  cairo_rectangle(cr, 0, 0, len, th);
  cairo_fill(cr);
  cairo_restore(cr);
}

void note_names(Ctx& c) {
  static const char* const kNames[12] = {"do", "re", "mi", "fa", "sol", "la", "si", "do", "re", "mi", "fa", "sol"};
  for (int i = 0; i < 12; ++i) {
    const double cx = kKeyX[static_cast<std::size_t>(i)] + kKeyW / 2;
    rounded_rect(c.cr, cx - 19, 2, 38, c.h - 4, (c.h - 4) / 2);
    cairo_set_source_rgba(c.cr, 0.08, 0.07, 0.06, 0.6);
    cairo_fill(c.cr);
    TextStyle st;
    st.size = 12;
    st.fill = rgb(c.l.c1);
    draw_text(c.cr, kNames[i], cx - 17, 3, 34, c.h - 6, st);
  }
}

// How dark an overlay makes the screen around its panel: dark enough that the controls under it
// are plainly out of play.
constexpr double kDimAlpha = 0.62;

void panel(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb accent = rgb(c.l.c1);
  double W = c.w, H = c.h;
  cairo_save(cr);
  if (c.l.panel_w > 0) {
    // An overlay of the whole screen: dimmed around the panel, which stands at the origin.
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.04, kDimAlpha);
    cairo_paint(cr);
    cairo_translate(cr, c.d.ox, c.d.oy);
    W = c.l.panel_w;
    H = c.l.panel_h;
  }
  // A box laid over a block of controls has tight corners, so that it covers the controls in its
  // corners wholly.
  const double r = (c.l.variant & 2) ? 5 : std::min(16.0, std::min(W, H) * 0.1);
  if (c.l.panel_w == 0) drop_shadow_rect(cr, 2, 2, W - 4, H - 5, r, 0.5);
  rounded_rect(cr, 1.5, 1, W - 3, H - 3.5, r);
  // Opaque: nothing of what the panel covers shows through it.
  set_linear(cr, 0, 0, 0, H, {{0, rgb(0x2c313c)}, {1, rgb(0x111318)}});
  cairo_fill_preserve(cr);
  set(cr, accent, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  rounded_rect(cr, 5, 4.5, W - 10, H - 10.5, std::max(2.0, r - 3));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double room = H - c.l.reserve;  // the part that carries the words
  const double title_h = std::min(room * (c.l.sub.empty() ? 0.16 : 0.2), 56.0);
  if (!c.l.text.empty() || !c.l.sub.empty()) {
    TextStyle st = lit_text(accent, std::max(title_h * 0.62, kMinTextSize));
    st.min_size = kMinTextSize;
    st.fill = legible(shade(accent, 0.25), rgb(0x2c313c));
    st.glow_alpha = 0.1;
    draw_text(cr, c.l.text, 12, 8, W - 24, title_h, st);
  }
  if (!c.l.sub.empty()) {
    const double ly = 8 + title_h + 4;
    cairo_move_to(cr, W * 0.1, ly);
    cairo_line_to(cr, W * 0.9, ly);
    set(cr, accent, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const auto lines = split_lines(c.l.sub);
    TextStyle body;
    body.bold = false;
    body.fill = kIvoryRgb;
    body.size = std::clamp((room - ly - 16) / (static_cast<double>(lines.size()) * 1.4), kMinTextSize, 18.0);
    body.min_size = kMinTextSize;
    body.line_gap = 1.4;
    const bool left = (c.l.variant & 1) != 0;
    body.align = left ? -1 : 0;
    const double margin = left ? W * 0.07 : 16;
    draw_text(cr, c.l.sub, margin, ly + 6, W - 2 * margin, room - ly - (c.l.reserve ? 8 : 18), body);
  }
  cairo_restore(cr);
}

void callout(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb accent = rgb(c.l.c1);
  const double a = 12;  // room for the arrow on its side
  // The frame keeps 2 px inside the picture, so a hint at the screen's edge shows all its frame.
  double x = 2, y = 1, w = c.w - 4, h = c.h - 3;
  switch (c.l.variant) {
    case kPointUp: y += a; h -= a; break;
    case kPointDown: h -= a; break;
    case kPointLeft: x += a; w -= a; break;
    case kPointRight: w -= a; break;
    default: break;
  }
  const double r = std::min(10.0, h * 0.3);
  drop_shadow_rect(cr, x, y, w, h, r, 0.45);
  rounded_rect(cr, x, y, w, h, r);
  const Rgb top = rgb(0x30353f), bottom = rgb(0x15171c);
  set_linear(cr, 0, y, 0, y + h, {{0, top, 0.97}, {1, bottom, 0.97}});
  cairo_fill_preserve(cr);
  set(cr, accent, 0.95);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The arrow: a gold head from the panel's edge to its point, `at` along the side it leaves.
  if (c.l.variant != kPointNone) {
    const double t = std::clamp(c.l.at, 0.0, 1.0);
    const bool across = c.l.variant == kPointUp || c.l.variant == kPointDown;
    double px = 0, py = 0, bx = 0, by = 0;
    if (across) {
      px = std::clamp(t * c.w, 1.0, c.w - 1);
      py = c.l.variant == kPointUp ? 1 : c.h - 1;
      bx = std::clamp(px, x + r + 6, x + w - r - 6);
      by = c.l.variant == kPointUp ? y + 1 : y + h - 1;
    } else {
      py = std::clamp(t * c.h, 1.0, c.h - 1);
      px = c.l.variant == kPointLeft ? 1 : c.w - 1;
      by = std::clamp(py, y + r + 6, y + h - r - 6);
      bx = c.l.variant == kPointLeft ? x + 1 : x + w - 1;
    }
    const double half = 6;
    cairo_move_to(cr, px, py);
    if (across) {
      cairo_line_to(cr, bx + half, by);
      cairo_line_to(cr, bx - half, by);
    } else {
      cairo_line_to(cr, bx, by + half);
      cairo_line_to(cr, bx, by - half);
    }
    cairo_close_path(cr);
    set(cr, accent);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  TextStyle st;
  st.size = std::min(15.0, h * 0.42);
  st.min_size = 12;
  st.fill = legible(kIvoryRgb, top);
  st.condensed = true;
  st.squeeze = 0.85;
  st.line_gap = 1.15;
  draw_text(cr, c.l.text, x + 5, y + 4, w - 10, h - 8, st);
}

// ---- theme skins ----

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
    TextStyle st;
    st.size = 16;
    st.min_size = kMinTextSize;
    st.condensed = true;
    st.fill = legible(shade(tone, 0.55), plate, 6);
    draw_text(c.cr, std::to_string(i + 1), x + 7, y + 9, 26, 22, st);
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
  TextStyle st;
  st.size = 14;
  st.min_size = kMinTextSize;
  st.condensed = true;
  st.squeeze = 0.85;
  st.fill = legible(rgb(0xfff1c8), tile);
  const double left = cx + R + 4, inset = 5;  // the frame, then 3 px clear of it
  draw_text(cr, c.l.text, left, inset, c.w - left - inset, c.h - 2 * inset, st);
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

// ---- pictures ----

void bird_shape(cairo_t* cr, double cx, double cy, double s, Rgb body, Rgb beak) {
  // Body.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -0.9, 0.1);
  cairo_curve_to(cr, -0.5, -0.45, 0.35, -0.45, 0.6, -0.1);
  cairo_curve_to(cr, 0.7, 0.25, 0.2, 0.5, -0.3, 0.4);
  cairo_line_to(cr, -1.0, 0.55);
  cairo_close_path(cr);
  set_linear(cr, 0, -0.5, 0, 0.5, {{0, shade(body, 0.35)}, {1, shade(body, -0.4)}});
  cairo_fill(cr);
  // Wing.
  cairo_move_to(cr, -0.45, -0.05);
  cairo_curve_to(cr, -0.3, -0.85, 0.25, -0.95, 0.35, -0.9);
  cairo_curve_to(cr, 0.2, -0.45, 0.05, -0.15, -0.1, 0.05);
  cairo_close_path(cr);
  set(cr, shade(body, -0.2));
  cairo_fill(cr);
  // Beak and eye.
  cairo_move_to(cr, 0.6, -0.2);
  cairo_line_to(cr, 0.92, -0.05);
  cairo_line_to(cr, 0.6, 0.05);
  cairo_close_path(cr);
  set(cr, beak);
  cairo_fill(cr);
  cairo_arc(cr, 0.42, -0.15, 0.06, 0, kTau);
  set(cr, {0.05, 0.05, 0.05});
  cairo_fill(cr);
  cairo_restore(cr);
}

void bird(Ctx& c) { bird_shape(c.cr, c.w / 2, c.h / 2 + 4, std::min(c.w, c.h * 1.3) * 0.46, rgb(c.l.c1), rgb(c.l.c2)); }

void birds(Ctx& c) {
  cairo_t* cr = c.cr;
  set_linear(cr, 0, 0, 0, c.h, {{0, rgb(0x141c3a)}, {0.6, rgb(c.l.c1)}, {1, rgb(0x6a3a2a)}});
  cairo_paint(cr);
  set_radial(cr, c.w * 0.7, c.h * 0.78, 0, c.w * 0.7, c.h * 0.78, c.h * 0.6,
             {{0, rgb(c.l.c2), 0.7}, {1, rgb(c.l.c2), 0}});
  cairo_paint(cr);
  // Hills.
  cairo_move_to(cr, 0, c.h);
  for (double x = 0; x <= c.w; x += 20) cairo_line_to(cr, x, c.h * 0.82 + 18 * std::sin(x * 0.012) + 8 * std::sin(x * 0.031));
  cairo_line_to(cr, c.w, c.h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.09, 0.85);
  cairo_fill(cr);
  // Far birds.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 16; ++i) {
    const double x = uniform(c.g, 40, c.w - 40), y = uniform(c.g, 30, c.h * 0.6), s = uniform(c.g, 5, 13);
    cairo_move_to(cr, x - s, y - s * 0.3);
    cairo_curve_to(cr, x - s * 0.5, y - s * 0.7, x - s * 0.2, y - s * 0.4, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.5, y - s * 0.7, x + s, y - s * 0.3);
    cairo_set_source_rgba(cr, 0.04, 0.04, 0.08, 0.75);
    cairo_set_line_width(cr, std::max(1.2, s * 0.18));
    cairo_stroke(cr);
  }
}

void ornament(Ctx& c) {
  cairo_t* cr = c.cr;
  const Rgb col = rgb(c.l.c1);
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2 - 1.5;
  // Eight-pointed star: two squares turned by 45 degrees.
  auto star = [&](double r) {
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, k * M_PI / 4);
      cairo_rectangle(cr, -r * 0.71, -r * 0.71, r * 1.42, r * 1.42);
      cairo_restore(cr);
    }
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  star(R);
  set_linear(cr, 0, cy - R, 0, cy + R, {{0, shade(col, 0.45)}, {1, shade(col, -0.45)}});
  cairo_fill_preserve(cr);
  set(cr, shade(col, -0.65));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  star(R * 0.55);
  set(cr, shade(col, -0.35));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, R * 0.25, 0, kTau);
  set(cr, shade(col, 0.6));
  cairo_fill(cr);
}

void disc(Ctx& c) {
  cairo_t* cr = c.cr;
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2 - 1;
  cairo_arc(cr, cx, cy, R, 0, kTau);
  cairo_arc_negative(cr, cx, cy, R * 0.18, kTau, 0);
  set_radial(cr, cx, cy, 0, cx, cy, R, {{0, rgb(0xf0f2f6)}, {1, rgb(0xaab0ba)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Rainbow sheen, turned by the frame.
  const double turn = c.frame * M_PI / 8;
  const std::uint32_t hues[6] = {0xff5a5a, 0xffd25a, 0x5aff8a, 0x5ad2ff, 0x8a5aff, 0xff5ad2};
  for (int i = 0; i < 6; ++i) {
    const double a0 = turn + i * kTau / 6;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, R, a0, a0 + kTau / 12);
    cairo_close_path(cr);
    set(cr, rgb(hues[i]), 0.4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, R * 0.34, 0, kTau);
  cairo_set_source_rgba(cr, 0.6, 0.64, 0.7, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, R, 0, kTau);
  cairo_set_source_rgba(cr, 0.2, 0.22, 0.26, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void equalizer(Ctx& c) {
  cairo_t* cr = c.cr;
  static const double kLevels[8][5] = {
      {0.3, 0.6, 0.9, 0.5, 0.2}, {0.5, 0.8, 0.6, 0.7, 0.4}, {0.8, 0.5, 0.4, 0.9, 0.6}, {0.6, 0.3, 0.7, 0.6, 0.9},
      {0.4, 0.7, 0.9, 0.3, 0.7}, {0.2, 0.9, 0.6, 0.5, 0.5}, {0.5, 0.6, 0.3, 0.8, 0.3}, {0.7, 0.4, 0.5, 0.6, 0.2},
  };
  rounded_rect(cr, 1, 1, c.w - 2, c.h - 3, 6);
  set_linear(cr, 0, 0, 0, c.h, {{0, rgb(0x0c1a14)}, {1, rgb(0x040806)}});
  cairo_fill_preserve(cr);
  set(cr, rgb(0x5a606c));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double bw = (c.w - 12) / 5, base = c.h - 7, top = 6;
  const auto& lv = kLevels[c.frame % 8];
  for (int i = 0; i < 5; ++i) {
    const double x = 6 + i * bw + 1, hgt = (base - top) * lv[i];
    cairo_rectangle(cr, x, base - hgt, bw - 2, hgt);
    set_linear(cr, 0, base, 0, top, {{0, rgb(c.l.c1)}, {0.7, rgb(c.l.c2)}, {1, rgb(0xe4473f)}});
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
  }
}

void controls(Ctx& c) {
  cairo_t* cr = c.cr;
  Look l = c.l;
  l.text = "Kontroller";
  l.sub.clear();
  const SpriteDef d{c.d.name, c.d.w, c.d.h, 1, 0, 0, l};
  Ctx panel_ctx{cr, d, d.look, c.w, c.h, 0, c.g};
  panel(panel_ctx);
  // A small map of the keyboard screen, at 0.3 of its size.
  const double mx = 16, my = 44, k = 0.3;
  rounded_rect(cr, mx, my, 800 * k, 480 * k, 6);
  cairo_set_source_rgba(cr, 0.05, 0.06, 0.08, 0.9);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  struct Block {
    double x, y, w, h;
    std::uint32_t colour;
  };
  const Block blocks[] = {
      {176, 56, 220, 186, 0xf2a93b}, {400, 58, 264, 172, 0x3fd37f}, {180, 252, 560, 40, 0x48d2ee},
      {668, 54, 128, 194, 0x9b5de5}, {120, 85, 50, 157, 0xe4473f},
  };
  for (const Block& b : blocks) {
    rounded_rect(cr, mx + b.x * k, my + b.y * k, b.w * k, b.h * k, 2);
    set(cr, rgb(b.colour), 0.45);
    cairo_fill_preserve(cr);
    set(cr, rgb(b.colour), 0.9);
    cairo_stroke(cr);
  }
  for (double kx : kKeyX) {
    rounded_rect(cr, mx + (kx + 1) * k, my + keyboard::kNoteTop * k, (kKeyW - 2) * k, 124 * k, 1.5);
    set(cr, kIvoryRgb);
    cairo_fill(cr);
  }
  // The legend.
  const struct {
    std::uint32_t colour;
    const char* text;
  } legend[] = {
      {0xf4eedd, "Notalar: alttaki tuşlar"}, {0xe4473f, "Bükme: küçük tuşlar"}, {0xf2a93b, "Çalgılar, ses bankaları"},
      {0x3fd37f, "Ritimler"},                {0x48d2ee, "Tempo"},               {0x9b5de5, "Ekranlar, ayarlar"},
  };
  double ly = my + 4;
  for (const auto& e : legend) {
    cairo_arc(cr, mx + 800 * k + 22, ly + 9, 5, 0, kTau);
    set(cr, rgb(e.colour));
    cairo_fill(cr);
    TextStyle st;
    st.size = 13;
    st.bold = false;
    st.align = -1;
    st.fill = kIvoryRgb;
    draw_text(cr, e.text, mx + 800 * k + 32, ly, c.w - (mx + 800 * k + 40), 18, st);
    ly += 24;
  }
}

// The bend keys stand 25 apart, each 32 high, each drawn over the one below it; these are the
// middles of their visible faces, from the top key down, in the picture's own pixels.
constexpr std::array<double, 6> kBendMarkY = {16, 44.5, 69.5, 94.5, 119.5, 144.5};

void bend_marks(Ctx& c) {
  const auto lines = split_lines(c.l.text);
  TextStyle st = light_text(13);
  st.min_size = kMinTextSize;
  st.outline_width = 1.4;
  st.fill = legible(Rgb{1, 1, 1}, rgb(0x2a2e36));
  for (std::size_t i = 0; i < lines.size() && i < kBendMarkY.size(); ++i)
    draw_text(c.cr, lines[i], 3, kBendMarkY[i] - 10, c.w - 6, 20, st);
}

// ---- frames ----

// Makes the frames of an animated picture differ.
void chosen(Ctx& c) {
  cairo_t* cr = c.cr;
  const double r = std::min(c.w, c.h) * 0.27, cx = c.w - r - 0.5, cy = r + 0.5;
  cairo_arc(cr, cx, cy, r, 0, kTau);
  set(cr, rgb(0x121418));
  cairo_fill_preserve(cr);
  set(cr, {1, 1, 1});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  draw_icon(cr, Icon::Check, cx, cy, r * 1.5, {1, 1, 1}, 0, c.frame);
}

void animate(Ctx& c) {
  if (c.d.frames <= 1 || c.l.anim == Anim::None) return;
  cairo_t* cr = c.cr;
  const double t = static_cast<double>(c.frame) / c.d.frames;
  const Rgb col = rgb(c.l.c2 != 0 ? c.l.c2 : c.l.c1 != 0 ? c.l.c1 : 0xffffff);
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2;
  switch (c.l.anim) {
    case Anim::None: break;
    case Anim::Pulse: {
      // The glow swells and fades while its centre circles a little, so no two frames match.
      const double a = 0.15 + 0.55 * (0.5 - 0.5 * std::cos(kTau * t));
      const double ox = cx + R * 0.15 * std::cos(kTau * t), oy = cy + R * 0.15 * std::sin(kTau * t);
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      set_radial(cr, ox, oy, 0, ox, oy, R, {{0, col, a}, {1, col, 0}});
      cairo_paint(cr);
      break;
    }
    case Anim::Spin: {
      const double a = kTau * t - M_PI / 2;
      const double dx = cx + R * 0.62 * std::cos(a), dy = cy + R * 0.62 * std::sin(a);
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      set_radial(cr, dx, dy, 0, dx, dy, R * 0.3, {{0, {1, 1, 1}, 0.95}, {0.4, col, 0.7}, {1, col, 0}});
      cairo_paint(cr);
      break;
    }
    case Anim::Sweep: {
      const double x = -c.w * 0.3 + t * c.w * 1.6;
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      set_linear(cr, x - c.h, 0, x + c.h, c.h * 0.5, {{0, {1, 1, 1}, 0}, {0.5, {1, 1, 1}, 0.75}, {1, {1, 1, 1}, 0}});
      cairo_paint(cr);
      break;
    }
    case Anim::Ripple: {
      const double rr = R * (0.3 + 0.6 * (c.frame + 1.0) / c.d.frames);
      cairo_arc(cr, cx, cy, rr, 0, kTau);
      set(cr, col, 0.85 - 0.5 * t);
      cairo_set_line_width(cr, std::max(1.5, R * 0.12));
      cairo_stroke(cr);
      break;
    }
    case Anim::Blink: {
      const double a = 0.7 * ((c.frame * 3) % c.d.frames) / c.d.frames;
      cairo_save(cr);
      if (c.l.kind == Kind::Led) {
        // A light blinks inside its bezel, which stays as it is.
        const double R = std::min(c.w, c.h) / 2;
        cairo_arc(cr, c.w / 2, c.h / 2, R - kLedBezel * std::min(1.0, R / 8), 0, kTau);
        cairo_clip(cr);
      }
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      cairo_set_source_rgba(cr, 0, 0, 0, a);
      cairo_paint(cr);
      cairo_restore(cr);
      break;
    }
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void draw_frame(cairo_t* cr, const SpriteDef& d, int frame) {
  Ctx c{cr, d, d.look, static_cast<double>(d.w), static_cast<double>(d.h), frame, rng_for(d.name)};
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, d.w, d.h);
  cairo_clip(cr);
  cairo_push_group(cr);
  switch (d.look.kind) {
    case Kind::Empty: break;
    case Kind::NoteKey: note_key(c); break;
    case Kind::KeyOverlay: key_overlay(c); break;
    case Kind::BendKey: bend_key(c); break;
    case Kind::LetterKey: letter_key(c); break;
    case Kind::Button: button(c); break;
    case Kind::Pad: pad(c); break;
    case Kind::Glow: glow(c); break;
    case Kind::Screen: screen(c); break;
    case Kind::Plate: plate(c); break;
    case Kind::Label: label(c); break;
    case Kind::Background: background(c); break;
    case Kind::KeySkin: key_skin(c); break;
    case Kind::NumberSkin: number_skin(c); break;
    case Kind::Wheel: wheel(c); break;
    case Kind::Emblem: emblem(c); break;
    case Kind::Callout: callout(c); break;
    case Kind::Knob: knob(c); break;
    case Kind::Sparkle: sparkle(c); break;
    case Kind::Line: line(c); break;
    case Kind::NoteNames: note_names(c); break;
    case Kind::Panel: panel(c); break;
    case Kind::Chosen: chosen(c); break;
    case Kind::Led: led(c); break;
    case Kind::Shine: shine(c); break;
    case Kind::Glass: glass(c); break;
    case Kind::Bird: bird(c); break;
    case Kind::Birds: birds(c); break;
    case Kind::Ornament: ornament(c); break;
    case Kind::Disc: disc(c); break;
    case Kind::Equalizer: equalizer(c); break;
    case Kind::Controls: controls(c); break;
    case Kind::BendMarks: bend_marks(c); break;
  }
  animate(c);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, d.look.alpha);
  cairo_restore(cr);
}

}  // namespace dk::draw
