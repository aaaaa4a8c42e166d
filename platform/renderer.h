// What the objects draw with. The world draws every frame through this interface; the SDL
// renderer puts it on the window (or an offscreen target for screenshots), the recording renderer
// keeps the calls for tests.
//
// A picture may be drawn by name, or by a handle taken once for its name: the world takes a handle
// per sprite name and draws by it, so no frame looks a name up. Handles stay valid until the
// renderer's pictures change, which `pictures_generation` tells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets_table.h"
#include "platform/types.h"

namespace dk {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void begin_frame() {}
  // A sprite frame with its origin at (x, y), scaled, turned by `angle` degrees counterclockwise,
  // multiplied by the BGR colour `blend` and drawn with `alpha`.
  virtual void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale,
                      double angle, int blend, double alpha) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, int color, double alpha) = 0;
  virtual void end_frame() {}

  // The handle of a picture name; a negative handle draws nothing. By default a handle stands for
  // the name and draws through `sprite`.
  virtual int sprite_handle(const std::string& name) {
    auto it = handles_.find(name);
    if (it != handles_.end()) return it->second;
    names_.push_back(name);
    return handles_[name] = static_cast<int>(names_.size()) - 1;
  }
  virtual void sprite_by_handle(int handle, int frame, double x, double y, double xscale, double yscale, double angle,
                                int blend, double alpha) {
    if (handle >= 0 && handle < static_cast<int>(names_.size()))
      sprite(names_[static_cast<std::size_t>(handle)], frame, x, y, xscale, yscale, angle, blend, alpha);
  }
  // Starts at 1 and grows whenever the renderer's pictures change.
  unsigned pictures_generation() const { return pictures_generation_; }

  // The screen layer's coordinate space.
  void set_gui_size(int w, int h) {
    gui_w_ = w;
    gui_h_ = h;
  }
  int gui_w() const { return gui_w_; }
  int gui_h() const { return gui_h_; }

 protected:
  void pictures_changed() { ++pictures_generation_; }

 private:
  int gui_w_ = kScreenW;
  int gui_h_ = kScreenH;
  unsigned pictures_generation_ = 1;
  std::vector<std::string> names_;
  NameMap<int> handles_;
};

// Keeps the draw calls of the last frame. The calls' storage is kept from frame to frame (a call
// takes the place of the one drawn in the same place the frame before), so a frame like the one
// before allocates nothing.
class RecordingRenderer : public Renderer {
 public:
  struct Cmd {
    enum Kind { Sprite, Rect } kind;
    std::string name;
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0, xscale = 1, yscale = 1, angle = 0;
    int color = kWhite;
    double alpha = 1;
  };

  void begin_frame() override { used_ = 0; }
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale, double angle,
              int blend, double alpha) override {
    Cmd& c = next();
    c.kind = Cmd::Sprite;
    c.name.assign(name);
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.x2 = c.y2 = 0;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.color = blend;
    c.alpha = alpha;
  }
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override {
    Cmd& c = next();
    c.kind = Cmd::Rect;
    c.name.clear();
    c.frame = 0;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.xscale = c.yscale = 1;
    c.angle = 0;
    c.color = color;
    c.alpha = alpha;
  }
  void end_frame() override { cmds_.resize(used_, Cmd{Cmd::Rect, {}}); }
  // The calls of the last whole frame.
  const std::vector<Cmd>& cmds() const { return cmds_; }
  // How many calls the frame being drawn has made so far (after its end: all of them).
  std::size_t drawn_so_far() const { return used_; }

 private:
  Cmd& next() {
    if (used_ == cmds_.size()) cmds_.push_back({Cmd::Rect, {}});
    return cmds_[used_++];
  }
  std::vector<Cmd> cmds_;
  std::size_t used_ = 0;
};

}  // namespace dk
