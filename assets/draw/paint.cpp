/*
 * Does the colour arithmetic, gradients, procedural materials and fitted text that the drawing
 * routines build on. The gradient helpers only set the source of the context; the caller then
 * fills or paints with it. fill_material picks a recipe by material: a base gradient first, then
 * for many materials random marks, and any polish last. The marks draw on the caller's generator,
 * so adding or reordering a draw changes the texture and all that later uses that generator.
 * draw_text fits its lines to a box, paints them as one path and reports each inked line to a sink
 * kept per thread, which record_texts sets.
 */
#include "assets/draw/paint.h"

#include <algorithm>
#include <cmath>

namespace dk::draw {

// Reads 0xRRGGBB and ignores the top eight bits: 0xff8000 becomes {1, 0.502, 0}.
Rgb rgb(std::uint32_t c) {
  return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
}

Rgb shade(Rgb c, double amount) {
  const Rgb target = amount >= 0 ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
  return mix(c, target, std::fabs(amount));
}

// Neither `t` nor the result is clamped, so `t` has to lie in 0 to 1 to give a valid colour; the
// same holds for the size of shade()'s amount.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

double luminance(Rgb c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The order of the colours does not matter: equal ones give 1, black and white give 1.05 / 0.05 =
// 21.
double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The direction depends on `behind` alone: on a mid grey of 0.5, black gives about 5.3 and white
// about 4.0, so the text is darkened there even if `want` is lighter than the grey.
Rgb legible(Rgb want, Rgb behind, double ratio) {
  if (contrast(want, behind) >= ratio) return want;
  // Lighter text on what is dark enough to allow it, darker text otherwise.
  const bool lighter = contrast(Rgb{1, 1, 1}, behind) >= contrast(Rgb{0, 0, 0}, behind);
  // Each step starts again from `want`, 5% further towards the end colour, and the first that
  // passes is taken. If none does, plain white or black is returned untested, as the most contrast
  // that direction can give.
  for (double t = 0.05; t < 1; t += 0.05) {
    const Rgb c = shade(want, lighter ? t : -t);
    if (contrast(c, behind) >= ratio) return c;
  }
  return lighter ? Rgb{1, 1, 1} : Rgb{0, 0, 0};
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void stop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

namespace {

// The source keeps its own reference to the pattern, so ours is dropped at once.
void set_gradient(cairo_t* cr, cairo_pattern_t* p, const std::vector<Stop>& stops) {
  for (const Stop& s : stops) stop(p, s.offset, s.c, s.alpha);
  // cairo fixes the pattern to the user space in force at this call, so any translate or scale
  // meant for the gradient has to come before it.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

}  // namespace

void set_linear(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Stop>& stops) {
  set_gradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void set_radial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                const std::vector<Stop>& stops) {
  set_gradient(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Half the shorter side is the largest radius that fits: a 40 x 10 box asked for 8 gets 5 and
  // becomes a pill.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
  // arcs themselves are joined by such lines, which make the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

std::mt19937 rng_for(const std::string& name) {
  std::uint32_t h = 2166136261u;  // FNV-1a: the same name always gives the same texture
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return std::mt19937(h);
}

// The standard leaves this distribution's algorithm to the library, so another standard library
// may draw other textures from the same seed.
double uniform(std::mt19937& g, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }

namespace {

// Paints the whole clip, not just down to `h`, so the caller must have clipped to the area it
// wants covered.
void vertical(cairo_t* cr, double h, Rgb top, Rgb bottom) {
  set_linear(cr, 0, 0, 0, h, {{0, top}, {1, bottom}});
  cairo_paint(cr);
}

// Soft round blotches, for rust and patina.
void blotches(cairo_t* cr, double w, double h, std::mt19937& g, const std::vector<Rgb>& colours, double density,
              double rmin, double rmax, double amin, double amax) {
  // The number follows the area: 100 x 100 at a density of 0.004 gives about 40, and a very small
  // picture may get none.
  const int n = static_cast<int>(w * h * density);
  for (int i = 0; i < n; ++i) {
    const double x = uniform(g, -rmax, w + rmax), y = uniform(g, -rmax, h + rmax), r = uniform(g, rmin, rmax);
    // Taking 0.001 off keeps the index below the size: two colours draw from 0 to 1.999, which
    // truncates to 0 or 1. The list must not be empty.
    const Rgb c = colours[static_cast<std::size_t>(uniform(g, 0, static_cast<double>(colours.size()) - 0.001))];
    set_radial(cr, x, y, 0, x, y, r, {{0, c, uniform(g, amin, amax)}, {1, c, 0}});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Fine horizontal hairlines, for brushed metal and gold.
void brushed(cairo_t* cr, double w, double h, std::mt19937& g, Rgb light, Rgb dark) {
  cairo_set_line_width(cr, 0.6);
  const int n = static_cast<int>(h * 3);
  for (int i = 0; i < n; ++i) {
    const double y = uniform(g, 0, h);
    const double x0 = uniform(g, -w * 0.2, w), len = uniform(g, w * 0.2, w);
    set(cr, uniform(g, 0, 1) < 0.5 ? light : dark, uniform(g, 0.06, 0.22));
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x0 + len, y);
    cairo_stroke(cr);
  }
}

// A broad soft diagonal band of light, the polish of metal and lacquer.
void specular(cairo_t* cr, double w, double h, double alpha) {
  set_linear(cr, 0, 0, w, h, {{0.0, {1, 1, 1}, 0}, {0.38, {1, 1, 1}, alpha}, {0.5, {1, 1, 1}, 0}, {1.0, {1, 1, 1}, 0}});
  cairo_paint(cr);
}

void wood(cairo_t* cr, double w, double h, std::mt19937& g) {
  vertical(cr, h, rgb(0x8a5530), rgb(0x5b3419));
  const int n = static_cast<int>(h / 2.2) + 6;
  for (int i = 0; i < n; ++i) {
    const double y0 = uniform(g, -10, h + 10), amp = uniform(g, 1, 5), k = uniform(g, 0.004, 0.02),
                 ph = uniform(g, 0, 6.28);
    set(cr, uniform(g, 0, 1) < 0.7 ? rgb(0x3a1f0c) : rgb(0xb07a48), uniform(g, 0.12, 0.35));
    cairo_set_line_width(cr, uniform(g, 0.5, 2.2));
    for (double x = -5; x <= w + 5; x += 6) {
      const double y = y0 + amp * std::sin(x * k + ph) + 0.6 * amp * std::sin(x * k * 2.7 + ph * 1.3);
      // Only the first point, at -5, lies left of 0, as the next is at 1, so the grain line starts
      // once, outside the edge.
      if (x < 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  const int knots = std::max(1, static_cast<int>(w * h / 60000));
  for (int i = 0; i < knots; ++i) {
    const double x = uniform(g, 0, w), y = uniform(g, 0, h);
    for (int r = 1; r <= 5; ++r) {
      set(cr, rgb(0x3a1f0c), 0.25);
      cairo_set_line_width(cr, 0.8);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 3.0, 1.0);
      cairo_arc(cr, 0, 0, r * 1.6, 0, 2 * M_PI);
      // The scale is undone before the stroke, so the ring is an ellipse but its line keeps an
      // even width.
      cairo_restore(cr);
      cairo_stroke(cr);
    }
  }
}

void emerald(cairo_t* cr, double w, double h, std::mt19937& g) {
  vertical(cr, h, rgb(0x0f7a4c), rgb(0x033521));
  const int n = static_cast<int>(w * h / 700) + 8;
  // The facet size follows the mean spacing of the facets, so they overlap at any picture size:
  // 200 x 140 gives 48 facets of up to about 39 px either way. The 8 added above also keeps this
  // division away from zero.
  const double s = std::max(8.0, std::sqrt(w * h / n) * 1.6);
  for (int i = 0; i < n; ++i) {
    const double x = uniform(g, -s, w + s), y = uniform(g, -s, h + s);
    const Rgb c = mix(rgb(0x0a4d31), rgb(0x5ff0a8), uniform(g, 0, 1));
    set(cr, c, uniform(g, 0.12, 0.35));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + uniform(g, -s, s), y + uniform(g, -s, s));
    cairo_line_to(cr, x + uniform(g, -s, s), y + uniform(g, -s, s));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  specular(cr, w, h, 0.18);
}

void ocean(cairo_t* cr, double w, double h, std::mt19937& g) {
  vertical(cr, h, rgb(0x1660a8), rgb(0x061a3f));
  const int n = static_cast<int>(h / 6) + 4;
  for (int i = 0; i < n; ++i) {
    const double y0 = uniform(g, 0, h), amp = uniform(g, 1.5, 6), k = uniform(g, 0.02, 0.06), ph = uniform(g, 0, 6.28);
    set(cr, rgb(0x8fe3ff), uniform(g, 0.06, 0.22));
    cairo_set_line_width(cr, uniform(g, 0.8, 2.4));
    for (double x = -5; x <= w + 5; x += 4) {
      const double y = y0 + amp * std::sin(x * k + ph);
      // With steps of 4, both -5 and -1 are moves; the second replaces the first, so the wave
      // starts at -1, still outside the picture.
      if (x < 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  specular(cr, w, h, 0.1);
}

void red_lacquer(cairo_t* cr, double w, double h, std::mt19937& g) {
  vertical(cr, h, rgb(0xb0161d), rgb(0x40060a));
  // Soft vertical folds, like velvet.
  const double fold = std::max(10.0, w / 14);
  for (double x = 0; x < w; x += fold) {
    // Both ends of a fold are equally dark, so neighbours meet without a seam. The rectangle below
    // confines the gradient, whose end colours would otherwise run on across the picture.
    set_linear(cr, x, 0, x + fold, 0,
               {{0, {0, 0, 0}, 0.25}, {0.5, {1, 0.6, 0.6}, 0.08 + uniform(g, 0, 0.05)}, {1, {0, 0, 0}, 0.25}});
    cairo_rectangle(cr, x, 0, fold, h);
    cairo_fill(cr);
  }
  specular(cr, w, h, 0.16);
}

}  // namespace

Rgb material_tone(Material m) {
  switch (m) {
    case Material::Emerald: return rgb(0x36c07e);
    case Material::Wood: return rgb(0x9a6438);
    case Material::Metal: return rgb(0xc5c9d0);
    case Material::Gold: return rgb(0xe9bd55);
    case Material::Rust: return rgb(0xb0562a);
    case Material::Patina: return rgb(0x5fbfa2);
    case Material::Ocean: return rgb(0x3a9be0);
    case Material::Red: return rgb(0xd8302a);
    case Material::Ebony: return rgb(0x30343c);
    case Material::Ivory: return rgb(0xf4eedd);
    case Material::Glass: return rgb(0xbfe6ff);
    // These share the neutral dark grey below with any value that has no case.
    case Material::Stage:
    case Material::None: break;
  }
  return rgb(0x3a3f4a);
}

void fill_material(cairo_t* cr, Material m, double w, double h, std::mt19937& g) {
  switch (m) {
    case Material::None: return;
    case Material::Stage:
      vertical(cr, h, rgb(0x2a2e38), rgb(0x121419));
      return;
    case Material::Ivory:
      vertical(cr, h, rgb(0xfffcf2), rgb(0xe6dcc4));
      blotches(cr, w, h, g, {rgb(0xd9cba8), rgb(0xffffff)}, 0.004, 2, 8, 0.05, 0.15);
      return;
    case Material::Ebony:
      vertical(cr, h, rgb(0x2a2d33), rgb(0x07080a));
      brushed(cr, w, h, g, rgb(0x4a6a5a), rgb(0x000000));
      specular(cr, w, h, 0.14);
      return;
    case Material::Emerald: emerald(cr, w, h, g); return;
    case Material::Wood: wood(cr, w, h, g); return;
    case Material::Metal:
      vertical(cr, h, rgb(0xe2e5ea), rgb(0x8c9198));
      brushed(cr, w, h, g, rgb(0xffffff), rgb(0x50555c));
      specular(cr, w, h, 0.3);
      return;
    case Material::Gold:
      vertical(cr, h, rgb(0xfbe08a), rgb(0xa8730f));
      brushed(cr, w, h, g, rgb(0xfff4c8), rgb(0x7a5208));
      specular(cr, w, h, 0.35);
      return;
    case Material::Rust:
      vertical(cr, h, rgb(0x5a4a42), rgb(0x2e2420));
      blotches(cr, w, h, g, {rgb(0xa0461a), rgb(0xc2672a), rgb(0x6b2f12), rgb(0xd98a3a)}, 0.012, 2, 14, 0.2, 0.6);
      blotches(cr, w, h, g, {rgb(0x1a1210)}, 0.004, 0.8, 2.2, 0.4, 0.8);
      return;
    case Material::Patina:
      vertical(cr, h, rgb(0x9a643c), rgb(0x4a2c18));
      blotches(cr, w, h, g, {rgb(0x4fb39a), rgb(0x2e8b74), rgb(0x7fd8c0)}, 0.01, 3, 22, 0.2, 0.6);
      return;
    case Material::Ocean: ocean(cr, w, h, g); return;
    case Material::Red: red_lacquer(cr, w, h, g); return;
    case Material::Glass:
      vertical(cr, h, rgb(0xdff4ff), rgb(0x9cc9e6));
      return;
  }
}

namespace {

// Borrows the vector, so whoever sets it must keep it alive until recording is stopped. Being per
// thread, it keeps pictures drawn in parallel from mixing their texts.
struct TextSink {
  std::vector<TextRecord>* into = nullptr;
  double dx = 0, dy = 0;
};
thread_local TextSink text_sink;

// The device box of a box given in user coordinates.
void record_line(cairo_t* cr, const std::string& line, double l, double t, double r, double b, double baseline,
                 double size, Rgb fill) {
  if (!text_sink.into) return;
  double xs[4] = {l, r, l, r}, ys[4] = {t, t, b, b};
  double base_x = l, base_y = baseline;
  cairo_user_to_device(cr, &base_x, &base_y);
  TextRecord rec;
  rec.left = rec.top = 1e9;
  rec.right = rec.bottom = -1e9;
  // All four corners are converted because under a rotation any of them may become the leftmost or
  // topmost.
  for (int k = 0; k < 4; ++k) {
    cairo_user_to_device(cr, &xs[k], &ys[k]);
    rec.left = std::min(rec.left, xs[k] - text_sink.dx);
    rec.right = std::max(rec.right, xs[k] - text_sink.dx);
    rec.top = std::min(rec.top, ys[k] - text_sink.dy);
    rec.bottom = std::max(rec.bottom, ys[k] - text_sink.dy);
  }
  rec.baseline = base_y - text_sink.dy;
  // The size as it lands on the picture (a scaled drawing scales it too).
  double ux = 0, uy = size;
  // Converts a length, so translation does not count: size 12 under a scale of 2 is recorded as
  // 24.
  cairo_user_to_device_distance(cr, &ux, &uy);
  rec.size = std::hypot(ux, uy);
  rec.fill = fill;
  rec.text = line;
  text_sink.into->push_back(std::move(rec));
}

}  // namespace

void record_texts(std::vector<TextRecord>* sink, double dx, double dy) { text_sink = {sink, dx, dy}; }

// Gives one line more than there are line breaks, so the result is never empty and a trailing
// break adds an empty line.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  lines.push_back(cur);
  return lines;
}

double draw_text(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const TextStyle& st) {
  if (text.empty()) return 0;
  const std::vector<std::string> lines = split_lines(text);
  cairo_save(cr);
  cairo_select_font_face(cr, st.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // Fit: measure at the largest size and scale down (text width grows linearly with the size).
  cairo_set_font_size(cr, st.size);
  double widest = 0;
  for (const std::string& l : lines) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, l.c_str(), &e);
    widest = std::max(widest, e.x_advance);
  }
  const double n = static_cast<double>(lines.size());
  // Counts the last line as one size high and the others as a line gap each: three lines at 1.15
  // make 3.3, so a box 33 px high allows size 10.
  const double block = (n - 1) * st.line_gap + 1.0;  // in units of the size
  double size = std::min(st.size, h / block);
  // Too wide: narrow the letters first (down to `squeeze`), then make them smaller.
  double sx = 1;
  const double width = widest * size / st.size;
  if (width > w) {
    // For a text 100 px wide in a box of 80 with `squeeze` 0.85, the letters are narrowed to 0.85,
    // which leaves 85, and the size then shrinks by 80/85, from 14 to about 13.2.
    sx = std::max(st.squeeze, w / width);
    if (width * sx > w) size *= w / (width * sx);
  }
  size = std::max(size, st.min_size);
  cairo_set_font_size(cr, size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Centre the block on the cap height, which looks centred for both cases of letters.
  const double cap = size * 0.73;
  const double total = (n - 1) * size * st.line_gap + cap;
  // One line of size 10 in a box 30 px high has capitals 7.3 high, so its baseline lies 18.65
  // below the top.
  double baseline = y + (h - total) / 2 + cap;
  // Drops any path the caller left behind, which would otherwise be stroked and filled with the
  // letters.
  cairo_new_path(cr);
  for (const std::string& l : lines) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, l.c_str(), &e);
    const double lw = e.x_advance * sx;
    double lx = x + (w - lw) / 2;
    if (st.align < 0) lx = x;
    if (st.align > 0) lx = x + w - lw;
    cairo_save(cr);  // the path outlives the transform
    cairo_translate(cr, lx, baseline);
    cairo_scale(cr, sx, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, l.c_str());
    cairo_restore(cr);
    // Lines without ink, such as blank ones, are not recorded but still take up their height.
    if (!l.empty() && e.width > 0)
      record_line(cr, l, lx + e.x_bearing * sx, baseline + e.y_bearing, lx + (e.x_bearing + e.width) * sx,
                  baseline + e.y_bearing + e.height, baseline, size, st.fill);
    baseline += size * st.line_gap;
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (st.glow_width > 0) {
    // The strokes narrow from pass to pass, so the glow is strongest beside the letters and fades
    // outwards.
    for (double f : {1.0, 0.6, 0.3}) {
      set(cr, st.glow, st.glow_alpha);
      cairo_set_line_width(cr, st.glow_width * f);
      cairo_stroke_preserve(cr);
    }
  }
  if (st.outline_width > 0) {
    set(cr, st.outline, st.outline_alpha);
    cairo_set_line_width(cr, st.outline_width);
    cairo_stroke_preserve(cr);
  }
  set(cr, st.fill, st.fill_alpha);
  // The fill comes last to cover the inner half of the glow and outline strokes, which would
  // otherwise thin the letters.
  cairo_fill(cr);
  cairo_restore(cr);
  return size;
}

}  // namespace dk::draw
