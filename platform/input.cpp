#include "platform/input.h"

#include <algorithm>

namespace dk {

void Input::begin_frame(const std::function<bool(int, double, double)>& taken) {
  // Touches that ended last frame are gone now; key releases held back from last frame apply.
  for (int id = 0; id < kMaxTouches; ++id) {
    Touch& t = touches_[id];
    if (t.went_up) t.down = taken_[id] = false;
    t.went_down = t.went_up = false;
  }
  for (int code : deferred_up_)
    if (hw_count_[code] > 0) --hw_count_[code];
  deferred_up_.clear();
  hw_went_down_.fill(false);

  // A touch that ends in this frame cannot start again in it, nor a key go down a second time: such
  // an event, and every later one of the same touch or key, waits for the next frame, so no release
  // and no press is lost.
  later_.clear();
  std::array<bool, kMaxTouches> touch_waits{};
  std::array<bool, key::kCount> key_waits{};
  for (const InputEvent& e : queue_) {
    const bool is_touch = e.kind == InputEvent::TouchDown || e.kind == InputEvent::TouchMove ||
                          e.kind == InputEvent::TouchUp;
    if (is_touch && e.id >= 0 && e.id < kMaxTouches) {
      if (!touch_waits[e.id] && e.kind == InputEvent::TouchDown && touches_[e.id].went_up)
        touch_waits[e.id] = true;
      if (touch_waits[e.id]) {
        later_.push_back(e);
        continue;
      }
    } else if (!is_touch && valid(e.id)) {
      if (!key_waits[e.id] && e.kind == InputEvent::KeyDown && hw_went_down_[e.id] &&
          std::find(deferred_up_.begin(), deferred_up_.end(), e.id) != deferred_up_.end())
        key_waits[e.id] = true;
      if (key_waits[e.id]) {
        later_.push_back(e);
        continue;
      }
    }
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
  // The waiting events are the queue now; both lists keep their storage for the next frames.
  queue_.swap(later_);
  later_.clear();

  for (int id = 0; id < kMaxTouches; ++id)
    if (touches_[id].went_down) taken_[id] = taken && taken(id, touches_[id].x, touches_[id].y);

  pressed_.fill(false);
  held_.fill(false);
  for (int c = 0; c < key::kCount; ++c) {
    if (hw_count_[c] > 0) held_[c] = true;
    if (hw_went_down_[c]) pressed_[c] = true;
  }
  for (VKey& k : vkeys_) {
    for (int id = 0; id < kMaxTouches; ++id) {
      const Touch& t = touches_[id];
      if (!t.down || taken_[id] || !inside(k, t.x, t.y)) continue;
      held_[k.code] = true;
      // A touch that begins here, or slides in, presses the key whatever other touches do.
      if (t.went_down || !(k.touches & (1u << id))) pressed_[k.code] = true;
    }
    // Touches ending in this frame are gone in the next, so a new touch then goes down on its own.
    k.touches = lasting_inside(k);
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
  vkeys_.back().touches = lasting_inside(vkeys_.back());
  return handle;
}

unsigned Input::lasting_inside(const VKey& k) const {
  unsigned mask = 0;
  for (int id = 0; id < kMaxTouches; ++id) {
    const Touch& t = touches_[id];
    if (t.down && !t.went_up && !taken_[id] && inside(k, t.x, t.y)) mask |= 1u << id;
  }
  return mask;
}

void Input::remove_vkey(int handle) {
  vkeys_.erase(std::remove_if(vkeys_.begin(), vkeys_.end(), [&](const VKey& k) { return k.handle == handle; }),
               vkeys_.end());
}

}  // namespace dk
