/*
 * Turns a list of placements into a running room, then lets a test check the outcome from three
 * sides: live instances, recorded save events and the bytes on disk. Settings files have to be
 * written before screen() is called, because the loaders placed there read them as the room
 * starts. A DataDir outlives each game run on it, so a second run finds what the first one saved.
 */
#include "tests/shell_settings/shell_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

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
      const std::string sprite = p.sprite;
      // Captures its own copy of the name, since the handler is kept in the room. A picture the
      // type already set wins.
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
  // Stands in when nothing is found, so a failed expectation doesn't end in a null dereference. It
  // is shared by all calls, so changes made to it persist.
  static Instance none;
  const int n = w().count(type);
  EXPECT_EQ(n, 1) << "active instances of " << type;
  Instance* i = w().first(type);
  return i ? *i : none;
}

void ShellGame::hold(const std::string& type, int n, int id) {
  // Taken once before the press: the touch stays at this point even if the instance moves or goes
  // away.
  const Point p = centre(type);
  down(id, p.x, p.y);
  frames(n);
  up(id);
  frames(1);
}

std::vector<TraceRecorder::Event> ShellGame::saves(const std::string& name) {
  std::vector<TraceRecorder::Event> out;
  for (const auto& e : trace().of("save"))
    if (e.name == name) out.push_back(e);
  return out;
}

void ShellGame::write(const std::string& name, const std::string& text) const {
  std::filesystem::create_directories(data_dir());
  // Binary mode keeps "\r\n" and odd bytes exactly as the test gave them.
  std::ofstream f(file(name), std::ios::binary);
  f << text;
}

std::optional<std::string> ShellGame::read(const std::string& name) const {
  std::ifstream f(file(name), std::ios::binary);
  if (!f) return std::nullopt;
  std::stringstream s;
  // An empty file makes this insertion fail, yet str() still gives "", which stays distinct from
  // nullopt.
  s << f.rdbuf();
  return s.str();
}

DataDir::DataDir() {
  static int n = 0;
  // The process id separates test processes running side by side, the counter separates folders
  // within one.
  path = std::filesystem::temp_directory_path() /
         ("dokun-shell-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

DataDir::~DataDir() {
  std::error_code ec;
  // Gives the owner access back first, or a folder made read-only could not be emptied. The error
  // codes keep the destructor from throwing.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path, ec);
}

double stored(const std::filesystem::path& dir, const std::string& file) {
  return SettingsStore(dir).read_number(file, "Score", "Score2", -12345);
}

}  // namespace dk::test
