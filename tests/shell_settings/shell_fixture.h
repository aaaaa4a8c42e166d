// The settings tests' helpers beside the shell game: a data folder shared by several runs, and the
// number a settings file holds.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/shell_game.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

// A data folder shared by several runs of the program, removed at the end of the test.
using DataDir = TempDir;

// The number a settings file holds under "Score" / "Score2", read the way the program reads it.
double stored(const std::filesystem::path& dir, const std::string& file);

}  // namespace dk::test
