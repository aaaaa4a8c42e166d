// Text from outside the program (a command line, an input script, an index or settings file)
// repeated in a message: quoted, with control bytes escaped, and cut, so that a hostile line can
// neither flood the terminal nor drive it with escape sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dk::app {

inline constexpr std::size_t kEchoLimit = 120;

// 'text' with control characters (C0, DEL, C1) and bytes that are not UTF-8 written as \xNN, and
// at most kEchoLimit characters of it; a cut text ends in "...".
std::string echo_text(std::string_view text);

}  // namespace dk::app
