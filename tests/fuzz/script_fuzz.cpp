// The input-script parser on any bytes: it parses or names a line, never crashes, and what it
// gives holds to the script's rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/echo.h"
#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto script = dk::app::parse_script(in, error);
  if (!script) {
    // A refusal names its line and stays short, however long the line: it repeats at most two
    // texts of it, each echoed in at most kEchoMaxBytes.
    if (error.rfind("input line ", 0) != 0 || error.size() > 2 * dk::app::kEchoMaxBytes + 200) std::abort();
    return 0;
  }
  long last = 0;
  for (const dk::app::ScriptLine& l : *script) {
    if (l.frame < last || l.line < 1) std::abort();  // sorted by frame, numbered from 1
    last = l.frame;
    const bool touch = l.kind == dk::app::ScriptLine::TouchObject || l.event.kind == dk::InputEvent::TouchDown ||
                       l.event.kind == dk::InputEvent::TouchMove || l.event.kind == dk::InputEvent::TouchUp;
    if (l.kind != dk::app::ScriptLine::Dump && touch && (l.event.id < 0 || l.event.id >= dk::kMaxTouches)) std::abort();
  }
  return 0;
}
