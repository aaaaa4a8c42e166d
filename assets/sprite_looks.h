// Short builders for the rows of the sprite tables. Each returns a Look; the tables stay one line
// a sprite.
#pragma once

#include <utility>

#include "assets/sprite_catalogue.h"

namespace dk::looks {

// The palette of the stage.
constexpr std::uint32_t kGraphite = 0x2d313b;
// Colours are packed as 0xRRGGBB, so kAmber is red f2, green a9, blue 3b. There is no alpha byte;
// opacity goes in a Look's own alpha field through with_alpha.
constexpr std::uint32_t kSlate = 0x3c4350;
constexpr std::uint32_t kAmber = 0xf2a93b;
constexpr std::uint32_t kGold = 0xe9bd55;
constexpr std::uint32_t kCyan = 0x48d2ee;
constexpr std::uint32_t kGreen = 0x3fd37f;
constexpr std::uint32_t kRed = 0xe4473f;
constexpr std::uint32_t kBlue = 0x3f86f0;
constexpr std::uint32_t kYellow = 0xf6d232;
constexpr std::uint32_t kPurple = 0x9b5de5;
constexpr std::uint32_t kPink = 0xf26fae;
constexpr std::uint32_t kSalmon = 0xff8f6b;
constexpr std::uint32_t kIvory = 0xf4eedd;
constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kInk = 0x1d1a16;

// Leaves Look at its defaults, so a row such as kenar can still register its name and size.
inline Look empty() { return {}; }

// The with_ functions take the Look by value, change one field and return it, so they can wrap a
// builder inside a table row.
inline Look with_anim(Look l, Anim a) {
  l.anim = a;
  return l;
}
// Replaces whatever the builder put in variant. A panel leaves that field at its default, but
// glow, label, callout and led keep their own argument there and would lose it.
inline Look with_variant(Look l, int v) {
  l.variant = v;
  return l;
}
inline Look with_alpha(Look l, double a) {
  l.alpha = a;
  return l;
}

// Designated initialisers must follow the order in which Look declares its members, here and in
// the builders below.
inline Look note_key(int pressed) { return {.kind = Kind::NoteKey, .variant = pressed}; }
inline Look key_overlay() { return {.kind = Kind::KeyOverlay}; }
inline Look bend_key() { return {.kind = Kind::BendKey}; }
inline Look letter_key(int shape, bool pressed) {
  return {.kind = Kind::LetterKey, .c1 = pressed ? 0xb9ab8e : kIvory, .c2 = pressed ? kAmber : 0, .variant = shape};
}

inline Look button(std::uint32_t body, Icon icon, std::uint32_t accent = kWhite, std::string text = {}) {
  return {.kind = Kind::Button, .c1 = body, .c2 = accent, .icon = icon, .text = std::move(text)};
}
// The text comes before the accent here, the reverse of button, so a row can give a caption and
// keep the white accent.
inline Look button_text(std::uint32_t body, std::string text, std::uint32_t accent = kWhite) {
  return button(body, Icon::None, accent, std::move(text));
}
inline Look pad(std::uint32_t body, std::uint32_t accent, std::string text = {}, Icon icon = Icon::None) {
  return {.kind = Kind::Pad, .c1 = body, .c2 = accent, .icon = icon, .text = std::move(text)};
}
inline Look glow(std::uint32_t colour, int ring = 0) { return {.kind = Kind::Glow, .c1 = colour, .variant = ring}; }
// The second line precedes the colour, so a row that changes just the colour passes "" for sub;
// plate takes these two the other way round.
inline Look screen(std::string text, std::string sub = {}, std::uint32_t colour = kCyan) {
  return {.kind = Kind::Screen, .c1 = colour, .text = std::move(text), .sub = std::move(sub)};
}
inline Look plate(Material m, std::string text, std::uint32_t colour = kInk, std::string sub = {}) {
  return {.kind = Kind::Plate, .c1 = colour, .mat = m, .text = std::move(text), .sub = std::move(sub)};
}
// Sets no colour; rows that need a coloured label spell out the Look with c1.
inline Look label(std::string text, int dark = 0) {
  return {.kind = Kind::Label, .text = std::move(text), .variant = dark};
}
inline Look background(Material m, std::uint32_t light, std::uint32_t stain = 0) {
  return {.kind = Kind::Background, .c1 = light, .c2 = stain, .mat = m};
}
inline Look key_skin(Material m) { return {.kind = Kind::KeySkin, .mat = m}; }
inline Look number_skin(Material m) { return {.kind = Kind::NumberSkin, .mat = m}; }
inline Look wheel(Material m) { return {.kind = Kind::Wheel, .mat = m}; }
inline Look emblem(Material m, std::string name) { return {.kind = Kind::Emblem, .mat = m, .text = std::move(name)}; }
inline Look callout(std::string text, int point, double at = 0.5) {
  return {.kind = Kind::Callout, .c1 = kGold, .text = std::move(text), .variant = point, .at = at};
}
inline Look knob(std::uint32_t colour) { return {.kind = Kind::Knob, .c1 = colour}; }
inline Look sparkle(std::uint32_t colour) { return {.kind = Kind::Sparkle, .c1 = colour}; }
inline Look line(std::uint32_t colour) { return {.kind = Kind::Line, .c1 = colour}; }
inline Look panel(std::string title, std::string body, std::uint32_t accent = kGold) {
  return {.kind = Kind::Panel, .c1 = accent, .text = std::move(title), .sub = std::move(body)};
}
// A panel with room at its bottom for the buttons that stand on it.
inline Look prompt_panel(std::string title, std::string body, int reserve) {
  // No accent is passed on, so the prompt gets panel's default gold.
  Look l = panel(std::move(title), std::move(body));
  l.reserve = reserve;
  return l;
}
// A panel of w x h at the picture's origin, in a picture of the whole screen dimmed around it.
inline Look screen_overlay(Look l, int w, int h) {
  // The origin is not passed here, so the table row must agree with this size: o_tanits has origin
  // 100, 50 and a 600 x 330 panel, which spans 100 to 700 across and 50 to 380 down its 800 x 480
  // picture.
  l.panel_w = w;
  l.panel_h = h;
  return l;
}
inline Look led(std::uint32_t colour, int lit) { return {.kind = Kind::Led, .c1 = colour, .variant = lit}; }
inline Look shine(int variant) { return {.kind = Kind::Shine, .variant = variant}; }
// Serves kinds without a builder of their own, such as Equalizer or Ornament; fields beyond the
// two colours keep Look's defaults.
inline Look of_kind(Kind k, std::uint32_t c1 = 0, std::uint32_t c2 = 0) { return {.kind = k, .c1 = c1, .c2 = c2}; }

}  // namespace dk::looks
