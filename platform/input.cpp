#include "platform/input.h"

#include <algorithm>

namespace dk {

void Input::begin_frame() {
  // Touches that ended last frame are gone now; key releases held back from last frame apply.
  for (Touch& t : touches_) {
    if (t.went_up) t.down = false;
    t.went_down = t.went_up = false;
  }
  for (int code : deferred_up_)
    if (hw_count_[code] > 0) --hw_count_[code];
  deferred_up_.clear();
  hw_went_down_.fill(false);

  while (!queue_.empty()) {
    const InputEvent e = queue_.front();
    queue_.pop_front();
    switch (e.kind) {
      case InputEvent::TouchDown:
        if (e.id < 0 || e.id >= kMaxTouches) break;
        touches_[e.id].down = true;
        touches_[e.id].went_down = true;
        touches_[e.id].went_up = false;
        touches_[e.id].x = e.x;
        touches_[e.id].y = e.y;
        point_x_ = e.x;
        point_y_ = e.y;
        break;
      case InputEvent::TouchMove:
        if (e.id < 0 || e.id >= kMaxTouches || !touches_[e.id].down) break;
        touches_[e.id].x = e.x;
        touches_[e.id].y = e.y;
        point_x_ = e.x;
        point_y_ = e.y;
        break;
      case InputEvent::TouchUp:
        if (e.id < 0 || e.id >= kMaxTouches || !touches_[e.id].down) break;
        touches_[e.id].went_up = true;
        break;
      case InputEvent::KeyDown:
        if (!valid(e.id)) break;
        ++hw_count_[e.id];
        hw_went_down_[e.id] = true;
        break;
      case InputEvent::KeyUp:
        if (!valid(e.id) || hw_count_[e.id] == 0) break;
        // A key that went down in this frame stays held for the frame.
        if (hw_went_down_[e.id])
          deferred_up_.push_back(e.id);
        else
          --hw_count_[e.id];
        break;
    }
  }

  pressed_.fill(false);
  held_.fill(false);
  for (int c = 0; c < key::kCount; ++c) {
    if (hw_count_[c] > 0) held_[c] = true;
    if (hw_went_down_[c]) pressed_[c] = true;
  }
  for (VKey& k : vkeys_) {
    int n = 0;
    for (const Touch& t : touches_)
      if (t.down && inside(k, t.x, t.y)) ++n;
    if (n > 0) {
      held_[k.code] = true;
      if (k.touches == 0) pressed_[k.code] = true;
    }
    k.touches = n;
  }
  pressed_list_.clear();
  held_list_.clear();
  for (int c = 0; c < key::kCount; ++c) {
    if (pressed_[c]) pressed_list_.push_back(c);
    if (held_[c]) held_list_.push_back(c);
  }
  any_held_ = !held_list_.empty();
}

int Input::add_vkey(double x, double y, double w, double h, int code) {
  if (!valid(code)) return 0;
  const int handle = next_vkey_++;
  vkeys_.push_back({handle, x, y, w, h, code, 0});
  return handle;
}

void Input::remove_vkey(int handle) {
  vkeys_.erase(std::remove_if(vkeys_.begin(), vkeys_.end(), [&](const VKey& k) { return k.handle == handle; }),
               vkeys_.end());
}

}  // namespace dk
