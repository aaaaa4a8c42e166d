// Ending on a signal. While a StopSignals lives, SIGTERM, SIGINT and SIGHUP only note that the
// program is asked to stop: the frame under way finishes, nothing is left written in half, and the
// loop ends between two frames, writes the end with the signal's name and returns.
#pragma once

#include <string>

namespace dk {
class World;
}

namespace dk::app {

class StopSignals {
 public:
  StopSignals();   // catches the three, keeping the handlers they had
  ~StopSignals();  // and gives those back
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked the program to stop, or 0.
  int caught() const;
  // Its name ("SIGTERM").
  std::string name() const;
  // The exit status of a headless run that it stopped: 128 + the signal, as shells give a program
  // the signal ended.
  int status() const { return 128 + caught(); }

  // When a signal stopped the run before the world ended on its own: writes the end into the
  // world's trace, at the last frame run, with the signal's name, and says so.
  bool trace_end(World& world) const;
};

}  // namespace dk::app
