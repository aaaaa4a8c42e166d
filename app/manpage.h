// The manual page dokun.6, written from the same option and key tables as `--help`.
#pragma once

#include <string>

namespace dk::app {

// What the page says that the build knows: the version, the date of the release and where the
// installed assets are.
struct ManPageFacts {
  std::string version, date, asset_dir;
};

std::string man_page(const ManPageFacts& facts);

// Text as a line of roff: backslashes and minus signs escaped, and a control character at the start
// of the line made plain text.
std::string roff_text(const std::string& text);

}  // namespace dk::app
