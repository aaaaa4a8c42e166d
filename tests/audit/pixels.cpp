#include "tests/audit/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace dk::audit {

namespace {

// sRGB value (0 to 255) to linear light, as WCAG 2 defines it.
double linear(double v8) {
  const double c = v8 / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The gamma-encoded lightness of a pixel (0 to 1): pictures are blended in these values, so the
// share of ink in an edge pixel is linear in them.
double luma(const std::uint8_t* p) { return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0; }

double luminance_of(const std::uint8_t* p) { return relative_luminance(p[0], p[1], p[2]); }

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double pos = q * static_cast<double>(v.size() - 1);
  const std::size_t i = static_cast<std::size_t>(pos);
  const double f = pos - static_cast<double>(i);
  return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}

// Otsu's threshold: the value that best splits the values into two groups.
double otsu(const std::vector<double>& values) {
  constexpr int kBins = 256;
  std::array<double, kBins> hist{};
  for (double v : values) hist[static_cast<std::size_t>(std::clamp(v, 0.0, 1.0) * (kBins - 1))] += 1;
  double total = 0, sum = 0;
  for (int i = 0; i < kBins; ++i) {
    total += hist[i];
    sum += i * hist[i];
  }
  double w0 = 0, sum0 = 0, best = -1;
  int best_i = kBins / 2;
  for (int i = 0; i < kBins - 1; ++i) {
    w0 += hist[i];
    sum0 += i * hist[i];
    const double w1 = total - w0;
    if (w0 == 0 || w1 == 0) continue;
    const double m0 = sum0 / w0, m1 = (sum - sum0) / w1;
    const double between = w0 * w1 * (m0 - m1) * (m0 - m1);
    if (between > best) {
      best = between;
      best_i = i;
    }
  }
  return (best_i + 0.5) / (kBins - 1);
}

struct Rect {
  int l, t, r, b;
};

Rect clip(const Image& f, double l, double t, double r, double b) {
  return {std::clamp(static_cast<int>(std::floor(l)), 0, f.w), std::clamp(static_cast<int>(std::floor(t)), 0, f.h),
          std::clamp(static_cast<int>(std::ceil(r)), 0, f.w), std::clamp(static_cast<int>(std::ceil(b)), 0, f.h)};
}

}  // namespace

Image read_png(const std::filesystem::path& file) {
  Image img;
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return img;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return img;
  img.w = c->w;
  img.h = c->h;
  img.rgba.resize(static_cast<std::size_t>(img.w) * img.h * 4);
  SDL_LockSurface(c);
  for (int y = 0; y < img.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch;
    std::copy(row, row + img.w * 4, img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * img.w * 4);
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return img;
}

double relative_luminance(double r8, double g8, double b8) {
  return 0.2126 * linear(r8) + 0.7152 * linear(g8) + 0.0722 * linear(b8);
}

double contrast_ratio(double l1, double l2) {
  const double hi = std::max(l1, l2), lo = std::min(l1, l2);
  return (hi + 0.05) / (lo + 0.05);
}

TextReading read_text(const Image& f, const Area& ink, double baseline, std::uint32_t ink_rgb) {
  TextReading out;
  // The ink's own box (where the letters are), and around it the pixels they stand on.
  const Rect core = clip(f, ink.l - 1, ink.t - 1, ink.r + 1, ink.b + 1);
  const Rect around = clip(f, ink.l - 5, ink.t - 5, ink.r + 5, ink.b + 5);
  if (core.r <= core.l || core.b <= core.t) return out;

  // Split the box's pixels into two groups by lightness; the ink is the group whose colour lies
  // nearer the colour its letters were drawn in.
  std::vector<double> values;
  for (int y = core.t; y < core.b; ++y)
    for (int x = core.l; x < core.r; ++x) values.push_back(luma(f.at(x, y)));
  const double split = otsu(values);
  double dist[2] = {0, 0}, n[2] = {0, 0};
  const double want[3] = {static_cast<double>((ink_rgb >> 16) & 0xff), static_cast<double>((ink_rgb >> 8) & 0xff),
                          static_cast<double>(ink_rgb & 0xff)};
  double mean[2][3] = {{0, 0, 0}, {0, 0, 0}};
  for (int y = core.t; y < core.b; ++y)
    for (int x = core.l; x < core.r; ++x) {
      const std::uint8_t* p = f.at(x, y);
      const int side = luma(p) > split ? 1 : 0;
      for (int k = 0; k < 3; ++k) mean[side][k] += p[k];
      n[side] += 1;
    }
  if (n[0] == 0 || n[1] == 0) return out;
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k) {
      const double d = mean[side][k] / n[side] - want[k];
      dist[side] += d * d;
    }
  const int ink_side = dist[1] < dist[0] ? 1 : 0;
  const bool ink_lighter = ink_side == 1;
  auto is_ink = [&](int x, int y) {
    return x >= core.l && x < core.r && y >= core.t && y < core.b && (luma(f.at(x, y)) > split) == ink_lighter;
  };

  std::vector<double> ink_lum, ink_luma;
  for (int y = core.t; y < core.b; ++y)
    for (int x = core.l; x < core.r; ++x)
      if (is_ink(x, y)) {
        ink_lum.push_back(luminance_of(f.at(x, y)));
        ink_luma.push_back(luma(f.at(x, y)));
      }
  if (ink_lum.size() < 3) return out;

  // What lies behind: the pixels two to four pixels away from the ink, past a thin edge drawn
  // round the letters.
  std::vector<double> behind_lum, behind_luma;
  for (int y = around.t; y < around.b; ++y)
    for (int x = around.l; x < around.r; ++x) {
      if (is_ink(x, y)) continue;
      int d = 99;
      for (int dy = -4; dy <= 4 && d > 1; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
          if (is_ink(x + dx, y + dy)) d = std::min(d, std::max(std::abs(dx), std::abs(dy)));
      if (d >= 2 && d <= 4) {
        behind_lum.push_back(luminance_of(f.at(x, y)));
        behind_luma.push_back(luma(f.at(x, y)));
      }
    }
  if (behind_lum.empty()) return out;

  // The letters' own colour is read from their full-strength pixels, not their soft edges.
  const double q = ink_lighter ? 0.75 : 0.25;
  out.ink_luminance = percentile(ink_lum, q);
  out.behind_luminance = percentile(behind_lum, 0.5);
  out.contrast = contrast_ratio(out.ink_luminance, out.behind_luminance);
  out.seen = true;

  // Height: the share of ink in each pixel, then the connected strokes that stand on the baseline;
  // the tallest of them, from the baseline to its top. Dots and accents stand apart and do not
  // count.
  const double v_ink = percentile(ink_luma, q), v_bg = percentile(behind_luma, 0.5);
  if (std::abs(v_ink - v_bg) < 1e-6) return out;
  const Rect box = clip(f, ink.l, ink.t, ink.r, ink.b);
  const int bw = box.r - box.l, bh = box.b - box.t;
  if (bw <= 0 || bh <= 0) return out;
  std::vector<double> cover(static_cast<std::size_t>(bw) * bh);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      cover[static_cast<std::size_t>(y) * bw + x] =
          std::clamp((luma(f.at(box.l + x, box.t + y)) - v_bg) / (v_ink - v_bg), 0.0, 1.0);
  std::vector<int> seen(cover.size(), 0);
  const int base_row = static_cast<int>(std::ceil(baseline)) - 1 - box.t;  // the last row above the baseline
  for (int start = 0; start < static_cast<int>(cover.size()); ++start) {
    if (seen[start] || cover[start] < 0.5) continue;
    // Flood one stroke (eight neighbours).
    std::vector<int> stack{start};
    seen[start] = 1;
    int top = bh, bottom = -1;
    double top_cover = 0;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % bw, y = i / bw;
      if (y < top) {
        top = y;
        top_cover = 0;
      }
      if (y == top) top_cover = std::max(top_cover, cover[i]);
      bottom = std::max(bottom, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= bw || ny >= bh) continue;
          const int j = ny * bw + nx;
          if (!seen[j] && cover[j] >= 0.5) {
            seen[j] = 1;
            stack.push_back(j);
          }
        }
    }
    if (bottom < base_row - 1) continue;  // floats above the baseline: a dot or an accent
    const double top_edge = box.t + top + (1 - top_cover);
    out.cap_height = std::max(out.cap_height, baseline - top_edge);
  }
  return out;
}

LetterHeight letter_height(const std::string& s) {
  bool letters = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int len = 1;
    if (c >= 0xf0) {
      cp = c & 0x07;
      len = 4;
    } else if (c >= 0xe0) {
      cp = c & 0x0f;
      len = 3;
    } else if (c >= 0xc0) {
      cp = c & 0x1f;
      len = 2;
    }
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    i += len;
    const bool upper = (cp >= 'A' && cp <= 'Z') || (cp >= 0xc0 && cp <= 0xde && cp != 0xd7) || cp == 0x11e ||
                       cp == 0x130 || cp == 0x15e;
    const bool ascender = cp == 'b' || cp == 'd' || cp == 'f' || cp == 'h' || cp == 'k' || cp == 'l' || cp == 't';
    const bool digit = cp >= '0' && cp <= '9';
    if (upper || ascender || digit) return LetterHeight::Cap;
    const bool lower = (cp >= 'a' && cp <= 'z') || (cp >= 0xdf && cp <= 0xff && cp != 0xf7) || cp == 0x11f ||
                       cp == 0x131 || cp == 0x15f;
    letters = letters || lower;
  }
  return letters ? LetterHeight::XHeight : LetterHeight::Symbols;
}

int light_strokes(const Image& f, const Area& box, double from, double to) {
  const Rect r = clip(f, box.l, box.t, box.r, box.b);
  auto light = [&](int x, int y) { return luminance_of(f.at(x, y)) > 0.5; };
  int top = -1, bottom = -1;
  for (int y = r.t; y < r.b; ++y)
    for (int x = r.l; x < r.r; ++x)
      if (light(x, y)) {
        if (top < 0) top = y;
        bottom = y;
      }
  if (top < 0) return 0;
  int most = 0;
  const int y0 = top + static_cast<int>(from * (bottom - top)), y1 = top + static_cast<int>(to * (bottom - top));
  for (int y = y0; y <= y1; ++y) {
    int runs = 0, run = 0;
    for (int x = r.l; x <= r.r; ++x) {
      if (x < r.r && light(x, y)) {
        ++run;
      } else {
        if (run >= 2) ++runs;
        run = 0;
      }
    }
    most = std::max(most, runs);
  }
  return most;
}

}  // namespace dk::audit
