// Draws a picture's frame: the routine of its kind (by family in the files kind_parts.h lists),
// then the marks that make the frames of an animated picture differ.
#include "assets/draw/kinds.h"

#include "assets/draw/kind_parts.h"

namespace dk::draw {

namespace kinds {

// Three overlapping rectangles are filled from the widest inwards, each at a third of `alpha`, so
// the shadow is faint at its rim and darker further in. With alpha 0.6 the core reaches 1 - 0.8^3,
// about 0.49. The widest ends 4 px below the shape.
void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  for (int i = 3; i >= 1; --i) {
    rounded_rect(cr, x - i * 0.5, y + 1 + i * 0.6, w + i, h + i * 0.4, r + i);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / 3);
    cairo_fill(cr);
  }
}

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

TextStyle lit_text(Rgb c, double size) {
  TextStyle st;
  st.size = size;
  st.fill = shade(c, 0.6);
  st.glow = c;
  st.glow_width = std::max(3.0, size * 0.3);
  // draw_text strokes the glow three times over itself, so next to the letters this adds up to 1 -
  // 0.88^3, about 0.32.
  st.glow_alpha = 0.12;
  st.squeeze = 0.85;
  return st;
}

TextStyle plate_text(double size, Rgb fill, double squeeze) {
  TextStyle st;
  st.size = size;
  // This floor wins over the fit in draw_text: a text still too long at this size runs past its
  // box instead of shrinking further.
  st.min_size = kMinTextSize;
  st.condensed = true;
  st.squeeze = squeeze;
  st.fill = fill;
  return st;
}

std::size_t letters(const std::string& utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): a three-byte minus sign
  // followed by "1" is four bytes but two characters.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char ch) {
    return (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
  }));
}

// The weights apply to the stored channel values, not linearised as in luminance(): pure green
// (0.59) counts as light, pure red (0.3) as dark.
bool dark_colour(Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b < 0.5; }

namespace {

// A check mark on a dark disc in the top right corner.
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

// Makes the frames of an animated picture differ.
void animate(Ctx& c) {
  if (c.d.frames <= 1 || c.l.anim == Anim::None) return;
  cairo_t* cr = c.cr;
  // Stays below 1, so the last frame does not repeat the first: eight frames run from 0 to 0.875.
  const double t = static_cast<double>(c.frame) / c.d.frames;
  const Rgb col = rgb(c.l.c2 != 0 ? c.l.c2 : c.l.c1 != 0 ? c.l.c1 : 0xffffff);
  const double cx = c.w / 2, cy = c.h / 2, R = std::min(c.w, c.h) / 2;
  switch (c.l.anim) {
    case Anim::None: break;
    case Anim::Pulse: {
      // The glow swells and fades while its centre circles a little, so no two frames match.
      const double a = 0.15 + 0.55 * (0.5 - 0.5 * std::cos(kTau * t));
      const double ox = cx + R * 0.15 * std::cos(kTau * t), oy = cy + R * 0.15 * std::sin(kTau * t);
      // ATOP colours only what the picture has already drawn and keeps its transparency, so the
      // light does not spill onto empty pixels. Spin, Sweep and Blink rely on this too; Ripple
      // draws its ring over everything.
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
      // The band enters from beyond the left edge: at 100 px wide, four frames put it at -30, 10,
      // 50 and 90.
      const double x = -c.w * 0.3 + t * c.w * 1.6;
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      set_linear(cr, x - c.h, 0, x + c.h, c.h * 0.5, {{0, {1, 1, 1}, 0}, {0.5, {1, 1, 1}, 0.75}, {1, {1, 1, 1}, 0}});
      cairo_paint(cr);
      break;
    }
    case Anim::Ripple: {
      // Counting from frame + 1 makes the last ring the widest, at 0.9 R: four frames give 0.45,
      // 0.6, 0.75 and 0.9 R.
      const double rr = R * (0.3 + 0.6 * (c.frame + 1.0) / c.d.frames);
      cairo_arc(cr, cx, cy, rr, 0, kTau);
      set(cr, col, 0.85 - 0.5 * t);
      cairo_set_line_width(cr, std::max(1.5, R * 0.12));
      cairo_stroke(cr);
      break;
    }
    case Anim::Blink: {
      // Stepping by three makes the darkness jump about instead of rising evenly: eight frames
      // take the steps 0, 3, 6, 1, 4, 7, 2, 5.
      const double a = 0.7 * ((c.frame * 3) % c.d.frames) / c.d.frames;
      cairo_save(cr);
      if (c.l.kind == Kind::Led) {
        // A light blinks inside its bezel, which stays as it is.
        const double R = std::min(c.w, c.h) / 2;
        // Must stay the same radius as the lit part in led(), or the blink would darken the bezel:
        // a 16 px light gives 8 - 5 = 3.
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

}  // namespace kinds

void draw_frame(cairo_t* cr, const SpriteDef& d, int frame) {
  using namespace kinds;
  // The generator is seeded afresh from the name, not the frame number, so the frames of a picture
  // start from the same noise and its texture does not flicker.
  Ctx c{cr, d, d.look, static_cast<double>(d.w), static_cast<double>(d.h), frame, rng_for(d.name)};
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, d.w, d.h);
  cairo_clip(cr);
  // The picture is drawn into a group of its own, so that its overall alpha is applied once to the
  // finished result rather than to each overlapping shape. animate() must run before the group is
  // popped, as its ATOP painting would otherwise take in whatever `cr` already holds.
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
