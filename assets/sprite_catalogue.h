// The sprite catalogue as data: every picture's name, frame size, frame count and origin, and a
// short description of how to draw it, which the picture generator (assets/draw/) interprets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dk {

// What a picture is; each kind is one drawing routine of the generator.
enum class Kind : std::uint8_t {
  Empty,       // fully transparent
  NoteKey,     // ivory note key (variant 1: pressed)
  KeyOverlay,  // gloss and the name groove over a note key
  BendKey,     // dark bend key
  LetterKey,   // small ivory key cap; variant 0 "L", 1 inverted "T", 2 reversed "L"; c1 the ivory
  Button,      // round glossy button: c1 body, c2 icon or text colour
  Pad,         // rounded-square glossy pad: c1 body, c2 icon or text colour
  Glow,        // soft light in c1; variant 0 disc, 1 ring that leaves the middle clear, 2 screen light,
               // 3 a flash: a solid band round the rim
  Screen,      // backlit display: text in c1, a smaller second line `sub`
  Plate,       // rounded plate of a material with engraved text
  Label,       // transparent but for the text; variant 0 light, 1 dark, 2 glowing symbol in c1,
               // 3 headline in c1
  Background,  // full-screen material
  KeySkin,     // material laid over the twelve note keys
  NumberSkin,  // numerals 1..10 in two rows of five, matching the slots
  Wheel,       // material disc with spokes and a pointer at angle 0
  Emblem,      // medallion of a material with a short name
  Callout,     // hint panel with an arrow; variant: the side the arrow points from (see CalloutPoint),
               // `at` how far along that side (0 to 1)
  Knob,        // turning knob with a pointer at angle 0
  Sparkle,     // small four-pointed star of light
  Line,        // faint groove line
  NoteNames,   // the twelve note names, each over its note key
  Panel,       // large panel: title `text`, body lines `sub`; variant 1 lines aligned left
  Led,         // tiny indicator light; c1 colour, variant 1 lit
  Shine,       // glass highlight streak; variant 2 a streak of light in c1
  Glass,       // old, scratched glass pane
  Bird,        // one bird
  Birds,       // a sky with birds far away
  Ornament,    // eight-pointed star ornament
  Disc,        // compact disc
  Equalizer,   // level bars that move frame by frame
  Controls,    // a small map of the keyboard screen's controls
  BendMarks,   // the bend keys' marks, one line of `text` on each key's visible face
  Chosen,      // a check mark in a dark badge at the top right: the chosen one of a set of buttons
};

// Surfaces the theme pictures are made of.
enum class Material : std::uint8_t {
  None, Stage, Emerald, Wood, Metal, Gold, Rust, Patina, Ocean, Red, Ebony, Ivory, Glass,
};

// Small pictograms on buttons.
enum class Icon : std::uint8_t {
  None, Power, Exit, Play, Stop, Back, Gear, Globe, Social, Close, Plus, Minus, Up, Down, Level,
  Hand, Finger, Repeat, Share, Signal, ToggleOff, ToggleOn, Download, Info, Lock, Check, Star, Sharp,
};

// How the frames of a picture differ from each other.
enum class Anim : std::uint8_t {
  None,
  Pulse,   // a glow in c2 that swells and fades
  Spin,    // a bright dot that circles the middle
  Sweep,   // a band of light that crosses the picture
  Ripple,  // a ring that spreads out from the middle
  Blink,   // the picture brightens and dims
};

// Where a callout's arrow points.
enum CalloutPoint : int { kPointNone = 0, kPointDown, kPointUp, kPointLeft, kPointRight };

struct Look {
  Kind kind = Kind::Empty;
  std::uint32_t c1 = 0;  // 0xRRGGBB
  std::uint32_t c2 = 0;
  Material mat = Material::None;
  Icon icon = Icon::None;
  std::string text{};  // UTF-8, '\n' between lines
  std::string sub{};
  int variant = 0;
  Anim anim = Anim::None;
  double alpha = 1;  // opacity of the whole picture
  double at = 0.5;   // where along its side a callout's arrow stands
  // A panel that stands at the picture's origin in a picture of the whole screen, which it dims
  // around itself: the panel's size (0: the panel fills the picture).
  int panel_w = 0, panel_h = 0;
  int reserve = 0;  // the height a panel keeps free at its bottom for the buttons that stand on it
};

struct SpriteDef {
  std::string name{};
  int w = 0;
  int h = 0;
  int frames = 1;
  double ox = 0;  // origin, from the top-left corner of a frame
  double oy = 0;
  Look look{};
};

// Every sprite, each name once.
const std::vector<SpriteDef>& sprite_catalogue();
// The sprite of that name, or nullptr.
const SpriteDef* find_sprite(const std::string& name);

}  // namespace dk
