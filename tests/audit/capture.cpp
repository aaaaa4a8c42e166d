/*
 * Ties the draw calls of a frame to the instances that issued them, measures what a call covers,
 * and paints lists of calls into a PNG. The wrapped draw handlers note index ranges into the
 * recording renderer's command list while a frame runs. A later step copies the commands and
 * labels them from those ranges, so it must follow the frame it describes. The labelled copies can
 * be measured against the sprite images or replayed, whole or filtered, through the SDL renderer.
 */
#include "tests/audit/capture.h"

#include <cmath>
#include <numbers>

namespace dk::audit {

// The handlers share ownership of the span list, so it outlives this object if they do. They hold
// the renderer by raw pointer, so the renderer must outlive them.
DrawLog::DrawLog(test::Game& game) : game_(game), spans_(std::make_shared<std::vector<Span>>()) {
  World& w = game.w();
  const RecordingRenderer* rec = &game.platform().renderer();
  for (const ObjectType* t : w.types()) {
    ObjectType& type = w.type(t->name);
    auto spans = spans_;
    // Ordinary drawing: the type's own handler, or its sprite.
    type.draw = [inner = type.draw, spans, rec](World& world, Instance& self) {
      const std::size_t first = rec->drawn_so_far();
      // Id and name are copied before the handler runs, so the span does not depend on what the
      // handler does to the instance.
      const InstanceId id = self.id;
      const std::string name = self.name();
      if (inner)
        inner(world, self);
      else
        world.draw_self(self);
      spans->push_back({id, name, first, rec->drawn_so_far()});
    };
    // A type without a GUI handler is left unset, because this wrapper has no fallback to call.
    if (type.draw_gui)
      type.draw_gui = [inner = type.draw_gui, spans, rec](World& world, Instance& self) {
        const std::size_t first = rec->drawn_so_far();
        const InstanceId id = self.id;
        const std::string name = self.name();
        inner(world, self);
        spans->push_back({id, name, first, rec->drawn_so_far()});
      };
  }
}

void DrawLog::frame() {
  // Spans are indices into one frame's commands; ranges left from earlier frames would label the
  // wrong calls.
  spans_->clear();
  game_.frames(1);
}

std::vector<Drawn> DrawLog::drawn() const {
  const auto& cmds = game_.platform().renderer().cmds();
  std::vector<Drawn> out(cmds.size());
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    out[i].cmd = cmds[i];
    out[i].by = "interstitial";  // drawn by no object: the service's overlay
  }
  // Overwrites the default label. With five commands and spans 0-2 and 2-4, command 4 stays
  // "interstitial". Where spans overlap, the one pushed later wins.
  for (const Span& s : *spans_)
    for (std::size_t i = s.first; i < s.end && i < out.size(); ++i) {
      out[i].id = s.id;
      out[i].by = s.type;
    }
  const Services& sv = game_.w().services();
  if (sv.banner_shown() && !sv.interstitial_showing()) {
    // Here x2 and y2 carry a width and height, not the opposite corner as in a rectangle call;
    // Pictures::box relies on that.
    Drawn b{};
    b.by = "banner";
    b.cmd.kind = RecordingRenderer::Cmd::Sprite;
    b.cmd.name = "reklam_banner";
    b.cmd.x = sv.banner_x();
    b.cmd.y = sv.banner_y();
    // The size the service gives, in screen pixels (the display is the screen's size).
    b.cmd.x2 = sv.banner_width();
    b.cmd.y2 = sv.banner_height();
    out.push_back(b);
  }
  return out;
}

Pictures::Pictures(const app::AssetIndex& index) : dir_(index.dir / "sprites") {
  for (const auto& [name, info] : index.sprites) info_[name] = info;
}

// The pointer stays valid as long as this object, since only the constructor fills the map.
const SpriteInfo* Pictures::info(const std::string& name) const {
  auto it = info_.find(name);
  return it == info_.end() ? nullptr : &it->second;
}

const Image& Pictures::image(const std::string& name) {
  auto it = images_.find(name);
  // A failed read is cached too, as an empty image, so callers test empty() before indexing.
  if (it == images_.end()) it = images_.emplace(name, read_png(dir_ / (name + ".png"))).first;
  return it->second;
}

Area Pictures::box(const RecordingRenderer::Cmd& c) const {
  // Rectangle corners are inclusive, hence the + 1: x 10 to 19 gives the half-open range 10 to 20.
  if (c.kind == RecordingRenderer::Cmd::Rect)
    return {std::min(c.x, c.x2), std::min(c.y, c.y2), std::max(c.x, c.x2) + 1, std::max(c.y, c.y2) + 1};
  const SpriteInfo* s = info(c.name);
  if (!s) return {};
  if (c.name == "reklam_banner" && c.x2 > 0) return {c.x, c.y, c.x + c.x2, c.y + c.y2};
  const double ax = std::abs(c.xscale), ay = std::abs(c.yscale);
  // Mirroring moves the origin to the other side: width 100, origin 30 and xscale -1 give an
  // offset of 70, so the box runs from x - 70 to x + 30.
  const double ox = (c.xscale < 0 ? s->w - s->ox : s->ox) * ax, oy = (c.yscale < 0 ? s->h - s->oy : s->oy) * ay;
  return {c.x - ox, c.y - oy, c.x - ox + s->w * ax, c.y - oy + s->h * ay};
}

double Pictures::opacity_at(const RecordingRenderer::Cmd& c, double px, double py) {
  if (c.kind == RecordingRenderer::Cmd::Rect) {
    const Area a = box(c);
    return px >= a.l && px < a.r && py >= a.t && py < a.b ? std::clamp(c.alpha, 0.0, 1.0) : 0;
  }
  const SpriteInfo* s = info(c.name);
  if (!s || c.xscale == 0 || c.yscale == 0) return 0;
  if (c.name == "reklam_banner" && c.x2 > 0) {  // the banner: an opaque strip
    const Area a = box(c);
    return px >= a.l && px < a.r && py >= a.t && py < a.b ? 1 : 0;
  }
  // Back from the screen into the picture: undo the turn about the origin, then the scale.
  const double th = c.angle * std::numbers::pi / 180;
  const double dx = px - c.x, dy = py - c.y;
  // At 90 degrees a point 10 px above the origin (dx 0, dy -10) maps to rx 10, ry 0.
  const double rx = dx * std::cos(th) - dy * std::sin(th), ry = dx * std::sin(th) + dy * std::cos(th);
  const double u = rx / c.xscale + s->ox, v = ry / c.yscale + s->oy;
  if (u < 0 || v < 0 || u >= s->w || v >= s->h) return 0;
  const Image& img = image(c.name);
  if (img.empty()) return 0;
  const int frames = std::max(1, s->frames);
  int f = c.frame % frames;
  if (f < 0) f += frames;
  // Frames lie side by side in one strip: frame 3 of a 32-wide sprite at u 5.7 reads column 101.
  const int ix = std::min(img.w - 1, f * s->w + static_cast<int>(u)), iy = std::min(img.h - 1, static_cast<int>(v));
  return img.alpha(ix, iy) * std::clamp(c.alpha, 0.0, 1.0);
}

Area Pictures::opaque_box(const RecordingRenderer::Cmd& c, double* fill) {
  if (fill) *fill = 0;
  if (c.kind == RecordingRenderer::Cmd::Rect) {
    if (fill) *fill = c.alpha >= 0.5 ? 1 : 0;
    return c.alpha >= 0.5 ? box(c) : Area{};
  }
  const SpriteInfo* s = info(c.name);
  // The call's alpha only gates the result; the pixel scan uses the picture's own alpha, so one
  // cached box serves calls of differing alpha and scale.
  if (!s || c.alpha < 0.5 || c.xscale == 0 || c.yscale == 0) return {};
  const int frames = std::max(1, s->frames);
  const int f = ((c.frame % frames) + frames) % frames;
  auto it = opaque_.find({c.name, f});
  if (it == opaque_.end()) {
    Opaque o;
    const Image& img = image(c.name);
    double l = 1e9, t = 1e9, r = -1, b = -1, n = 0;
    for (int y = 0; y < std::min(s->h, img.h); ++y)
      for (int x = 0; x < s->w && f * s->w + x < img.w; ++x)
        if (img.alpha(f * s->w + x, y) >= 0.5) {
          l = std::min(l, 1.0 * x), t = std::min(t, 1.0 * y), r = std::max(r, x + 1.0), b = std::max(b, y + 1.0);
          n += 1;
        }
    // With no pixel at half opacity r stays -1, and the default empty box is cached.
    if (r > l) o = {{l, t, r, b}, n / ((r - l) * (b - t))};
    it = opaque_.emplace(std::make_pair(c.name, f), o).first;
  }
  const Opaque& o = it->second;
  if (o.box.r <= o.box.l) return {};
  if (fill) *fill = o.fill;
  const Area whole = box(c);
  const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
  // A mirrored call flips the box within the frame: 10 to 30 of width 100 becomes 70 to 90.
  const double l = c.xscale < 0 ? s->w - o.box.r : o.box.l, t = c.yscale < 0 ? s->h - o.box.b : o.box.t;
  return {whole.l + l * sx, whole.t + t * sy, whole.l + (l + o.box.w()) * sx, whole.t + (t + o.box.h()) * sy};
}

std::vector<long> Pictures::opacities(const std::string& name, int frame) {
  std::vector<long> n(256, 0);
  const SpriteInfo* s = info(name);
  const Image& img = image(name);
  if (!s || img.empty()) return n;
  const int frames = std::max(1, s->frames);
  const int f = ((frame % frames) + frames) % frames;
  for (int y = 0; y < std::min(s->h, img.h); ++y)
    for (int x = 0; x < s->w && f * s->w + x < img.w; ++x) ++n[img.at(f * s->w + x, y)[3]];
  return n;
}

std::unique_ptr<FrameDrawer> FrameDrawer::open(const app::AssetIndex& index, std::string& error) {
  std::unique_ptr<FrameDrawer> d(new FrameDrawer());
  d->offscreen_ = SdlOffscreen::open(error);
  if (!d->offscreen_) return nullptr;
  // Built on the offscreen's renderer, so offscreen_ is declared first and destroyed last.
  d->renderer_ = std::make_unique<SdlRenderer>(d->offscreen_->renderer());
  if (!d->renderer_->ok()) {
    error = "no offscreen target";
    return nullptr;
  }
  if (!d->renderer_->load(index.dir / "sprites", index.sprites, error)) return nullptr;
  return d;
}

bool FrameDrawer::draw(const std::vector<Drawn>& calls, const Services& services, const std::filesystem::path& png,
                       std::string& error) {
  SdlRenderer& r = *renderer_;
  r.begin_frame();
  bool banner = false;
  for (const Drawn& d : calls) {
    const auto& c = d.cmd;
    // The banner entry only sets a flag; its place comes from the services, and it is painted
    // after the other calls.
    if (d.by == "banner") {
      banner = true;
      continue;
    }
    if (c.kind == RecordingRenderer::Cmd::Sprite)
      r.sprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.color, c.alpha);
    else
      r.rect(c.x, c.y, c.x2, c.y2, c.color, c.alpha);
  }
  if (banner) r.draw_banner_on_screen(services);
  return r.screenshot(png, error);
}

}  // namespace dk::audit
