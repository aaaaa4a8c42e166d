/*
 * Turns SDL keyboard, mouse and finger events into the platform's InputEvent list. A key goes
 * through key_codes, while a mouse press or finger takes a slot in slots_ whose index is the touch
 * id. The slot is held from press to release, and moves or releases without one are dropped.
 * Positions pass through sx and sy, which use the sizes and letterbox stored by set_geometry, so
 * it has to be called again when the window's size changes.
 */
#include "platform/sdl/sdl_input.h"

namespace dk {

std::vector<int> key_codes(const SDL_Keysym& key) {
  switch (key.scancode) {
    case SDL_SCANCODE_KP_0: return {key::kNumpad0};
    case SDL_SCANCODE_KP_1: return {key::kNumpad0 + 1};
    case SDL_SCANCODE_KP_2: return {key::kNumpad0 + 2};
    case SDL_SCANCODE_KP_3: return {key::kNumpad0 + 3};
    case SDL_SCANCODE_KP_4: return {key::kNumpad0 + 4};
    case SDL_SCANCODE_KP_5: return {key::kNumpad0 + 5};
    case SDL_SCANCODE_KP_6: return {key::kNumpad0 + 6};
    case SDL_SCANCODE_KP_7: return {key::kNumpad0 + 7};
    case SDL_SCANCODE_KP_8: return {key::kNumpad0 + 8};
    case SDL_SCANCODE_LEFT: return {key::kLeft};
    case SDL_SCANCODE_UP: return {key::kUp};
    case SDL_SCANCODE_RIGHT: return {key::kRight};
    case SDL_SCANCODE_DOWN: return {key::kDown};
    case SDL_SCANCODE_LSHIFT: return {key::kShift};
    case SDL_SCANCODE_RSHIFT: return {key::kShift, key::kRightShift};
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return {key::kControl};
    case SDL_SCANCODE_SPACE: return {key::kSpace};
    case SDL_SCANCODE_ESCAPE: return {key::kEscape};
    case SDL_SCANCODE_HOME: return {key::kHome};
    case SDL_SCANCODE_F9: return {key::kF9};
    case SDL_SCANCODE_F10: return {key::kF10};
    default: break;
  }
  // Letters are consecutive in both code sets: SDLK_c is 2 past SDLK_a and gives kA + 2. Other
  // keys give an empty list, so translate appends nothing.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return {key::kA + static_cast<int>(key.sym - SDLK_a)};
  return {};
}

// Sizes of zero or less are replaced, the window's by 1 and the drawable's by the window's, so sx
// and sy never divide by zero.
void SdlInput::set_geometry(int window_w, int window_h, int pixel_w, int pixel_h) {
  window_w_ = window_w > 0 ? window_w : 1;
  window_h_ = window_h > 0 ? window_h : 1;
  pixel_w_ = pixel_w > 0 ? pixel_w : window_w_;
  pixel_h_ = pixel_h > 0 ? pixel_h : window_h_;
  box_ = Letterbox::fit(pixel_w_, pixel_h_);
}

// The letterbox is measured in device pixels, so window units are scaled first: x = 400 in an
// 800-wide window with 1600 pixels becomes pixel 800.
double SdlInput::sx(double window_x) const {
  return box_.to_screen_x(window_x * pixel_w_ / window_w_);
}

double SdlInput::sy(double window_y) const {
  return box_.to_screen_y(window_y * pixel_h_ / window_h_);
}

// Free slots and the mouse's slot also hold finger 0, so both flags are tested before the id.
int SdlInput::slot_of(SDL_FingerID finger) const {
  for (int i = 0; i < kMaxTouches; ++i)
    if (slots_[i].used && !slots_[i].mouse && slots_[i].finger == finger) return i;
  return -1;
}

void SdlInput::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const auto kind = e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
      for (int code : key_codes(e.key.keysym)) out.push_back({kind, code, 0, 0});
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those too would
      // count a finger twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || slots_[0].used) return;
      slots_[0] = {true, true, 0};
      out.push_back({InputEvent::TouchDown, 0, sx(e.button.x), sy(e.button.y)});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !slots_[0].used || !slots_[0].mouse) return;
      out.push_back({InputEvent::TouchMove, 0, sx(e.motion.x), sy(e.motion.y)});
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !slots_[0].used ||
          !slots_[0].mouse)
        return;
      slots_[0] = {};
      out.push_back({InputEvent::TouchMove, 0, sx(e.button.x), sy(e.button.y)});
      out.push_back({InputEvent::TouchUp, 0, 0, 0});
      return;
    case SDL_FINGERDOWN: {
      if (slot_of(e.tfinger.fingerId) >= 0) return;
      for (int i = 0; i < kMaxTouches; ++i) {
        if (slots_[i].used) continue;
        slots_[i] = {true, false, e.tfinger.fingerId};
        // SDL gives finger positions as fractions of the window, so they become window units
        // before sx and sy.
        out.push_back({InputEvent::TouchDown, i, sx(e.tfinger.x * window_w_), sy(e.tfinger.y * window_h_)});
        return;
      }
      return;
    }
    case SDL_FINGERMOTION: {
      const int i = slot_of(e.tfinger.fingerId);
      if (i >= 0) out.push_back({InputEvent::TouchMove, i, sx(e.tfinger.x * window_w_), sy(e.tfinger.y * window_h_)});
      return;
    }
    case SDL_FINGERUP: {
      const int i = slot_of(e.tfinger.fingerId);
      if (i < 0) return;
      // The finger's last point first, so the release happens where it lifted.
      out.push_back({InputEvent::TouchMove, i, sx(e.tfinger.x * window_w_), sy(e.tfinger.y * window_h_)});
      out.push_back({InputEvent::TouchUp, i, 0, 0});
      slots_[i] = {};
      return;
    }
    default:
      return;
  }
}

}  // namespace dk
