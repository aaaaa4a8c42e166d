// Pictures: birds, ornaments, discs, the equaliser, the controls and the bend marks.
#include "assets/draw/kind_parts.h"

namespace dk::draw::kinds {

namespace {

// Works in the bird's own units, s pixels each: x runs from -1 (tail) to 0.92 (beak tip), y from
// about -0.9 (wing tip) to 0.55. Later fills cover earlier ones, so the wing must follow the body.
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

}  // namespace

// For w = h = 100, s is 46 and the bird spans 88 px. The shift of 4 down offsets the wing rising
// further above the centre than the tail hangs below it.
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
  // The two waves together move the ridge at most 26 px either side of 0.82 of the height.
  for (double x = 0; x <= c.w; x += 20) cairo_line_to(cr, x, c.h * 0.82 + 18 * std::sin(x * 0.012) + 8 * std::sin(x * 0.031));
  cairo_line_to(cr, c.w, c.h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.09, 0.85);
  cairo_fill(cr);
  // Far birds.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 16; ++i) {
    // Each bird draws x, y and s from c.g in this order; an extra or reordered draw changes the
    // birds after it too.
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
      // The restore undoes the rotation but keeps the path, which is not part of cairo's saved
      // state, so both squares remain for the caller to fill or stroke.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, k * M_PI / 4);
      // Half a side is 0.71 r, so the corners, 0.71 * sqrt(2) from the centre, lie at about r.
      cairo_rectangle(cr, -r * 0.71, -r * 0.71, r * 1.42, r * 1.42);
      cairo_restore(cr);
    }
  };
  // Both squares run the same way round, so this rule fills their overlap; even-odd would leave a
  // hole there.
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
  // Running against the outer circle cancels its winding, which leaves the centre hole unfilled.
  cairo_arc_negative(cr, cx, cy, R * 0.18, kTau, 0);
  set_radial(cr, cx, cy, 0, cx, cy, R, {{0, rgb(0xf0f2f6)}, {1, rgb(0xaab0ba)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // Takes the ring path kept by the fill, so the wedges, which start at the centre, stay out of
  // the hole.
  cairo_clip(cr);
  // Rainbow sheen, turned by the frame.
  const double turn = c.frame * M_PI / 8;
  const std::uint32_t hues[6] = {0xff5a5a, 0xffd25a, 0x5aff8a, 0x5ad2ff, 0x8a5aff, 0xff5ad2};
  for (int i = 0; i < 6; ++i) {
    // Wedges start 60 degrees apart and are 30 wide, leaving gaps of bare disc. Each frame adds
    // 22.5 degrees: in frame 1, wedge 1 covers 82.5 to 112.5.
    const double a0 = turn + i * kTau / 6;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, R, a0, a0 + kTau / 12);
    cairo_close_path(cr);
    set(cr, rgb(hues[i]), 0.4);
    cairo_fill(cr);
  }
  // Drops the clip, which would otherwise cut off the outer half of the rim stroke.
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
    // The gradient spans the full scale, not the bar, so a colour marks a level: a bar at 0.3
    // never shows the red that starts to mix in above 0.7.
    set_linear(cr, 0, base, 0, top, {{0, rgb(c.l.c1)}, {0.7, rgb(c.l.c2)}, {1, rgb(0xe4473f)}});
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
  }
}

void controls(Ctx& c) {
  cairo_t* cr = c.cr;
  // A copy, so the panel gets its own title and no subtitle while c.l stays as it was.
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
  // In full-size screen pixels, scaled when drawn: the first block's x of 176 becomes 16 + 176 *
  // 0.3 = 68.8. The colours must match the legend's below.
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
    // The text box ends 8 px short of the right edge. Six rows of 24 from y = 48 end at 186, just
    // inside the map's bottom at 188.
    draw_text(cr, e.text, mx + 800 * k + 32, ly, c.w - (mx + 800 * k + 40), 18, st);
    ly += 24;
  }
}

namespace {

// The bend keys stand 25 apart, each 32 high, each drawn over the one below it; these are the
// middles of their visible faces, from the top key down, in the picture's own pixels.
constexpr std::array<double, 6> kBendMarkY = {16, 44.5, 69.5, 94.5, 119.5, 144.5};

}  // namespace

// Writes one line of the text on each bend key. The top key shows all of 0 to 32, middle 16; the
// next starts at 25 but shows only 32 to 57, middle 44.5, and the rest follow 25 apart.
void bend_marks(Ctx& c) {
  const auto lines = split_lines(c.l.text);
  TextStyle st = light_text(13);
  st.min_size = kMinTextSize;
  st.outline_width = 1.4;
  st.fill = legible(Rgb{1, 1, 1}, rgb(0x2a2e36));
  // Lines past the sixth are dropped, and with fewer lines the lower keys stay unmarked. Each box
  // is 20 high, hence the 10 taken off to centre it.
  for (std::size_t i = 0; i < lines.size() && i < kBendMarkY.size(); ++i)
    draw_text(c.cr, lines[i], 3, kBendMarkY[i] - 10, c.w - 6, 20, st);
}

}  // namespace dk::draw::kinds
