// Reading a whole file named from outside (an input script, an index file) with every failure
// named: only a regular file is read (a folder, a device, a pipe or a socket is refused without
// waiting on it), and only up to a bound, so that no file can hang the program or fill its memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace dk::app {

// The bound of an asset index file: a line for each of a few hundred sounds or pictures.
inline constexpr std::size_t kMaxIndexBytes = 1 << 20;
// The bound of an input script: millions of events.
inline constexpr std::size_t kMaxScriptBytes = 64 << 20;

// The file's bytes; false with `error` ("'PATH' is a folder, not a file", "'PATH' is a pipe, not a
// regular file", "'PATH' is larger than N bytes", "cannot read 'PATH': why") otherwise. The name is
// shown quoted and cut.
bool read_text_file(const std::filesystem::path& file, std::size_t max_bytes, std::string& text, std::string& error);

}  // namespace dk::app
