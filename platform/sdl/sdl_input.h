// SDL input to the platform's raw events: hardware keys to key codes, the mouse and fingers to
// touches in 800 x 480 screen coordinates, through the letterbox.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/input.h"
#include "platform/sdl/sdl_renderer.h"

namespace dk {

// The key codes a hardware key raises: none, one, or two (right shift raises both shift and
// right shift). The keypad goes by scancode, so Num Lock does not matter; letters go by the key's
// symbol in the active layout.
std::vector<int> key_codes(const SDL_Keysym& key);

// Turns SDL events into raw input events.
// - The mouse is touch 0 (its left button). Fingers take the touch ids 0 to 9, each the lowest one
//   free when it goes down; a finger that finds all ten taken is ignored until it lifts, and so is
//   the mouse while a finger holds touch 0.
// - Key repeats raise nothing: a held key went down once.
class SdlInput {
 public:
  // `window_w/h` are the window's size in SDL's event units and `pixel_w/h` its drawable size in
  // device pixels (they differ on high-density screens).
  void set_geometry(int window_w, int window_h, int pixel_w, int pixel_h);
  // Appends the raw events for one SDL event.
  void translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  int slot_of(SDL_FingerID finger) const;
  double sx(double window_x) const;
  double sy(double window_y) const;

  int window_w_ = kScreenW, window_h_ = kScreenH;
  int pixel_w_ = kScreenW, pixel_h_ = kScreenH;
  Letterbox box_ = Letterbox::fit(kScreenW, kScreenH);
  struct Slot {
    bool used = false;
    bool mouse = false;
    SDL_FingerID finger = 0;
  };
  std::array<Slot, kMaxTouches> slots_{};
};

}  // namespace dk
