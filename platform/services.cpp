/*
 * Holds the advertising state as plain flags and numbers, and passes most changes to the trace
 * sink if one is set. An interstitial goes from load through the countdown in tick() to ready,
 * shown and closed; a call out of that order does nothing. The banner is only recorded here, not
 * drawn.
 */
#include "platform/services.h"

#include "platform/renderer.h"
#include "platform/trace.h"

namespace dk {

void Services::trace(const std::string& what) const {
  if (trace_) trace_->ad(now(), what);
}

void Services::ads_start(const std::string& /*unit_id*/) {
  started_ = true;
  trace("start");
}

void Services::banner_add(const std::string& /*unit_id*/, int /*size_type*/, double x, double y) {
  // The program only asks for size type 1, the standard 320 x 50 banner.
  banner_w_ = 320;
  banner_h_ = 50;
  banner_x_ = x;
  banner_y_ = y;
  banner_ = true;
  trace("banner_add");
}

void Services::banner_move(double x, double y) {
  if (!banner_) return;
  banner_x_ = x;
  banner_y_ = y;
}

void Services::banner_remove() {
  if (!banner_) return;
  banner_ = false;
  trace("banner_remove");
}

void Services::interstitial_load() {
  // A load may start while an interstitial shows; the ready one then waits, as interstitial_show()
  // refuses until the first is closed.
  if (ready_ || load_left_ >= 0) return;
  load_left_ = kLoadFrames;
  trace("interstitial_load");
}

std::string Services::interstitial_status() const {
  if (ready_) return "Ready";
  if (load_left_ >= 0) return "Loading";
  return "Not loaded";
}

void Services::interstitial_show() {
  if (!ready_ || showing_) return;
  ready_ = false;
  showing_ = true;
  trace("interstitial_show");
}

void Services::interstitial_touch(double x, double y) {
  if (!showing_) return;
  // The far edges are outside: x = 789.9 closes it, x = 790 does not.
  if (x >= kCloseX && x < kCloseX + kCloseW && y >= kCloseY && y < kCloseY + kCloseH) {
    showing_ = false;
    trace("interstitial_close");
  }
}

void Services::open_url(const std::string& url) {
  if (trace_) trace_->open_url(now(), url);
  if (hooks_.open_url) hooks_.open_url(url);
}

void Services::tick() {
  if (load_left_ > 0) --load_left_;
  // Tested after the decrement, so the 30th tick after a load makes it ready; -1 then keeps later
  // ticks idle.
  if (load_left_ == 0) {
    load_left_ = -1;
    ready_ = true;
  }
}

void Services::draw_overlay(Renderer& r) const {
  if (!showing_) return;
  r.sprite("reklam_tam_ekran", 0, 0, 0, 1, 1, 0, kWhite, 1);
  r.sprite("reklam_kapat", 0, kCloseX, kCloseY, 1, 1, 0, kWhite, 1);
}

}  // namespace dk
