// What the objects draw with. The world draws every frame through this interface; the SDL
// renderer puts it on the window (or an offscreen target for screenshots), the recording renderer
// keeps the calls for tests.
#pragma once

#include <string>
#include <vector>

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

  // The screen layer's coordinate space.
  void set_gui_size(int w, int h) {
    gui_w_ = w;
    gui_h_ = h;
  }
  int gui_w() const { return gui_w_; }
  int gui_h() const { return gui_h_; }

 private:
  int gui_w_ = kScreenW;
  int gui_h_ = kScreenH;
};

// Keeps the draw calls of the last frame.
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

  void begin_frame() override { cmds_.clear(); }
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale, double angle,
              int blend, double alpha) override {
    cmds_.push_back({Cmd::Sprite, name, frame, x, y, 0, 0, xscale, yscale, angle, blend, alpha});
  }
  void rect(double x1, double y1, double x2, double y2, int color, double alpha) override {
    cmds_.push_back({Cmd::Rect, "", 0, x1, y1, x2, y2, 1, 1, 0, color, alpha});
  }
  const std::vector<Cmd>& cmds() const { return cmds_; }

 private:
  std::vector<Cmd> cmds_;
};

}  // namespace dk
