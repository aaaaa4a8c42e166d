// A whole program on the headless platform, for scenario tests: every object type, the asset
// catalogue's sprites, paths and sound lengths, strict name checks (a sprite or sound name the
// catalogue lacks throws), a trace recorder, and helpers that touch and press like a player.
#pragma once

#include <string>
#include <vector>

#include "app/game.h"
#include "assets/catalogue.h"
#include "common/globals.h"
#include "platform/headless/headless.h"

namespace dk::test {

struct GameOptions {
  std::string screen = kFirstScreen;
  bool online = true;
  unsigned seed = 1;
  std::filesystem::path data_dir;  // empty: a fresh temporary folder
};

// The options of a whole program started on a screen.
GameOptions on_screen(const std::string& screen);

class Game {
 public:
  explicit Game(GameOptions options = {});
  ~Game();

  World& w() { return hp_.world(); }
  Globals& g() { return globals(hp_.world()); }
  TraceRecorder& trace() { return hp_.recorder(); }
  HeadlessPlatform& platform() { return hp_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  void frames(int n = 1) { hp_.frames(n); }

  // Raw touches (applied in the next frame).
  void down(int id, double x, double y) { w().push_input({InputEvent::TouchDown, id, x, y}); }
  void move(int id, double x, double y) { w().push_input({InputEvent::TouchMove, id, x, y}); }
  void up(int id) { w().push_input({InputEvent::TouchUp, id, 0, 0}); }
  void key_down(int code) { w().push_input({InputEvent::KeyDown, code, 0, 0}); }
  void key_up(int code) { w().push_input({InputEvent::KeyUp, code, 0, 0}); }

  // A tap: down in one frame, up in the next, at a point or at the centre of the first active
  // instance of a type (fails the test when there is none).
  void tap(double x, double y, int id = 0);
  void tap(const std::string& type, int id = 0);
  // A touch held at a point, or at the centre of the first active instance of a type, for `n`
  // frames, then lifted (the frame of the lift is one more frame).
  void hold(double x, double y, int n, int id = 0);
  void hold(const std::string& type, int n, int id = 0);
  // A key pressed for one frame and released in the next.
  void key(int code);
  // Touch `id` goes down on the centre of the first active instance of a type and moves left to x,
  // 10 pixels a frame; the touch stays down.
  void drag_left(const std::string& type, double to_x, int id = 0);
  // The centre of the first active instance of a type.
  Point centre(const std::string& type);

  // Sounds started since the last clear, by name.
  std::vector<std::string> plays() { return hp_.recorder().plays(); }
  void clear_trace() { hp_.recorder().clear(); }

 private:
  std::filesystem::path data_dir_;
  bool own_dir_ = false;
  HeadlessPlatform hp_;
};

}  // namespace dk::test
