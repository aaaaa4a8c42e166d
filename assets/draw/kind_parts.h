// What the drawing routines of the kinds of picture share, and the routine of each kind, by family
// (one file a family: keys.cpp, buttons.cpp, lights.cpp, displays.cpp, skins.cpp, pictures.cpp).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>

#include "assets/draw/icons.h"
#include "assets/draw/paint.h"
#include "keyboard/touch_keys.h"

namespace dk::draw::kinds {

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

inline const Rgb kInkRgb = rgb(0x1d1a16);
// The smallest type on any picture: 12 px, a cap height of about 8.7 px.
constexpr double kMinTextSize = 12;
inline const Rgb kIvoryRgb = rgb(0xf4eedd);
constexpr double kLedBezel = 5;  // a light's bezel, at 16 px across

// One frame of one picture being drawn: its cairo context, description, look and size, and its
// own repeatable noise.
struct Ctx {
  cairo_t* cr;
  const SpriteDef& d;
  const Look& l;
  double w, h;
  int frame;
  std::mt19937 g;
};

// A soft shadow under a shape: the path is filled dark and offset down.
void drop_shadow_rect(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);
// Light text with a dark edge: readable on any picture.
TextStyle light_text(double size);
TextStyle dark_text(double size);
// Text lit from behind, as on a display.
TextStyle lit_text(Rgb c, double size);
// Text on a dark plate or disc of its own, which keeps it legible: condensed, without an edge,
// down to the smallest size a player reads.
TextStyle plate_text(double size, Rgb fill, double squeeze = 1);
// The number of characters of a UTF-8 text ("−1" is two, like "+1").
std::size_t letters(const std::string& utf8);
bool dark_colour(Rgb c);

// keys.cpp
void note_key(Ctx& c);
void key_overlay(Ctx& c);
void bend_key(Ctx& c);
void letter_key(Ctx& c);
// buttons.cpp
void button(Ctx& c);
void pad(Ctx& c);
// lights.cpp
void glow(Ctx& c);
void led(Ctx& c);
void sparkle(Ctx& c);
// displays.cpp
void screen(Ctx& c);
void plate(Ctx& c);
void label(Ctx& c);
void line(Ctx& c);
void note_names(Ctx& c);
void panel(Ctx& c);
void callout(Ctx& c);
// skins.cpp
void background(Ctx& c);
void key_skin(Ctx& c);
void number_skin(Ctx& c);
void wheel(Ctx& c);
void emblem(Ctx& c);
void shine(Ctx& c);
void glass(Ctx& c);
void knob(Ctx& c);
// pictures.cpp
void bird(Ctx& c);
void birds(Ctx& c);
void ornament(Ctx& c);
void disc(Ctx& c);
void equalizer(Ctx& c);
void controls(Ctx& c);
void bend_marks(Ctx& c);

}  // namespace dk::draw::kinds
