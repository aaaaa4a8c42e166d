#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  bool ok = f != nullptr;
  if (ok) {
    ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok) error = "cannot write " + file.string() + ": " + std::strerror(errno);
  return ok;
}

Uint8 byte_of(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// Colours are BGR: red in the low byte.
void colour_mod(SDL_Texture* t, int bgr) {
  SDL_SetTextureColorMod(t, static_cast<Uint8>(bgr & 0xFF), static_cast<Uint8>((bgr >> 8) & 0xFF),
                         static_cast<Uint8>((bgr >> 16) & 0xFF));
}

}  // namespace

Letterbox Letterbox::fit(int w, int h) {
  Letterbox l;
  if (w <= 0 || h <= 0) return l;
  l.scale = std::min(static_cast<double>(w) / kScreenW, static_cast<double>(h) / kScreenH);
  l.x = (w - kScreenW * l.scale) / 2;
  l.y = (h - kScreenH * l.scale) / 2;
  return l;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : r_(renderer) {
  target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [name, s] : strips_)
    for (Chunk& c : s.chunks) SDL_DestroyTexture(c.texture);
  if (target_) SDL_DestroyTexture(target_);
}

bool SdlRenderer::load(const std::filesystem::path& dir, const std::vector<std::pair<std::string, SpriteInfo>>& sprites,
                       std::string& error) {
  SDL_RendererInfo ri{};
  SDL_GetRendererInfo(r_, &ri);
  const int max_w = ri.max_texture_width > 0 ? ri.max_texture_width : 1 << 30;
  for (const auto& [name, info] : sprites) {
    const std::filesystem::path file = dir / (name + ".png");
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
      error = "cannot read picture " + file.string() + ": " + IMG_GetError();
      return false;
    }
    Strip strip;
    strip.info = info;
    strip.info.frames = std::max(1, info.frames);
    if (strip.info.w <= 0) strip.info.w = surface->w / strip.info.frames;
    if (strip.info.h <= 0) strip.info.h = surface->h;
    if (surface->w < strip.info.w * strip.info.frames || surface->h < strip.info.h) {
      error = "picture " + file.string() + " is " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
              ", too small for " + std::to_string(strip.info.frames) + " frames of " + std::to_string(strip.info.w) +
              " x " + std::to_string(strip.info.h);
      SDL_FreeSurface(surface);
      return false;
    }
    // A strip wider than the renderer allows is split into several textures.
    const int per = std::max(1, std::min(strip.info.frames, max_w / std::max(1, strip.info.w)));
    for (int first = 0; first < strip.info.frames; first += per) {
      const int n = std::min(per, strip.info.frames - first);
      SDL_Rect src{first * strip.info.w, 0, n * strip.info.w, strip.info.h};
      SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Texture* t = nullptr;
      if (part) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, &src, part, nullptr);
        t = SDL_CreateTextureFromSurface(r_, part);
        SDL_FreeSurface(part);
      }
      if (!t) {
        SDL_FreeSurface(surface);
        for (Chunk& c : strip.chunks) SDL_DestroyTexture(c.texture);
        error = "cannot make a texture of " + file.string() + ": " + SDL_GetError();
        return false;
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      strip.chunks.push_back({t, first, n});
    }
    SDL_FreeSurface(surface);
    auto old = strips_.find(name);
    if (old != strips_.end())
      for (Chunk& c : old->second.chunks) SDL_DestroyTexture(c.texture);
    strips_[name] = std::move(strip);
  }
  return true;
}

const SdlRenderer::Strip* SdlRenderer::find(const std::string& name) const {
  auto it = strips_.find(name);
  return it == strips_.end() ? nullptr : &it->second;
}

void SdlRenderer::begin_frame() {
  SDL_SetRenderTarget(r_, target_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
}

void SdlRenderer::sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale,
                         double angle, int blend, double alpha) {
  // A picture we have no file for draws nothing.
  const Strip* s = find(name);
  if (!s || xscale == 0 || yscale == 0) return;
  const SpriteInfo& in = s->info;
  int f = frame % in.frames;
  if (f < 0) f += in.frames;
  const Chunk* chunk = nullptr;
  for (const Chunk& c : s->chunks)
    if (f >= c.first && f < c.first + c.frames) chunk = &c;
  if (!chunk) return;
  const SDL_Rect src{(f - chunk->first) * in.w, 0, in.w, in.h};
  const double ax = std::abs(xscale), ay = std::abs(yscale);
  // A negative scale mirrors the picture about its origin.
  const double ox = (xscale < 0 ? in.w - in.ox : in.ox) * ax;
  const double oy = (yscale < 0 ? in.h - in.oy : in.oy) * ay;
  const SDL_FRect dst{static_cast<float>(x - ox), static_cast<float>(y - oy), static_cast<float>(in.w * ax),
                      static_cast<float>(in.h * ay)};
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  int flip = SDL_FLIP_NONE;
  if (xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (yscale < 0) flip |= SDL_FLIP_VERTICAL;
  colour_mod(chunk->texture, blend);
  SDL_SetTextureAlphaMod(chunk->texture, byte_of(alpha));
  // Our angles turn counterclockwise; SDL's turn clockwise.
  SDL_RenderCopyExF(r_, chunk->texture, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, int color, double alpha) {
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  // Both corners are inside the rectangle.
  const SDL_FRect box{static_cast<float>(l), static_cast<float>(t), static_cast<float>(std::abs(x2 - x1) + 1),
                      static_cast<float>(std::abs(y2 - y1) + 1)};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, static_cast<Uint8>(color & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                         static_cast<Uint8>((color >> 16) & 0xFF), byte_of(alpha));
  SDL_RenderFillRectF(r_, &box);
}

void SdlRenderer::draw_banner(const Services& services) {
  // The full-screen interstitial covers the banner while it shows.
  if (!services.banner_shown() || services.interstitial_showing()) return;
  const Strip* s = find("reklam_banner");
  if (!s || s->chunks.empty()) return;
  const SDL_Rect src{0, 0, s->info.w, s->info.h};
  const SDL_FRect dst{static_cast<float>(services.banner_x()), static_cast<float>(services.banner_y()),
                      static_cast<float>(services.banner_width()), static_cast<float>(services.banner_height())};
  SDL_Texture* t = s->chunks.front().texture;
  colour_mod(t, kWhite);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_RenderCopyF(r_, t, &src, &dst);
}

void SdlRenderer::compose(const Services& services) {
  SDL_SetRenderTarget(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  const Letterbox box = Letterbox::fit(w, h);
  const SDL_FRect dst{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(kScreenW * box.scale),
                      static_cast<float>(kScreenH * box.scale)};
  SDL_RenderCopyF(r_, target_, nullptr, &dst);
  draw_banner(services);
}

void SdlRenderer::present(const Services& services) {
  compose(services);
  SDL_RenderPresent(r_);
}

void SdlRenderer::draw_banner_on_screen(const Services& services) {
  SDL_SetRenderTarget(r_, target_);
  draw_banner(services);
}

bool SdlRenderer::screenshot(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetRenderTarget(r_, target_);
  bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
  if (ok) {
    ok = save_png(s, file, error);
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace dk
