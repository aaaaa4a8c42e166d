#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <thread>

#include "app/echo.h"
#include "platform/services.h"

namespace dk {

namespace {

// Encodes a surface as PNG and writes it, every write checked: SDL_image's own file writer drops
// write errors, so a full disk would leave a broken picture behind a reported success.
bool save_png(SDL_Surface* s, const std::filesystem::path& file, std::string& error) {
  std::string png;
  SDL_RWops* mem = SDL_AllocRW();
  if (!mem) {
    error = SDL_GetError();
    return false;
  }
  // A write-only stream into `png`; SDL_AllocRW leaves every member to be set.
  mem->type = SDL_RWOPS_UNKNOWN;
  mem->hidden.unknown.data1 = &png;
  mem->size = [](SDL_RWops*) -> Sint64 { return -1; };
  mem->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  mem->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  mem->close = [](SDL_RWops*) { return 0; };
  mem->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  const bool encoded = IMG_SavePNG_RW(s, mem, 0) == 0;
  SDL_FreeRW(mem);
  if (!encoded) {
    error = "cannot write " + app::echo_text(file.string()) + ": " + IMG_GetError();
    return false;
  }
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  bool ok = f != nullptr;
  if (ok) {
    ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok) error = "cannot write " + app::echo_text(file.string()) + ": " + std::strerror(errno);
  return ok;
}

// Values outside 0 to 1 are clamped before scaling; 0.5 gives 127.5, which rounds to 128.
Uint8 byte_of(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Colours are BGR: red in the low byte.
void colour_mod(SDL_Texture* t, int bgr) {
  // For example 0x0080FF gives red 255, green 128 and blue 0.
  SDL_SetTextureColorMod(t, static_cast<Uint8>(bgr & 0xFF), static_cast<Uint8>((bgr >> 8) & 0xFF),
                         static_cast<Uint8>((bgr >> 16) & 0xFF));
}

// Rectangles that merely share an edge do not meet: one covering x 0 to 10 and one starting at x
// 10 fail the strict comparison.
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The result can hold pixels that were in neither rectangle, so whoever clears it has to repaint
// everything that reaches into it.
SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), bo = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, bo - t};
}

// The pixels from (l, t) to (r, b), a pixel more on every side for the renderers' rounding, on the
// screen.
SDL_Rect pixels_of(double l, double t, double r, double b) {
  // From 10.2 to 20.5 the span becomes 9 to 22, 13 pixels wide. A box wholly off the screen ends
  // up with zero width or height, which update_target does not mark for repainting.
  const int x1 = std::max(0, static_cast<int>(std::floor(std::max(-1e6, l))) - 1);
  const int y1 = std::max(0, static_cast<int>(std::floor(std::max(-1e6, t))) - 1);
  const int x2 = std::min(kScreenW, static_cast<int>(std::ceil(std::min(1e6, r))) + 1);
  const int y2 = std::min(kScreenH, static_cast<int>(std::ceil(std::min(1e6, b))) + 1);
  return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// A picture file decoded into its textures' pixels, one surface per texture.
struct Decoded {
  std::vector<SurfacePtr> parts;
  std::string error;
};

// Decodes `<dir>/NAME.png` and cuts it into strips of whole frames no wider than `max_w`.
Decoded decode(const std::filesystem::path& dir, const std::string& name, const SpriteInfo& info, int max_w) {
  Decoded d;
  const std::filesystem::path file = dir / (name + ".png");
  const SurfacePtr surface(IMG_Load(file.string().c_str()));
  if (!surface) {
    d.error = "cannot read picture " + app::echo_text(file.string()) + ": " + IMG_GetError();
    return d;
  }
  SpriteInfo in = info;
  in.frames = std::max(1, info.frames);
  if (in.w <= 0) in.w = surface->w / in.frames;
  if (in.h <= 0) in.h = surface->h;
  if (surface->w < in.w * in.frames || surface->h < in.h) {
    d.error = "picture " + app::echo_text(file.string()) + " is " + std::to_string(surface->w) + " x " +
              std::to_string(surface->h) + ", too small for " + std::to_string(in.frames) + " frames of " +
              std::to_string(in.w) + " x " + std::to_string(in.h);
    return d;
  }
  // A strip wider than the renderer allows is split into several textures.
  const int per = std::max(1, std::min(in.frames, max_w / std::max(1, in.w)));
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  for (int first = 0; first < in.frames; first += per) {
    const int count = std::min(per, in.frames - first);
    SDL_Rect src{first * in.w, 0, count * in.w, in.h};
    SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (part) SDL_BlitSurface(surface.get(), &src, part.get(), nullptr);
    d.parts.push_back(std::move(part));
  }
  return d;
}

}  // namespace

// The smaller ratio wins so the whole screen fits, and the rest is split evenly: 1600 x 1000 gives
// ratios 2 and 2.08, so scale 2, x 0 and y (1000 - 960) / 2 = 20. An empty size returns the
// default letterbox.
Letterbox Letterbox::fit(int w, int h) {
  Letterbox l;
  if (w <= 0 || h <= 0) return l;
  l.scale = std::min(static_cast<double>(w) / kScreenW, static_cast<double>(h) / kScreenH);
  l.x = (w - kScreenW * l.scale) / 2;
  l.y = (h - kScreenH * l.scale) / 2;
  return l;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : r_(renderer) {
  target_.reset(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH));
  if (target_) SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
  SDL_RendererInfo info{};
  keeps_pixels_ = SDL_GetRendererInfo(r_, &info) == 0 && info.name && SDL_strcmp(info.name, "software") == 0 &&
                  SDL_RenderGetWindow(r_) != nullptr;
}

bool SdlRenderer::load(const std::filesystem::path& dir, const std::vector<std::pair<std::string, SpriteInfo>>& sprites,
                       std::string& error) {
  SDL_RendererInfo ri{};
  SDL_GetRendererInfo(r_, &ri);
  const int max_w = ri.max_texture_width > 0 ? ri.max_texture_width : 1 << 30;

  // The files are decoded in order on other threads, a few ahead of this one, which alone may make
  // textures; what is decoded and not yet made into textures stays within those few.
  const std::size_t n = sprites.size();
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t decoders = std::min<std::size_t>(hw > 2 ? hw - 2 : 1, 6);
  const std::size_t ahead = decoders + 1;  // the file this thread takes next, and those decoding behind it
  std::deque<std::future<Decoded>> coming;
  std::size_t next = 0;  // the next file to start decoding
  auto start_decoding = [&] {
    for (; next < n && coming.size() < ahead; ++next)
      coming.push_back(std::async(std::launch::async, [&dir, &sprite = sprites[next], max_w] {
        Decoded d = decode(dir, sprite.first, sprite.second, max_w);
        SDL_TLSCleanup();  // what SDL keeps for this thread (its error text) goes with the thread
        return d;
      }));
  };

  std::vector<Strip> loaded(n);
  bool ok = true;
  for (std::size_t i = 0; i < n && ok; ++i) {
    start_decoding();
    Decoded d = coming.front().get();
    coming.pop_front();
    const auto& [name, info] = sprites[i];
    Strip& strip = loaded[i];
    strip.info = info;
    strip.info.frames = std::max(1, info.frames);
    ok = d.error.empty();
    if (!ok) error = d.error;
    const int per = d.parts.empty() ? 1 : (strip.info.frames + static_cast<int>(d.parts.size()) - 1) /
                                              static_cast<int>(d.parts.size());
    for (std::size_t k = 0; k < d.parts.size() && ok; ++k) {
      SDL_Surface* part = d.parts[k].get();
      if (strip.info.w <= 0 && part) strip.info.w = part->w / std::min(per, strip.info.frames);
      if (strip.info.h <= 0 && part) strip.info.h = part->h;
      TexturePtr t(part ? SDL_CreateTextureFromSurface(r_, part) : nullptr);
      if (!t) {
        ok = false;
        error = "cannot make a texture of " + app::echo_text((dir / (name + ".png")).string()) + ": " +
                SDL_GetError();
      } else {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        const int first = static_cast<int>(k) * per;
        strip.chunks.push_back({std::move(t), first, std::min(per, strip.info.frames - first)});
      }
    }
  }
  // On failure the files still being decoded are waited for and dropped with `coming`.
  if (!ok) return false;
  for (std::size_t i = 0; i < n; ++i) {
    auto old = index_.find(sprites[i].first);
    if (old != index_.end()) {
      strips_[static_cast<std::size_t>(old->second)] = std::move(loaded[i]);
    } else {
      index_.emplace(sprites[i].first, static_cast<int>(strips_.size()));
      strips_.push_back(std::move(loaded[i]));
    }
  }
  // Textures were replaced: the handles stay, but no kept call may be reused.
  whole_ = true;
  frame_.clear();
  shown_.clear();
  pictures_changed();
  return true;
}

// The handle is the position in strips_. An unknown name gives -1, which sprite_by_handle ignores.
int SdlRenderer::sprite_handle(const std::string& name) {
  auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

void SdlRenderer::begin_frame() {
  frame_.clear();
  pending_ = true;
  // Until a frame has been put on the window, frames are drawn as their calls come: a renderer
  // that is only read (a screenshot, a test) holds each frame at once.
  immediate_ = !ever_shown_;
  if (immediate_) {
    SDL_SetRenderTarget(r_, target_.get());
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
}

// Nothing is painted yet: the frame waits in frame_ until compose, screenshot or
// draw_banner_on_screen calls update_target.
void SdlRenderer::end_frame() {}

void SdlRenderer::keep(const Call& c) {
  frame_.push_back(c);
  if (!immediate_) return;
  SDL_SetRenderTarget(r_, target_.get());
  issue(c);
}

void SdlRenderer::sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale,
                         double angle, int blend, double alpha) {
  // A picture we have no file for draws nothing.
  auto it = index_.find(name);
  if (it != index_.end()) draw_strip(strips_[static_cast<std::size_t>(it->second)], frame, x, y, xscale, yscale, angle,
                                     blend, alpha);
}

void SdlRenderer::sprite_by_handle(int handle, int frame, double x, double y, double xscale, double yscale,
                                   double angle, int blend, double alpha) {
  if (handle >= 0 && handle < static_cast<int>(strips_.size()))
    draw_strip(strips_[static_cast<std::size_t>(handle)], frame, x, y, xscale, yscale, angle, blend, alpha);
}

void SdlRenderer::draw_strip(const Strip& s, int frame, double x, double y, double xscale, double yscale,
                             double angle, int blend, double alpha) {
  if (xscale == 0 || yscale == 0) return;
  const SpriteInfo& in = s.info;
  int f = frame % in.frames;
  if (f < 0) f += in.frames;
  const Chunk* chunk = nullptr;
  for (const Chunk& c : s.chunks)
    if (f >= c.first && f < c.first + c.frames) chunk = &c;
  if (!chunk) return;
  Call c;
  c.texture = chunk->texture.get();
  c.src = {(f - chunk->first) * in.w, 0, in.w, in.h};
  const double ax = std::abs(xscale), ay = std::abs(yscale);
  // A negative scale mirrors the picture about its origin.
  const double ox = (xscale < 0 ? in.w - in.ox : in.ox) * ax;
  const double oy = (yscale < 0 ? in.h - in.oy : in.oy) * ay;
  c.dst = {static_cast<float>(x - ox), static_cast<float>(y - oy), static_cast<float>(in.w * ax),
           static_cast<float>(in.h * ay)};
  c.centre = {static_cast<float>(ox), static_cast<float>(oy)};
  int flip = SDL_FLIP_NONE;
  if (xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (yscale < 0) flip |= SDL_FLIP_VERTICAL;
  c.flip = static_cast<SDL_RendererFlip>(flip);
  // Our angles turn counterclockwise; SDL's turn clockwise.
  c.angle = -angle;
  c.r = static_cast<Uint8>(blend & 0xFF);
  c.g = static_cast<Uint8>((blend >> 8) & 0xFF);
  c.b = static_cast<Uint8>((blend >> 16) & 0xFF);
  c.a = byte_of(alpha);
  const bool turned = std::fmod(angle, 360.0) != 0;
  c.plain = !turned && flip == SDL_FLIP_NONE && c.dst.w == static_cast<float>(in.w) &&
            c.dst.h == static_cast<float>(in.h);
  if (!turned) {
    c.bounds = pixels_of(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
  } else {
    // Whatever the turn, the picture stays within a circle about its centre of turning.
    const double cx = c.dst.x + c.centre.x, cy = c.dst.y + c.centre.y;
    const double rx = std::max<double>(c.centre.x, c.dst.w - c.centre.x);
    const double ry = std::max<double>(c.centre.y, c.dst.h - c.centre.y);
    const double radius = std::hypot(rx, ry) + 1;
    c.bounds = pixels_of(cx - radius, cy - radius, cx + radius, cy + radius);
  }
  keep(c);
}

// The corners may come in any order. From x 10 to 19 the width is 10. No texture is set, which is
// how issue tells a rectangle from a sprite.
void SdlRenderer::rect(double x1, double y1, double x2, double y2, int color, double alpha) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  Call c;
  // Both corners are inside the rectangle.
  c.dst = {static_cast<float>(l), static_cast<float>(t), static_cast<float>(std::abs(x2 - x1) + 1),
           static_cast<float>(std::abs(y2 - y1) + 1)};
  c.r = static_cast<Uint8>(color & 0xFF);
  c.g = static_cast<Uint8>((color >> 8) & 0xFF);
  c.b = static_cast<Uint8>((color >> 16) & 0xFF);
  c.a = byte_of(alpha);
  c.bounds = pixels_of(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
  keep(c);
}

// The bounds and the plain flag are left out because they follow from the fields compared. A new
// field that affects the pixels has to be added here, or its changes would not be repainted.
bool SdlRenderer::Call::operator==(const Call& o) const {
  return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
         dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
         centre.x == o.centre.x && centre.y == o.centre.y && flip == o.flip && r == o.r && g == o.g && b == o.b &&
         a == o.a;
}

void SdlRenderer::issue(const Call& c) {
  if (!c.texture) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &c.dst);
    return;
  }
  // Colour and alpha stay set on a texture, and several calls can share one, so both are set
  // before each copy.
  SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(c.texture, c.a);
  SDL_RenderCopyExF(r_, c.texture, &c.src, &c.dst, c.angle, &c.centre, c.flip);
}

void SdlRenderer::update_target() {
  if (!pending_) return;
  pending_ = false;
  const SDL_Rect screen{0, 0, kScreenW, kScreenH};
  if (immediate_) {  // drawn already
    shown_ = frame_;
    whole_ = false;
    unshown_.assign(1, screen);
    return;
  }
  dirty_.clear();
  if (whole_) {
    dirty_.push_back(screen);
  } else {
    // Match the calls in order; a call that differs is looked for a few calls further on either
    // side, so one call more or less does not make all the calls after it differ.
    constexpr std::size_t kLook = 8;
    std::size_t i = 0, j = 0;
    const std::size_t n = shown_.size(), m = frame_.size();
    auto mark = [&](const Call& c) {
      if (c.bounds.w > 0 && c.bounds.h > 0) dirty_.push_back(c.bounds);
    };
    while (i < n && j < m) {
      if (shown_[i] == frame_[j]) {
        ++i;
        ++j;
        continue;
      }
      std::size_t skip_new = 0, skip_old = 0;
      for (std::size_t d = 1; d <= kLook && !skip_new && !skip_old; ++d) {
        if (j + d < m && frame_[j + d] == shown_[i]) skip_new = d;
        else if (i + d < n && shown_[i + d] == frame_[j]) skip_old = d;
      }
      if (skip_new) {
        for (std::size_t k = 0; k < skip_new; ++k) mark(frame_[j + k]);
        j += skip_new;
      } else if (skip_old) {
        for (std::size_t k = 0; k < skip_old; ++k) mark(shown_[i + k]);
        i += skip_old;
      } else {
        mark(shown_[i++]);
        mark(frame_[j++]);
      }
    }
    for (; i < n; ++i) mark(shown_[i]);
    for (; j < m; ++j) mark(frame_[j]);
    // Boxes that meet become one (so none is drawn twice), and a box grows to hold every scaled,
    // turned or mirrored call that reaches into it, until nothing changes.
    for (bool changed = !dirty_.empty(); changed;) {
      changed = false;
      for (std::size_t a = 0; a < dirty_.size(); ++a)
        for (std::size_t b = a + 1; b < dirty_.size(); ++b)
          if (meets(dirty_[a], dirty_[b])) {
            dirty_[a] = joined(dirty_[a], dirty_[b]);
            dirty_[b] = dirty_.back();
            dirty_.pop_back();
            changed = true;
            b = a;
          }
      for (SDL_Rect& d : dirty_)
        for (const Call& c : frame_)
          if (!c.plain && meets(d, c.bounds)) {
            const SDL_Rect grown = joined(d, c.bounds);
            if (grown.x != d.x || grown.y != d.y || grown.w != d.w || grown.h != d.h) {
              d = grown;
              changed = true;
            }
          }
    }
  }
  SDL_SetRenderTarget(r_, target_.get());
  for (const SDL_Rect& d : dirty_) {
    SDL_RenderSetClipRect(r_, &d);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderFillRect(r_, &d);
    for (const Call& c : frame_)
      if (meets(d, c.bounds)) issue(c);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  unshown_.insert(unshown_.end(), dirty_.begin(), dirty_.end());
  // Frames drawn but not put on the window (screenshots) leave many boxes: then the whole screen.
  constexpr std::size_t kMostBoxes = 64;
  if (unshown_.size() > kMostBoxes) unshown_.assign(1, screen);
  shown_.swap(frame_);
  frame_ = shown_;  // the calls stay the last frame's until the next one begins
  whole_ = false;
}

void SdlRenderer::draw_banner(const Services& services) {
  // The full-screen interstitial covers the banner while it shows.
  if (!services.banner_shown() || services.interstitial_showing()) return;
  auto it = index_.find("reklam_banner");
  if (it == index_.end()) return;
  const Strip& s = strips_[static_cast<std::size_t>(it->second)];
  if (s.chunks.empty()) return;
  const SDL_Rect src{0, 0, s.info.w, s.info.h};
  const SDL_FRect dst{static_cast<float>(services.banner_x()), static_cast<float>(services.banner_y()),
                      static_cast<float>(services.banner_width()), static_cast<float>(services.banner_height())};
  SDL_Texture* t = s.chunks.front().texture.get();
  colour_mod(t, kWhite);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderCopyF(r_, t, &src, &dst);
}

SDL_Rect SdlRenderer::banner_box(const Services& services) const {
  if (!services.banner_shown() || services.interstitial_showing() || index_.find("reklam_banner") == index_.end()) return {};
  // A pixel more on every side for the renderers' rounding.
  const int l = static_cast<int>(std::floor(services.banner_x())) - 1;
  const int t = static_cast<int>(std::floor(services.banner_y())) - 1;
  const int r = static_cast<int>(std::ceil(services.banner_x() + services.banner_width())) + 1;
  const int b = static_cast<int>(std::ceil(services.banner_y() + services.banner_height())) + 1;
  return {l, t, r - l, b - t};
}

bool SdlRenderer::compose(const Services& services) {
  update_target();
  ever_shown_ = true;
  composed_.clear();
  SDL_SetRenderTarget(r_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  const SDL_Rect banner = banner_box(services);
  const bool same_window = !recompose_ && w == out_w_ && h == out_h_ && SDL_RectEquals(&banner, &banner_);
  if (same_window && unshown_.empty()) return false;  // the window shows this picture already
  const Letterbox box = Letterbox::fit(w, h);
  // Parts are copied alone where a pixel of the frame is a pixel of the window (not scaled, at a
  // whole pixel), and none lies under the banner, which is drawn over the frame.
  const int ox = static_cast<int>(box.x), oy = static_cast<int>(box.y);
  bool parts = keeps_pixels_ && same_window && box.scale == 1 && box.x == ox && box.y == oy;
  for (std::size_t k = 0; parts && k < unshown_.size(); ++k) {
    const SDL_Rect& d = unshown_[k];
    parts = !meets({d.x + ox, d.y + oy, d.w, d.h}, banner);
  }
  if (parts) {
    for (const SDL_Rect& d : unshown_) {
      const SDL_Rect to{d.x + ox, d.y + oy, d.w, d.h};
      SDL_RenderCopy(r_, target_.get(), &d, &to);
      composed_.push_back(to);
    }
  } else {
    const SDL_FRect dst{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(kScreenW * box.scale),
                        static_cast<float>(kScreenH * box.scale)};
    // The bars are cleared; a window the screen fills has none.
    if (dst.x != 0 || dst.y != 0 || dst.w != static_cast<float>(w) || dst.h != static_cast<float>(h)) {
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderClear(r_);
    }
    SDL_RenderCopyF(r_, target_.get(), nullptr, &dst);
    draw_banner(services);
    composed_.push_back({0, 0, w, h});
  }
  unshown_.clear();
  recompose_ = false;
  out_w_ = w;
  out_h_ = h;
  banner_ = banner;
  return true;
}

void SdlRenderer::window_event(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) redraw_all();
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) window_changed();
}

bool SdlRenderer::present(const Services& services) {
  if (!compose(services)) return false;
  if (keeps_pixels_) {
    // Only the changed boxes of the window's surface go to the display.
    SDL_RenderFlush(r_);
    SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(r_), composed_.data(), static_cast<int>(composed_.size()));
  } else {
    SDL_RenderPresent(r_);
  }
  return true;
}

void SdlRenderer::draw_banner_on_screen(const Services& services) {
  update_target();
  SDL_SetRenderTarget(r_, target_.get());
  draw_banner(services);
  whole_ = true;  // the banner is not one of the kept calls
  unshown_.assign(1, {0, 0, kScreenW, kScreenH});
}

bool SdlRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  update_target();
  const SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetRenderTarget(r_, target_.get());
  bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok) {
    ok = save_png(s.get(), file, error);
  }
  return ok;
}

}  // namespace dk
