// Reading a whole file named from outside (an input script, an index file) with every failure
// named: a folder, a file that cannot be opened or read.
#pragma once

#include <filesystem>
#include <string>

namespace dk::app {

// The file's bytes; false with `error` ("PATH is a folder", "cannot read PATH: why") otherwise.
bool read_text_file(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace dk::app
