// Drawing the whole catalogue to files: one PNG strip per sprite and the size list, or a contact
// sheet of everything.
#pragma once

#include <filesystem>
#include <string>

namespace dk::draw {

// Draws every sprite into <dir>/sprites/NAME.png (frames side by side) with `jobs` threads and
// writes <dir>/sprites.txt. Returns false and sets `error` when a file cannot be written.
bool render_all(const std::filesystem::path& dir, int jobs, std::string& error);

// Writes one PNG with every sprite, labelled with its name.
bool write_sheet(const std::filesystem::path& file, std::string& error);

}  // namespace dk::draw
