// Small cairo helpers shared by the drawing routines: colours, shapes, materials, text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "assets/sprite_catalogue.h"

namespace dk::draw {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb rgb(std::uint32_t c);
// Mixes towards white (amount > 0) or black (amount < 0).
Rgb shade(Rgb c, double amount);
Rgb mix(Rgb a, Rgb b, double t);
// Relative luminance (sRGB, 0 to 1) and the contrast ratio of two colours, as WCAG defines them.
double luminance(Rgb c);
double contrast(Rgb a, Rgb b);
// `want`, made lighter or darker as little as needed for a contrast of at least `ratio` against
// `behind` (toward white or black, whichever side of `behind` it lies on or reaches first).
Rgb legible(Rgb want, Rgb behind, double ratio = 5.5);
void set(cairo_t* cr, Rgb c, double alpha = 1);
void stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1);

// One colour of a gradient: where it stands (0 to 1), its colour and how opaque it is.
struct Stop {
  double offset = 0;
  Rgb c;
  double alpha = 1;
};
// Makes a linear or radial gradient through the stops the source of `cr`.
void set_linear(cairo_t* cr, double x0, double y0, double x1, double y1, const std::vector<Stop>& stops);
void set_radial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                const std::vector<Stop>& stops);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);

// A generator of repeatable noise for textures, seeded from a picture's name.
std::mt19937 rng_for(const std::string& name);
double uniform(std::mt19937& g, double lo, double hi);

// Fills the current clip (the whole w x h area) with a material.
void fill_material(cairo_t* cr, Material m, double w, double h, std::mt19937& g);
// The colour a material reads as, for rims and text.
Rgb material_tone(Material m);

// Text, in DejaVu Sans. Lines are split at '\n'; the size shrinks until every line fits the box.
struct TextStyle {
  double size = 14;       // largest size tried
  double min_size = 6;
  bool bold = true;
  bool condensed = false;
  Rgb fill{1, 1, 1};
  double fill_alpha = 1;
  Rgb outline{0, 0, 0};
  double outline_width = 0;  // 0: none
  double outline_alpha = 0.85;
  Rgb glow{1, 1, 1};
  double glow_width = 0;  // 0: none; otherwise the width of the widest glow stroke
  double glow_alpha = 0.25;
  double line_gap = 1.15;  // line height as a multiple of the size
  int align = 0;           // -1 left, 0 centre, 1 right
  double squeeze = 1;      // how far the letters may be narrowed before the size shrinks
};
std::vector<std::string> split_lines(const std::string& text);

// Where a line of text was drawn, in the pixels of the picture being drawn: the box of its ink,
// its baseline, the font size used and the colour of its letters. A catalogue of these, kept beside
// the pictures, tells a reader of the pictures where each text stands and how large it is.
struct TextRecord {
  double left = 0, top = 0, right = 0, bottom = 0;  // the ink's box
  double baseline = 0;
  double size = 0;
  Rgb fill;
  std::string text;
};
// While set (per thread), every line draw_text draws is added to `sink`, its box in device
// coordinates less (dx, dy); nullptr stops the recording.
void record_texts(std::vector<TextRecord>* sink, double dx = 0, double dy = 0);
// Draws the text centred in the box (vertically) and aligned by style; returns the size used.
double draw_text(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const TextStyle& st);

}  // namespace dk::draw
