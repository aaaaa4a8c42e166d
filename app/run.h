// The dokun program: the keyboard in a window, or a headless run driven by an input script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/world.h"

namespace dk::app {

// What the program runs: its object types, assets and screens, and the screen it starts on.
struct Program {
  std::function<void(World&)> install;
  std::string first_screen;
};
Program the_game();

// Runs as the options say and gives the exit status: 0 when all went well, 2 for bad input (the
// command line, an input script, missing assets, no display), 1 when an output could not be
// written.
int run(const Options& options, const Program& program);
int run_headless(const Options& options, const Program& program);
int run_window(const Options& options, const Program& program);

// The whole command line.
int main(const std::vector<std::string>& args);

}  // namespace dk::app
