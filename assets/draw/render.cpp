/*
 * Turns the sprite catalogue into PNG files and plain text lists. For the full export, worker
 * threads take sprites one by one, draw each as a strip of frames and leave its text records at
 * the sprite's own index, so the lists keep the catalogue's order whichever thread finishes first.
 * The lists are written once all threads have ended and every picture succeeded. The contact sheet
 * takes a simpler path: one thread lays out all cells first, then redraws each strip straight onto
 * one large surface.
 */
#include "assets/draw/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "assets/draw/kinds.h"

namespace dk::draw {

namespace fs = std::filesystem;

namespace {

// The frames side by side; with `texts`, the lines of text of every frame, each in its frame's
// own pixels.
cairo_surface_t* strip(const SpriteDef& d, std::vector<TextRecord>* texts = nullptr,
                       std::vector<int>* text_frames = nullptr) {
  // The caller owns the returned surface and must destroy it. Cairo reports a failed creation
  // through the surface's status, not a null pointer, so the drawing below can run and the caller
  // checks afterwards.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.w * d.frames, d.h);
  cairo_t* cr = cairo_create(s);
  for (int f = 0; f < d.frames; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * d.w, 0);
    record_texts(texts, f * d.w, 0);
    draw_frame(cr, d, f);
    record_texts(nullptr);
    // Only the entries added since the last frame get the value f. If frame 0 records 2 texts and
    // frame 1 brings the total to 5, the list reads 0, 0, 1, 1, 1.
    if (texts && text_frames) text_frames->resize(texts->size(), f);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

// Writes through a temporary file, so a reader never sees half a file.
bool write_png(cairo_surface_t* s, const fs::path& file) {
  // The temporary file lies beside its target, so the rename stays within one file system. Its
  // name comes from the target's alone, so files written at the same time need different names.
  const fs::path tmp = file.string() + ".tmp";
  if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS) return false;
  std::error_code ec;
  fs::rename(tmp, file, ec);
  return !ec;
}

std::string hex(Rgb c) {
  char buf[8];
  // Clamping comes first, so a channel outside 0 to 1 still gives two digits: 0.5 becomes 127.5,
  // rounds to 128 and prints as 80.
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// texts.txt: one line of text a line, for a reader of the pictures that checks what it sees:
//   NAME FRAME LEFT TOP RIGHT BOTTOM BASELINE SIZE RRGGBB TEXT
// with the ink's box, the baseline and the font size in the frame's pixels, the colour of the
// letters, and the text itself to the end of the line.
bool write_text_list(const fs::path& dir, const std::vector<SpriteDef>& all,
                     const std::vector<std::vector<TextRecord>>& texts, const std::vector<std::vector<int>>& frames,
                     std::string& error) {
  const fs::path list = dir / "texts.txt", tmp = dir / "texts.txt.tmp";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(tmp);
    out.setf(std::ios::fixed);
    out.precision(2);
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t k = 0; k < texts[i].size(); ++k) {
        const TextRecord& t = texts[i][k];
        out << all[i].name << ' ' << frames[i][k] << ' ' << t.left << ' ' << t.top << ' ' << t.right << ' '
            << t.bottom << ' ' << t.baseline << ' ' << t.size << ' ' << hex(t.fill) << ' ' << t.text << '\n';
      }
    if (!out) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, list, ec);
  if (ec) error = "cannot write " + list.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

bool render_all(const fs::path& dir, int jobs, std::string& error) {
  const std::vector<SpriteDef>& all = sprite_catalogue();
  const fs::path sprites = dir / "sprites";
  std::error_code ec;
  fs::create_directories(sprites, ec);
  if (ec) {
    error = "cannot create " + sprites.string() + ": " + ec.message();
    return false;
  }
  // Each next++ hands out an index once, and a thread stops when its index is past the end. With 3
  // sprites and 2 threads, 0 to 4 are handed out, and 3 and 4 end the threads.
  std::atomic<std::size_t> next{0};
  std::mutex m;
  std::vector<std::string> failed;
  // Sized before the threads start and never resized while they run, so each worker fills its own
  // elements without the lock. The list of failures is shared and needs it.
  std::vector<std::vector<TextRecord>> texts(all.size());
  std::vector<std::vector<int>> text_frames(all.size());
  auto work = [&] {
    for (std::size_t i = next++; i < all.size(); i = next++) {
      cairo_surface_t* s = strip(all[i], &texts[i], &text_frames[i]);
      const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && write_png(s, sprites / (all[i].name + ".png"));
      cairo_surface_destroy(s);
      if (!ok) {
        std::lock_guard<std::mutex> lock(m);
        failed.push_back(all[i].name);
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, jobs); ++t) pool.emplace_back(work);
  // The workers hold references to this function's locals, so all are joined before any return and
  // before the results are read.
  for (std::thread& t : pool) t.join();
  if (!failed.empty()) {
    // Only the first recorded failure is named. Returning here leaves the old lists and outdated
    // pictures in place.
    error = "cannot write the picture " + failed.front();
    return false;
  }
  // Pictures no longer in the catalogue go, so the folder holds the catalogue and nothing else.
  std::set<std::string> names;
  // The names must be built just as the workers build them, or fresh pictures would be deleted
  // below.
  for (const SpriteDef& d : all) names.insert(d.name + ".png");
  for (const auto& e : fs::directory_iterator(sprites, ec)) {
    if (!names.count(e.path().filename().string())) fs::remove(e.path(), ec);
  }
  const fs::path list = dir / "sprites.txt", tmp = dir / "sprites.txt.tmp";
  {
    std::ofstream out(tmp);
    // The width is that of one frame; the picture itself is w times frames wide.
    for (const SpriteDef& d : all) out << d.name << ' ' << d.w << ' ' << d.h << ' ' << d.frames << ' ' << d.ox << ' ' << d.oy << '\n';
    if (!out) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  fs::rename(tmp, list, ec);
  if (ec) {
    error = "cannot write " + list.string() + ": " + ec.message();
    return false;
  }
  return write_text_list(dir, all, texts, text_frames, error);
}

bool write_sheet(const fs::path& file, std::string& error) {
  const std::vector<SpriteDef>& all = sprite_catalogue();
  constexpr double kSheetW = 1800, kGap = 12, kLabelH = 30, kMaxW = 420, kMaxH = 260, kMinCell = 120;
  struct Cell {
    const SpriteDef* d;
    double x, y, scale, w, h;
  };
  // Cells are placed before anything is drawn, because the surface needs its final height when it
  // is created.
  std::vector<Cell> cells;
  double x = kGap, y = kGap + 40, row_h = 0;
  for (const SpriteDef& d : all) {
    const double sw = d.w * d.frames;
    // Strips are shrunk to fit but never enlarged. One frame of 100 by 520 scales by 260 / 520 =
    // 0.5 to 50 by 260; its cell is still 120 wide, for the label, and 290 high.
    const double scale = std::min({1.0, kMaxW / sw, kMaxH / d.h});
    const double w = std::max(sw * scale, kMinCell), h = d.h * scale + kLabelH;
    // A cell is at most kMaxW wide, so it always fits once moved to a new row.
    if (x + w > kSheetW - kGap) {
      x = kGap;
      y += row_h + kGap;
      row_h = 0;
    }
    cells.push_back({&d, x, y, scale, w, h});
    x += w + kGap;
    row_h = std::max(row_h, h);
  }
  const int height = static_cast<int>(y + row_h + kGap);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kSheetW), height);
  cairo_t* cr = cairo_create(sheet);
  set(cr, rgb(0x1b1d23));
  cairo_paint(cr);
  TextStyle title;
  title.size = 22;
  title.align = -1;
  title.fill = rgb(0xe9bd55);
  draw_text(cr, "Dokun: " + std::to_string(all.size()) + " pictures", kGap, 8, 800, 30, title);
  for (const Cell& c : cells) {
    const double sw = c.d->w * c.d->frames * c.scale, sh = c.d->h * c.scale;
    // A checkerboard shows what is transparent.
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y, sw, sh);
    // The clip cuts the last squares at the picture's edge. The restore below drops it along with
    // the scaling, so the labels are drawn in sheet pixels.
    cairo_clip(cr);
    for (double cy = c.y; cy < c.y + sh; cy += 8) {
      for (double cx = c.x; cx < c.x + sw; cx += 8) {
        const bool dark = (static_cast<int>((cx - c.x) / 8) + static_cast<int>((cy - c.y) / 8)) % 2;
        set(cr, rgb(dark ? 0x2a2d35 : 0x383c46));
        cairo_rectangle(cr, cx, cy, 8, 8);
        cairo_fill(cr);
      }
    }
    cairo_surface_t* s = strip(*c.d);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, c.scale, c.scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
    cairo_restore(cr);
    TextStyle name;
    name.size = 12;
    name.min_size = 8;
    name.bold = true;
    name.condensed = true;
    name.align = -1;
    name.fill = rgb(0xf4eedd);
    std::string info = std::to_string(c.d->w) + "×" + std::to_string(c.d->h);
    if (c.d->frames > 1) info += " ×" + std::to_string(c.d->frames);
    // The label uses the cell's width, not the picture's, so narrow sprites keep room for their
    // names. The two lines end 28 pixels below the picture, within kLabelH.
    draw_text(cr, c.d->name, c.x, c.y + sh + 2, c.w, 14, name);
    name.bold = false;
    name.size = 10;
    name.fill = rgb(0x9aa3b5);
    draw_text(cr, info, c.x, c.y + sh + 16, c.w, 12, name);
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(sheet);
  if (!ok) error = "cannot write " + file.string();
  return ok;
}

}  // namespace dk::draw
