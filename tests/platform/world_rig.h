// A small headless world for the platform's own tests: a few sprites, a path or two, a fresh data
// folder, strict name checks and an event log the fixture types write to.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

class WorldRig {
 public:
  explicit WorldRig(HeadlessOptions options = make_options()) : dir_(options.data_dir), hp_(std::move(options)) {
    w().set_strict(true);
    // 10 x 10 with its origin at the top-left corner, 20 x 20 centred, and a 4-frame strip.
    w().sprites().add("box", {10, 10, 1, 0, 0});
    w().sprites().add("big", {20, 20, 1, 10, 10});
    w().sprites().add("strip", {10, 10, 4, 0, 0});
  }
  ~WorldRig() { remove_folder(dir_); }

  static HeadlessOptions make_options() {
    HeadlessOptions o;
    o.data_dir = fresh_folder("platform");
    return o;
  }

  World& w() { return hp_.world(); }
  HeadlessPlatform& hp() { return hp_; }
  const std::filesystem::path& dir() const { return dir_; }

  // A type with a sprite, registered once.
  ObjectType& type(const std::string& name, const std::string& sprite = "box", int depth = 0) {
    ObjectType& t = w().define(name);
    t.sprite = sprite;
    t.depth = depth;
    return t;
  }

  // Enters a screen made of these placements (and creation code) at once.
  void screen(std::vector<Placement> placements, std::function<void(World&)> creation = {},
              const std::string& name = "s") {
    w().add_room({name, std::move(placements), std::move(creation)});
    w().start(name);
  }

  void frames(int n = 1) { hp_.frames(n); }

  // The event log and a handler that writes `what` (with the frame) to it.
  std::vector<std::string> log;
  Handler note(const std::string& what) {
    return [this, what](World&, Instance&) { log.push_back(what); };
  }
  Handler note_at(const std::string& what) {
    return [this, what](World& w, Instance&) { log.push_back(what + "@" + std::to_string(w.frame())); };
  }

  void down(int id, double x, double y) { w().push_input({InputEvent::TouchDown, id, x, y}); }
  void move(int id, double x, double y) { w().push_input({InputEvent::TouchMove, id, x, y}); }
  void up(int id) { w().push_input({InputEvent::TouchUp, id, 0, 0}); }
  void key_down(int code) { w().push_input({InputEvent::KeyDown, code, 0, 0}); }
  void key_up(int code) { w().push_input({InputEvent::KeyUp, code, 0, 0}); }

 private:
  std::filesystem::path dir_;
  HeadlessPlatform hp_;
};

}  // namespace dk::test
