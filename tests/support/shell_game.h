// The whole program on the headless platform, for the shell's screens: small screens built from a
// list of placements, frame counting from the program's start, touch helpers, readers of what the
// trace and the renderer recorded, and file helpers for the data folder.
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
  // Enters a fresh screen holding only these placements.
  void start_with(std::vector<Placement> placements);

  // Runs frames until n frames have run since the program started.
  void run_to(long n);
  // A touch going down at the centre of the first instance of a type, applied in the next frame.
  void down_on(const std::string& type, int id = 0);

  // Instances of a type, active or not.
  std::vector<Instance*> all(const std::string& type);
  Instance& only(const std::string& type);  // the one active instance (fails the test otherwise)

  // The screens entered, in order (the first one included).
  std::vector<std::string> rooms();
  // The opacity of the last full-screen white rectangle drawn in the last frame, or -1.
  double white_alpha();
  // The position in the trace of the first event of a kind (and name), or -1.
  long index_of(const std::string& kind, const std::string& name = "");
  // Saves recorded so far to one file.
  std::vector<TraceRecorder::Event> saves(const std::string& file);

  std::filesystem::path file(const std::string& name) const { return data_dir() / name; }
  void write(const std::string& name, const std::string& text) const;
  std::optional<std::string> read(const std::string& name) const;  // nullopt when absent
};

}  // namespace dk::test
