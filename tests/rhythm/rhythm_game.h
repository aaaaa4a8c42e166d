// A screen with every rhythm control, laid out like the keyboard screen's rhythm block, on the
// whole program's headless platform, with shortcuts to read what plays.
#pragma once

#include <string>
#include <vector>

#include "rhythm/internal.h"
#include "tests/support/game.h"

namespace dk::test {

// Every rhythm control, in a creation order that meets their rules; `panel` adds a do-re-mi panel.
Room rhythm_screen(const std::string& name, bool panel = true);

struct RhythmOptions {
  bool online = true;
  unsigned seed = 1;
  bool panel = true;  // a do-re-mi panel to push
};

class RhythmGame : public Game {
 public:
  explicit RhythmGame(RhythmOptions options = {});

  // The instance of rhythm slot n, whatever type it has now.
  Instance& slot(int n);
  std::string slot_type(int n) { return slot(n).name(); }
  void tap_slot(int n) { tap(centre_of(slot(n)).x, centre_of(slot(n)).y); }
  Point centre_of(const Instance& i);

  // Chooses rhythm bank 1 to 5 with its button, or the variation mode for 6.
  void choose_bank(int bank);

  // Names of the sounds playing now, sorted.
  std::vector<std::string> playing();
  // Play events since the last clear, with the loop flag.
  std::vector<TraceRecorder::Event> started() { return trace().of("play"); }
  // The pitch a playing slot's loop sounds at (0 when it does not play).
  double loop_pitch(int n);
  SoundHandle loop_handle(int n) { return static_cast<SoundHandle>(slot(n).get("carSound")); }

  int count(const std::string& type) { return w().count(type); }
  Instance& one(const std::string& type);

 private:
  std::vector<InstanceId> slots_;
};

}  // namespace dk::test
