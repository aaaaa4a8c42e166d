/*
 * Brings up a headless world and turns player actions into queued touch and key events.
 * Construction settles the data folder first, because the platform's options carry it, then
 * registers the game before starting the requested screen. The touch and key helpers run frames
 * between events, since queued input takes effect only in the next frame.
 */
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/centre.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

namespace {

HeadlessOptions headless_options(const GameOptions& o, const std::filesystem::path& dir) {
  HeadlessOptions h;
  h.data_dir = dir;
  h.online = o.online;
  h.sound_length = sound_length;  // each sound plays for its length in the catalogue
  return h;
}

}  // namespace

GameOptions on_screen(const std::string& screen) {
  GameOptions o;
  o.screen = screen;
  return o;
}

Game::Game(GameOptions options)
    : data_dir_(options.data_dir.empty() ? fresh_folder("test") : options.data_dir),
      own_dir_(options.data_dir.empty()),
      hp_(headless_options(options, data_dir_)) {
  w().seed(options.seed);
  register_game(w());
  // Misspelt sound and sprite names fail at once.
  w().set_strict(true);
  w().sound().set_strict(true);
  w().start(options.screen);
}

Game::~Game() {
  // A folder named by the caller stays, so another Game can open the same data.
  if (own_dir_) remove_folder(data_dir_);
}

Point Game::centre(const std::string& type) {
  Instance* i = w().first(type);
  if (!i) {
    ADD_FAILURE() << "no active instance of " << type;
    return {};
  }
  return centre_of(w(), *i);
}

void Game::tap(double x, double y, int id) {
  down(id, x, y);
  frames(1);
  up(id);
  frames(1);
}

void Game::tap(const std::string& type, int id) {
  const Point p = centre(type);
  tap(p.x, p.y, id);
}

void Game::hold(double x, double y, int n, int id) {
  down(id, x, y);
  frames(n);
  up(id);
  frames(1);
}

void Game::hold(const std::string& type, int n, int id) {
  const Point p = centre(type);
  hold(p.x, p.y, n, id);
}

void Game::drag_left(const std::string& type, double to_x, int id) {
  Point p = centre(type);
  down(id, p.x, p.y);
  frames(1);
  while (p.x > to_x) {
    // The last step is shortened to land on to_x: from 125 to 100 the touch goes 115, 105, 100. A
    // start at or left of to_x sends no move.
    p.x = std::max(to_x, p.x - 10);
    move(id, p.x, p.y);
    frames(1);
  }
}

void Game::key(int code) {
  key_down(code);
  frames(1);
  key_up(code);
  frames(1);
}

}  // namespace dk::test
