// A strict JSON reader for checking what the program writes: one value, standard grammar, strings
// of valid UTF-8 with no raw control character. Written apart from the program's JSON writer, so
// that a fault of the writer is not shared by its check.
#pragma once

#include <string_view>

namespace dk::test {

// Whether `text` is exactly one JSON value (spaces around it allowed).
bool is_json(std::string_view text);

}  // namespace dk::test
