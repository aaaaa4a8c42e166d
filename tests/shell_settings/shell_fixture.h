// Shared set-up of the shell's scenario tests: the game on the headless platform, small screens
// built from a list of placements, touch helpers, and file helpers for the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game.h"

namespace dk::test {

// A placed instance. `sprite` is given to an instance whose type shows no picture of its own (an
// invisible controller), so that touches can find it.
struct Place {
  std::string type;
  double x = 0;
  double y = 0;
  std::string sprite = {};
};

class ShellGame : public Game {
 public:
  // Starts on a screen without settings objects, so nothing is loaded or saved before the test's
  // own screen starts.
  ShellGame() : ShellGame(quiet()) {}
  explicit ShellGame(GameOptions options) : Game(std::move(options)) {}
  static GameOptions quiet(std::filesystem::path data_dir = {});

  // Adds a screen of these placements (created in this order) and enters it.
  void screen(const std::vector<Place>& places, const std::string& name = "test_screen");

  // Instances of a type, active or not.
  std::vector<Instance*> all(const std::string& type);
  Instance& only(const std::string& type);  // the one active instance (fails the test otherwise)

  // Holds touch `id` at the centre of the first active instance of a type (or a point) for
  // `frames` frames, then lets go (the release frame is one more frame).
  void hold(const std::string& type, int frames, int id = 0);

  // Saves recorded so far to one file.
  std::vector<TraceRecorder::Event> saves(const std::string& file);

  std::filesystem::path file(const std::string& name) const { return data_dir() / name; }
  void write(const std::string& name, const std::string& text) const;
  std::optional<std::string> read(const std::string& name) const;  // nullopt when absent
};

// A data folder shared by several runs of the program, removed at the end of the test.
struct DataDir {
  DataDir();
  ~DataDir();
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  std::filesystem::path path;
};

// The number a settings file holds under "Score" / "Score2", read the way the program reads it.
double stored(const std::filesystem::path& dir, const std::string& file);

}  // namespace dk::test
