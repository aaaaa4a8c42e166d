// The settings tests' helpers beside the shell game: the number a settings file holds, and a
// temporary folder for data shared by several runs.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/shell_game.h"
#include "tests/support/temp_dir.h"

namespace dk::test {

// The number a settings file holds under "Score" / "Score2", read the way the program reads it.
double stored(const std::filesystem::path& dir, const std::string& file);

}  // namespace dk::test
