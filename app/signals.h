// Ending on a signal. While a StopSignals lives, SIGTERM, SIGINT and SIGHUP only note that the
// program is asked to stop: the frame under way finishes, nothing is left written in half, and the
// loop ends between two frames, writes the end with the signal's name and returns.
#pragma once

#include <string>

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
};

}  // namespace dk::app
