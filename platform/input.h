// Touches, virtual keys and key codes.
//
// Back ends queue raw events (a touch goes down, moves, goes up; a key goes down or up) in
// 800 x 480 screen coordinates. At the start of each frame the queue is applied:
// - a touch that goes down and up within one frame is down for that frame (press, hold and
//   release all happen), and gone in the next; a touch that goes up and down again within one
//   frame ends in this frame and starts again in the next (a key likewise goes down once a frame);
// - a key code is held while a hardware key with that code is down or a touch lies inside a
//   virtual key with that code; it goes down in the frame in which one of those sources starts
//   holding it (a hardware key going down, a touch beginning inside a virtual key or sliding into
//   it), even while another touch holds it: a finger sliding along the keys plays each key it
//   reaches, and a second finger on a held key plays it again; a key added under a lasting touch
//   holds its code from the next frame but does not go down for that touch, which did not enter it;
// - a rectangle holds the points x <= px < x + w, y <= py < y + h;
// - a touch that goes down on something lying over the virtual keys (the caller of begin_frame
//   says which) holds no virtual key until it ends.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/types.h"

namespace dk {

namespace key {
constexpr int kShift = 16, kControl = 17, kEscape = 27, kSpace = 32, kHome = 36;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kNumpad0 = 96;  // keypad 0 to 8 are 96 to 104
constexpr int kF9 = 120, kF10 = 121, kRightShift = 161;
constexpr int kA = 65;  // letters A to Z are 65 to 90
constexpr int kCount = 256;
}  // namespace key

struct Touch {
  bool down = false;       // on the screen in this frame
  bool went_down = false;  // went down in this frame
  bool went_up = false;    // ended in this frame (still counted as down in this frame)
  double x = 0;
  double y = 0;
};

struct InputEvent {
  enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp } kind;
  int id = 0;  // touch id or key code
  double x = 0;
  double y = 0;
};

class Input {
 public:
  // Raw events, applied at the start of the next frame.
  void touch_down(int id, double x, double y) { queue_.push_back({InputEvent::TouchDown, id, x, y}); }
  void touch_move(int id, double x, double y) { queue_.push_back({InputEvent::TouchMove, id, x, y}); }
  void touch_up(int id) { queue_.push_back({InputEvent::TouchUp, id, 0, 0}); }
  void key_down(int code) { queue_.push_back({InputEvent::KeyDown, code, 0, 0}); }
  void key_up(int code) { queue_.push_back({InputEvent::KeyUp, code, 0, 0}); }
  void push(const InputEvent& e) { queue_.push_back(e); }

  // Applies the queued events and works out this frame's key state. `taken`, when given, is asked
  // about every touch that goes down in this frame (by id and point) and answers whether something
  // over the virtual keys takes it.
  void begin_frame(const std::function<bool(int, double, double)>& taken = {});
  bool pressed(int code) const { return valid(code) && pressed_[code]; }
  bool held(int code) const { return valid(code) && held_[code]; }
  // Only the hardware keyboard, whatever the virtual keys hold.
  bool direct(int code) const { return valid(code) && hw_count_[code] > 0; }
  bool any_held() const { return any_held_; }
  // Codes that went down / are held in this frame, in ascending order.
  const std::vector<int>& pressed_codes() const { return pressed_list_; }
  const std::vector<int>& held_codes() const { return held_list_; }

  int add_vkey(double x, double y, double w, double h, int code);
  void remove_vkey(int handle);
  std::size_t vkey_count() const { return vkeys_.size(); }
  // The registered virtual keys, in registration order: where each lies and the code it raises.
  struct KeyRect {
    double x, y, w, h;
    int code;
  };
  std::vector<KeyRect> vkeys() const {
    std::vector<KeyRect> out;
    for (const VKey& k : vkeys_) out.push_back({k.x, k.y, k.w, k.h, k.code});
    return out;
  }

  const std::array<Touch, kMaxTouches>& touches() const { return touches_; }
  // The point of the touch that moved or went down last (the mouse is touch 0).
  double point_x() const { return point_x_; }
  double point_y() const { return point_y_; }

 private:
  struct VKey {
    int handle;
    double x, y, w, h;
    int code;
    unsigned touches = 0;  // the touches inside it at the end of the last frame, a bit per id
  };
  static bool valid(int code) { return code >= 0 && code < key::kCount; }
  static bool inside(const VKey& k, double px, double py) {
    return px >= k.x && px < k.x + k.w && py >= k.y && py < k.y + k.h;
  }
  // The touches (a bit per id) inside the rectangle that go on into the next frame.
  unsigned lasting_inside(const VKey& k) const;

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> later_;  // events waiting for the next frame, while the queue is applied
  std::array<Touch, kMaxTouches> touches_{};
  std::array<bool, kMaxTouches> taken_{};  // per touch: it holds no virtual key until it ends
  std::array<int, key::kCount> hw_count_{};
  std::array<bool, key::kCount> hw_went_down_{};
  std::vector<int> deferred_up_;
  std::array<bool, key::kCount> pressed_{};
  std::array<bool, key::kCount> held_{};
  std::vector<int> pressed_list_;
  std::vector<int> held_list_;
  bool any_held_ = false;
  std::vector<VKey> vkeys_;
  int next_vkey_ = 1;
  double point_x_ = 0;
  double point_y_ = 0;
};

}  // namespace dk
