/*
 * Turns three signals into a flag that the program polls. The constructor clears the flag and
 * installs note_stop, keeping the old handlers in file-wide storage that the destructor restores
 * from, so two objects must not be alive together.
 */
#include "app/signals.h"

#include <signal.h>

#include <csignal>
#include <cstring>
#include <iterator>

namespace dk::app {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t g_caught = 0;
struct sigaction g_before[std::size(kStopSignals)];

void note_stop(int sig) {
  // Keeps the first signal, so a later one does not change the reported name or status.
  if (g_caught == 0) g_caught = sig;
}

}  // namespace

StopSignals::StopSignals() {
  g_caught = 0;
  struct sigaction a;
  std::memset(&a, 0, sizeof a);
  a.sa_handler = note_stop;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;  // a read or write under way goes on
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &a, &g_before[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &g_before[i], nullptr);
}

int StopSignals::caught() const { return g_caught; }

std::string StopSignals::name() const {
  switch (g_caught) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(g_caught);
  }
}

}  // namespace dk::app
