// Displays and plates: screens, plates, labels, lines, the note names, panels and callouts.
#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

// Paints from back to front: shadow, metal rim, glass, backlight, scan lines, text, reflection.
// The glass lies `in` px inside the picture and gives up one more pixel of height, so a 40 px high
// screen has gh = 40 - 6 - 1 = 33.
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
  // The glass outline kept by the fill becomes the clip, so everything up to the matching restore
  // stays inside the glass, the full-surface paint of the backlight included.
  cairo_save(cr);
  cairo_clip(cr);
  // Backlight in the middle, and scan lines.
  set_radial(cr, c.w / 2, c.h / 2, 0, c.w / 2, c.h / 2, std::max(c.w, c.h) * 0.6, {{0, col, 0.2}, {1, col, 0.02}});
  cairo_paint(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  // The lines gather in one path, 2 px apart, and a single stroke draws them all.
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
    // Several lines share the glass height at 1.15 times the letter size each: with gh = 33 and
    // three lines, 33 / 3.45 gives about 9.6 in place of the 20.5 for one line.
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
    // The main text gets the upper 55% of the glass and the sub text the rest, so the two boxes
    // meet without overlapping.
    const double split = gh * 0.55;
    draw_text(cr, c.l.text, gx + 1, gy + 1, gw - 2, split, main);
    draw_text(cr, c.l.sub, gx + 1, gy + split, gw - 2, gh - split, sub);
  }
  // Glass reflection.
  set_linear(cr, 0, gy, 0, gy + gh * 0.5, {{0, {1, 1, 1}, 0.1}, {1, {1, 1, 1}, 0.0}});
  // Painted after the text, so the sheen lies over the letters too, as glass in front of them
  // would.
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
  // The outline has to outlive the clip, because the rim stroke after the restore uses it again.
  // Cairo's save and restore do not cover the path, so a step in between that starts a new path
  // would change what the rim follows. Stroking outside the clip keeps the outer half of the rim's
  // width.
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
  // Dark letters get a thin, faint white edge and no glow set here; light ones keep the style's
  // own outline colour, wider and stronger, with a faint glow in their own colour.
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
    // Copied after the outline was chosen above, so both texts keep the same edge treatment; only
    // weight, size, glow and fill differ.
    TextStyle sub = st;
    sub.bold = false;
    sub.size = std::min(c.h * 0.28, 17.0);
    sub.glow_width = 0;
    sub.fill = dark_colour(text) ? shade(text, 0.15) : rgb(0xf4eedd);
    draw_text(cr, c.l.sub, pad, c.h * 0.5, c.w - 2 * pad, c.h * 0.38, sub);
  }
}

// The variant picks the style. Variants 2 and 3 scale their letters with the picture's height,
// while 1 and the default have a fixed size that is set near the end.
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
  // This replaces the 14 passed to dark_text and light_text above, so changing the size there has
  // no effect on these variants.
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
  // A vertical line is drawn as a horizontal one turned a quarter. After the shift and the turn, x
  // runs down and y runs left: for a 4 by 100 picture, the point (100, 4) lands at (0, 100). The
  // dark edge of the gradient therefore comes out on the right and the light one on the left.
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
    // Key positions are used as they are, so the picture's left edge must be the origin of kKeyX.
    // Each 38 px pill is centred on its key and its text box is 2 px narrower on either side.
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

namespace {

// How dark an overlay makes the screen around its panel: dark enough that the controls under it
// are plainly out of play.
constexpr double kDimAlpha = 0.62;

}  // namespace

// Draws either a box that fills the picture or, when panel_w is set, a dimmed screen with the box
// placed on it. W and H hold the box's size from then on, and the layout below uses them rather
// than c.w and c.h. The variant is a set of bits: 1 aligns the body left, 2 tightens the corners,
// 3 does both.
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
  // An overlay has no shadow, since the dimming already sets it off.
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
  // The title takes a larger share when a body follows, up to 56 px, reached at a room of 280 with
  // a body and 350 without.
  const double title_h = std::min(room * (c.l.sub.empty() ? 0.16 : 0.2), 56.0);
  if (!c.l.text.empty() || !c.l.sub.empty()) {
    TextStyle st = lit_text(accent, std::max(title_h * 0.62, kMinTextSize));
    st.min_size = kMinTextSize;
    // Matched against the top colour of the panel's gradient, which is what lies behind the title.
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
    // Fits the lines into what is left under the rule. With room = 240, title_h is 48 and ly is
    // 60, so ten lines get 164 / 14 = 11.7 before the clamp, and five lines would get 23.4 but
    // stop at 18. The clamp needs kMinTextSize to be no more than 18.
    body.size = std::clamp((room - ly - 16) / (static_cast<double>(lines.size()) * 1.4), kMinTextSize, 18.0);
    body.min_size = kMinTextSize;
    body.line_gap = 1.4;
    const bool left = (c.l.variant & 1) != 0;
    body.align = left ? -1 : 0;
    const double margin = left ? W * 0.07 : 16;
    // With a reserve the text may run closer to the end of its room, as the reserved strip lies
    // below it; without one, 18 px keep it off the panel's frame.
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
  // The box gives up 12 px on the side the arrow leaves from. In a picture 50 px high, an arrow
  // pointing up leaves y = 13 and h = 35.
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
    // The position is a fraction of the whole picture's side, not of the box, so 0.5 points at the
    // picture's middle.
    const double t = std::clamp(c.l.at, 0.0, 1.0);
    const bool across = c.l.variant == kPointUp || c.l.variant == kPointDown;
    double px = 0, py = 0, bx = 0, by = 0;
    if (across) {
      px = std::clamp(t * c.w, 1.0, c.w - 1);
      py = c.l.variant == kPointUp ? 1 : c.h - 1;
      // The tip may go to the picture's edge, but the base stays on the straight part of the side,
      // clear of the rounded corners, so the arrow slants near an end. With r = 10 and at = 0 the
      // tip is at 1 and the base centre at 18, spanning 12 to 24. std::clamp needs its lower bound
      // not above the upper, so w must be at least 2r + 12.
      bx = std::clamp(px, x + r + 6, x + w - r - 6);
      by = c.l.variant == kPointUp ? y + 1 : y + h - 1;
    } else {
      py = std::clamp(t * c.h, 1.0, c.h - 1);
      px = c.l.variant == kPointLeft ? 1 : c.w - 1;
      by = std::clamp(py, y + r + 6, y + h - r - 6);
      // The base lies 1 px inside the box and is painted after the frame, so the head covers the
      // frame line where they join. The same bound as above applies to the height here: a box with
      // a sideways arrow must be at least 30 px high.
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
  // Checked against the lighter end of the gradient, where ivory letters stand out least.
  st.fill = legible(kIvoryRgb, top);
  st.condensed = true;
  st.squeeze = 0.85;
  st.line_gap = 1.15;
  draw_text(cr, c.l.text, x + 5, y + 4, w - 10, h - 8, st);
}

}  // namespace dk::draw::kinds
