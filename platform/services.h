// Services a device gives and this machine has not, as our own local layer:
// - an advertising service: a banner area and a full-screen interstitial that the player closes;
//   a load turns "Ready" after a short delay, counted in frames;
// - the system: opening an address, whether the device is online, the tilt along one axis and the
//   display size. The back end fills these in (SDL on a device; the headless runner traces links
//   instead of opening them).
#pragma once

#include <functional>
#include <string>

#include "platform/types.h"

namespace dk {

class TraceSink;
class Renderer;

struct SystemHooks {
  std::function<void(const std::string&)> open_url;  // never through a shell
  std::function<bool()> online;
  std::function<double()> tilt_y;  // the device's tilt along its y axis, 0 when unknown
  int display_w = kScreenW;        // in device pixels
  int display_h = kScreenH;
};

class Services {
 public:
  // Frames a requested interstitial takes to become "Ready".
  static constexpr int kLoadFrames = 30;
  // The close button of a shown interstitial, in screen coordinates.
  static constexpr double kCloseX = 730, kCloseY = 10, kCloseW = 60, kCloseH = 60;

  void set_hooks(SystemHooks hooks) { hooks_ = std::move(hooks); }
  void set_trace(TraceSink* trace, const long* frame) {
    trace_ = trace;
    frame_ = frame;
  }

  // Advertising.
  void ads_start(const std::string& unit_id);
  void banner_add(const std::string& unit_id, int size_type, double x, double y);
  void banner_move(double x, double y);
  double banner_width() const { return banner_ ? banner_w_ : 0; }
  double banner_height() const { return banner_ ? banner_h_ : 0; }
  void banner_remove();
  void interstitial_load();
  std::string interstitial_status() const;
  void interstitial_show();
  bool ads_started() const { return started_; }
  bool banner_shown() const { return banner_; }
  double banner_x() const { return banner_x_; }
  double banner_y() const { return banner_y_; }
  bool interstitial_showing() const { return showing_; }
  // A touch going down while the interstitial shows: closes it on its close button. The
  // interstitial takes every touch while it shows.
  void interstitial_touch(double x, double y);

  // System.
  void open_url(const std::string& url);
  bool online() const { return hooks_.online ? hooks_.online() : false; }
  double tilt_y() const { return hooks_.tilt_y ? hooks_.tilt_y() : 0.0; }
  int display_w() const { return hooks_.display_w; }
  int display_h() const { return hooks_.display_h; }

  // Once per frame.
  void tick();
  // Draws the interstitial over everything while it shows.
  void draw_overlay(Renderer& r) const;

 private:
  long now() const { return frame_ ? *frame_ : 0; }
  void trace(const std::string& what) const;

  SystemHooks hooks_;
  TraceSink* trace_ = nullptr;
  const long* frame_ = nullptr;
  bool started_ = false;
  bool banner_ = false;
  double banner_x_ = 0, banner_y_ = 0, banner_w_ = 0, banner_h_ = 0;
  int load_left_ = -1;  // frames until a requested load is ready; -1 when none is under way
  bool ready_ = false;
  bool showing_ = false;
};

}  // namespace dk
