/*
 * Builds small rooms on the running world, then reads back what happened from the world's
 * instances, the recorded trace and the renderer's commands. Both room builders look up each
 * placed type before they add the room and start it. Touches and frames go through the base class,
 * so a queued touch has no effect until frames run. The file helpers work straight on the data
 * folder, past the game's own settings code.
 */
#include "tests/support/shell_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/files.h"

namespace dk::test {

GameOptions ShellGame::quiet(std::filesystem::path data_dir) {
  GameOptions o;
  o.screen = "bahln";
  o.data_dir = std::move(data_dir);
  return o;
}

void ShellGame::screen(const std::vector<Place>& places, const std::string& name) {
  Room room;
  room.name = name;
  for (const Place& p : places) {
    w().type(p.type);  // only registered types
    Handler code;
    if (!p.sprite.empty()) {
      // The handler is stored in the room and outlives this loop, so it captures its own copy.
      const std::string sprite = p.sprite;
      code = [sprite](World&, Instance& i) {
        if (i.sprite.empty()) i.sprite = sprite;
      };
    }
    room.placements.emplace_back(p.type, p.x, p.y, code);
  }
  w().add_room(std::move(room));
  w().start(name);
}

std::vector<Instance*> ShellGame::all(const std::string& type) {
  std::vector<Instance*> out;
  for (Instance* i : w().instances())
    if (i->name() == type) out.push_back(i);
  return out;
}

Instance& ShellGame::only(const std::string& type) {
  // After a failed expectation the caller still needs a valid reference: the first of several
  // instances, or this shared blank one when there is none.
  static Instance none;
  const int n = w().count(type);
  EXPECT_EQ(n, 1) << "active instances of " << type;
  Instance* i = w().first(type);
  return i ? *i : none;
}

std::vector<TraceRecorder::Event> ShellGame::saves(const std::string& name) {
  std::vector<TraceRecorder::Event> out;
  for (const auto& e : trace().of("save"))
    if (e.name == name) out.push_back(e);
  return out;
}

void ShellGame::write(const std::string& name, const std::string& text) const {
  // A fresh data folder starts as a path only, and write_file does not create it.
  std::filesystem::create_directories(data_dir());
  write_file(file(name), text);
}

std::optional<std::string> ShellGame::read(const std::string& name) const {
  std::ifstream f(file(name), std::ios::binary);
  if (!f) return std::nullopt;
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void ShellGame::start_with(std::vector<Placement> placements) {
  // Shared by all games in the process, so no two calls reuse a room name.
  static int n = 0;
  const std::string name = "test_screen_" + std::to_string(n++);
  for (const Placement& p : placements) w().type(p.type);  // only registered types
  w().add_room({name, std::move(placements), nullptr});
  w().start(name);
}

void ShellGame::run_to(long n) {
  ASSERT_GE(n, w().frame());
  // At frame 3, run_to(10) runs 7 frames; a target already reached runs none.
  frames(static_cast<int>(n - w().frame()));
}

void ShellGame::down_on(const std::string& type, int id) {
  const Point p = centre(type);
  down(id, p.x, p.y);
}

std::vector<std::string> ShellGame::rooms() {
  std::vector<std::string> out;
  for (const auto& e : trace().of("room")) out.push_back(e.name);
  return out;
}

double ShellGame::white_alpha() {
  double a = -1;
  for (const auto& c : platform().renderer().cmds())
    if (c.kind == RecordingRenderer::Cmd::Rect && c.color == kWhite && c.x == 0 && c.y == 0 && c.x2 == kScreenW &&
        c.y2 == kScreenH)
      a = c.alpha;
  return a;
}

long ShellGame::index_of(const std::string& kind, const std::string& name) {
  const auto& ev = trace().events();
  for (std::size_t i = 0; i < ev.size(); ++i)
    if (ev[i].kind == kind && (name.empty() || ev[i].name == name)) return static_cast<long>(i);
  return -1;
}

}  // namespace dk::test
