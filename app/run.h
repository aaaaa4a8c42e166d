// The dokun program: the keyboard in a window, or a headless run driven by an input script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/sound.h"
#include "platform/world_fwd.h"

namespace dk::app {

// What the program runs: its object types, assets and screens, the screen it starts on, and the
// sounds and pictures its objects use beside their types' own pictures (each must be in the asset
// index).
struct Program {
  std::function<void(World&)> install;
  std::string first_screen;
  std::vector<std::string> sounds = {};
  std::vector<std::string> pictures = {};
  MixGains mix = {};  // the gain of each kind of its sounds
};
Program the_game();

// Runs as the options say and gives the exit status: 0 when all went well, 2 when the run could
// not do what it was asked (a bad command line, input script or asset folder, no display, an
// output that could not be written). Every failure says what went wrong in one line.
int run(const Options& options, const Program& program);
int run_headless(const Options& options, const Program& program);
int run_window(const Options& options, const Program& program);

// The whole command line.
int main(const std::vector<std::string>& args);

}  // namespace dk::app
