// Text from outside the program (a command line, an input script, an index or settings file, a
// file name) repeated in a message: quoted, with control bytes escaped, and cut, so that a hostile
// line can neither flood the terminal nor drive it with escape sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dk::app {

// The most bytes shown between the quotes, escapes counted as written (\xNN is four).
inline constexpr std::size_t kEchoLimit = 120;
// The most bytes of one echo: the quotes and the "..." of a cut text included.
inline constexpr std::size_t kEchoMaxBytes = kEchoLimit + 5;

// The length of the UTF-8 sequence at `at` (1 to 4) with its code point in `cp`, or 0 when the
// bytes there are not one (overlong, a surrogate, cut short, past U+10FFFF).
std::size_t utf8_sequence(std::string_view s, std::size_t at, char32_t& cp);

// 'text' with control characters (C0, DEL, C1) and bytes that are not UTF-8 written as \xNN, a
// quote or backslash after a backslash, and as many whole characters as fit in kEchoLimit bytes;
// a cut text ends in "...".
std::string echo_text(std::string_view text);

}  // namespace dk::app
