/*
 * Builds SDL events by hand and checks what the input layer makes of them, so no window or device
 * is needed. Key symbols are turned into lists of key codes, and whole events go through SdlInput,
 * which appends zero or more InputEvents to a list for each. Touch positions pass through the
 * letterbox, which maps window pixels to the 800 by 480 screen. SdlInput remembers pressed buttons
 * and held touch ids between calls, so the order of the events within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_input.h"

namespace dk {
namespace {

// Without a modifier argument Num Lock counts as off, which is the state the keypad cases with
// arrow and home symbols need.
SDL_Keysym keysym(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym k{};
  k.scancode = sc;
  k.sym = sym;
  k.mod = mod;
  return k;
}

TEST(KeyCodes, HardwareKeysRaiseTheirCodes) {
  struct Case {
    SDL_Keysym key;
    std::vector<int> codes;
  };
  // An empty list means that the key raises nothing, as for keypad 9, the digit 1 and F1. Right
  // Shift is the one case here with two codes.
  const Case cases[] = {
      // The keypad by scancode: with Num Lock off its keys report as arrows and home.
      {keysym(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM), {96}},
      {keysym(SDL_SCANCODE_KP_0, SDLK_INSERT), {96}},
      {keysym(SDL_SCANCODE_KP_4, SDLK_LEFT), {100}},
      {keysym(SDL_SCANCODE_KP_7, SDLK_HOME), {103}},
      {keysym(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), {104}},
      {keysym(SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM), {}},
      {keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), {37}},
      {keysym(SDL_SCANCODE_UP, SDLK_UP), {38}},
      {keysym(SDL_SCANCODE_RIGHT, SDLK_RIGHT), {39}},
      {keysym(SDL_SCANCODE_DOWN, SDLK_DOWN), {40}},
      {keysym(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), {16}},
      {keysym(SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), {16, 161}},
      {keysym(SDL_SCANCODE_LCTRL, SDLK_LCTRL), {17}},
      {keysym(SDL_SCANCODE_RCTRL, SDLK_RCTRL), {17}},
      {keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), {32}},
      {keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), {27}},
      {keysym(SDL_SCANCODE_HOME, SDLK_HOME), {36}},
      {keysym(SDL_SCANCODE_F9, SDLK_F9), {120}},
      {keysym(SDL_SCANCODE_F10, SDLK_F10), {121}},
      {keysym(SDL_SCANCODE_A, SDLK_a), {65}},
      {keysym(SDL_SCANCODE_Z, SDLK_z, KMOD_SHIFT), {90}},
      {keysym(SDL_SCANCODE_Q, SDLK_a), {65}},  // a French layout: the key that says A
      {keysym(SDL_SCANCODE_1, SDLK_1), {}},
      {keysym(SDL_SCANCODE_F1, SDLK_F1), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(key_codes(c.key), c.codes) << SDL_GetScancodeName(c.key.scancode);
}

// A repeat other than 0 marks a key-down that the system generates while the key is held.
SDL_Event key_event(Uint32 type, SDL_Scancode sc, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym = keysym(sc, sym);
  e.key.repeat = repeat;
  return e;
}

TEST(SdlInput, KeysGoDownOnceAndRightShiftRaisesBothCodes) {
  SdlInput in;
  std::vector<InputEvent> out;
  in.translate(key_event(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), out);
  in.translate(key_event(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 1), out);  // repeats raise nothing
  in.translate(key_event(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 1), out);
  in.translate(key_event(SDL_KEYUP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT), out);
  // One press and one release of Right Shift give two events each, 16 before 161 both times; the
  // two repeats in between add none.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, InputEvent::KeyDown);
  EXPECT_EQ(out[0].id, 16);
  EXPECT_EQ(out[1].kind, InputEvent::KeyDown);
  EXPECT_EQ(out[1].id, 161);
  EXPECT_EQ(out[2].kind, InputEvent::KeyUp);
  EXPECT_EQ(out[2].id, 16);
  EXPECT_EQ(out[3].kind, InputEvent::KeyUp);
  EXPECT_EQ(out[3].id, 161);
}

// The scale is the smaller of w/800 and h/480, and the space left over is split into two equal
// bars. At 1000x480 the scale is 1 and 200 pixels remain, so x is 100; at 400x480 it is 0.5, the
// picture is 240 high, and y is 120.
TEST(Letterbox, FitsTheScreenAndMapsPointsBack) {
  struct Case {
    int w, h;
    double x, y, scale;
  };
  for (const Case c : {Case{800, 480, 0, 0, 1}, Case{1600, 960, 0, 0, 2}, Case{1000, 480, 100, 0, 1},
                       Case{800, 600, 0, 60, 1}, Case{400, 480, 0, 120, 0.5}}) {
    const Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.y, c.y) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    // The screen's far corner lands on the far corner of the picture.
    EXPECT_DOUBLE_EQ(b.to_screen_x(c.x + 800 * c.scale), 800);
    EXPECT_DOUBLE_EQ(b.to_screen_y(c.y + 480 * c.scale), 480);
  }
}

// SDL_Event is a union, so the position has to go into the member that belongs to the event type:
// motion for moves, button for presses and releases.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
  }
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInput, TheMouseIsTouchZeroThroughTheLetterbox) {
  SdlInput in;
  in.set_geometry(1000, 480, 1000, 480);  // bars of 100 pixels left and right
  std::vector<InputEvent> out;
  in.translate(mouse(SDL_MOUSEMOTION, 500, 100), out);             // no button: no touch
  // The right button must start no touch; otherwise the left press after it would not be the first
  // event in the list.
  in.translate(mouse(SDL_MOUSEBUTTONDOWN, 150, 20, SDL_BUTTON_RIGHT), out);
  in.translate(mouse(SDL_MOUSEBUTTONDOWN, 150, 20), out);
  in.translate(mouse(SDL_MOUSEMOTION, 500, 100), out);
  in.translate(mouse(SDL_MOUSEBUTTONUP, 899, 479), out);
  // Five events give four: the move without a button and the right press give none, the left press
  // and the drag one each, and the release two. The bar of 100 is taken off x, so 150 becomes 50
  // and 899 becomes 799.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, InputEvent::TouchDown);
  EXPECT_EQ(out[0].id, 0);
  EXPECT_DOUBLE_EQ(out[0].x, 50);
  EXPECT_DOUBLE_EQ(out[0].y, 20);
  EXPECT_EQ(out[1].kind, InputEvent::TouchMove);
  EXPECT_DOUBLE_EQ(out[1].x, 400);
  EXPECT_EQ(out[2].kind, InputEvent::TouchMove);  // where it was let go
  EXPECT_DOUBLE_EQ(out[2].x, 799);
  EXPECT_DOUBLE_EQ(out[2].y, 479);
  EXPECT_EQ(out[3].kind, InputEvent::TouchUp);
}

TEST(SdlInput, FingersTakeTheLowestFreeTouchIds) {
  SdlInput in;
  in.set_geometry(400, 240, 800, 480);  // a high-density window: points are two pixels
  std::vector<InputEvent> out;
  in.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), out);  // the mouse holds touch 0
  // With id 0 taken by the mouse, fingers 100 to 108 get ids 1 to 9, and 109 and 110 get none.
  for (SDL_FingerID f = 100; f < 111; ++f) in.translate(finger(SDL_FINGERDOWN, f, 0.5f, 0.25f), out);
  ASSERT_EQ(out.size(), 10u);  // the mouse and nine fingers; the eleventh finds no id
  // The mouse reports points, so 10 is pixel 20; the fingers' fractions are taken of the pixel
  // size, 0.5 * 800 = 400 and 0.25 * 480 = 120.
  EXPECT_DOUBLE_EQ(out[0].x, 20);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(out[i].kind, InputEvent::TouchDown);
    EXPECT_EQ(out[i].id, i);
    EXPECT_DOUBLE_EQ(out[i].x, 400);
    EXPECT_DOUBLE_EQ(out[i].y, 120);
  }
  out.clear();
  in.translate(finger(SDL_FINGERMOTION, 110, 0.1f, 0.1f), out);  // the ignored finger stays ignored
  in.translate(finger(SDL_FINGERUP, 110, 0.1f, 0.1f), out);
  EXPECT_TRUE(out.empty());
  // Finger 103 was the fourth to go down and so holds id 4. Its last position, 0.75 * 800 = 600,
  // is reported as a move before the release.
  in.translate(finger(SDL_FINGERUP, 103, 0.75f, 0.5f), out);  // touch 4 lifts where it was
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, InputEvent::TouchMove);
  EXPECT_EQ(out[0].id, 4);
  EXPECT_DOUBLE_EQ(out[0].x, 600);
  EXPECT_EQ(out[1].kind, InputEvent::TouchUp);
  EXPECT_EQ(out[1].id, 4);
  out.clear();
  // Ids 0 to 3 and 5 to 9 are still held, so 4 is the lowest free one.
  in.translate(finger(SDL_FINGERDOWN, 200, 0, 0), out);  // and the next finger takes its id
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, 4);
}

}  // namespace
}  // namespace dk
