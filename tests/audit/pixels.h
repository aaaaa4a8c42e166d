// The audit's own reading of a drawn frame: pixels, luminance and contrast as WCAG defines them,
// and the size and contrast of a line of text found in the pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dk::audit {

// An RGBA picture, 8 bits a channel, straight (not premultiplied) alpha.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;  // w * h * 4
  bool empty() const { return w == 0 || h == 0; }
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
  double alpha(int x, int y) const { return at(x, y)[3] / 255.0; }
};

// Reads a PNG; an empty image when it cannot be read.
Image read_png(const std::filesystem::path& file);

// WCAG relative luminance of an sRGB colour (0 to 1), and the contrast ratio of two luminances.
double relative_luminance(double r8, double g8, double b8);
double contrast_ratio(double l1, double l2);

// A box in screen pixels: l <= x < r, t <= y < b.
struct Area {
  double l = 0, t = 0, r = 0, b = 0;
  double w() const { return r - l; }
  double h() const { return b - t; }
};

// What the frame shows of one line of text whose ink the picture catalogue puts in `ink` (screen
// pixels), with its baseline and the colour its letters are drawn in.
struct TextReading {
  bool seen = false;       // ink told apart from what lies behind it
  double cap_height = 0;   // the tallest stroke standing on the baseline, in pixels
  double contrast = 1;     // of the ink against the pixels around it
  double ink_luminance = 0, behind_luminance = 0;
};
TextReading read_text(const Image& frame, const Area& ink, double baseline, std::uint32_t ink_rgb);

// Whether a line's letters reach the cap height (capitals, digits, ascenders) or only the
// x-height; lines of symbols alone have no height to check.
enum class LetterHeight { Cap, XHeight, Symbols };
LetterHeight letter_height(const std::string& utf8);

// The most separate light strokes (luminance above one half) that cross one row of the box's
// light part, over the rows from `from` to `to` of its height (0 its top, 1 its bottom): the
// fingers of a hand drawn light on a dark button.
int light_strokes(const Image& frame, const Area& box, double from, double to);

}  // namespace dk::audit
