// Input scripts for headless runs: one event a line, `FRAME WHAT ARGS`:
//   F touch_down ID X Y    F touch_move ID X Y    F touch_up ID
//   F key_down CODE        F key_up CODE
//   F touch_object ID TYPE (a touch going down on the centre of the first active instance of TYPE;
//                           like touch_down, it stays down until a touch_up)
//   F dump                 (writes the state after frame F has run)
// Frames count from 0 at start; the events of frame F are pushed before frame F runs, in the
// order of the file. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace dk::app {

struct ScriptLine {
  enum Kind { Raw, TouchObject, Dump } kind = Raw;
  long frame = 0;
  int line = 0;          // line number in the file, from 1
  InputEvent event{};    // Raw; TouchObject uses event.id
  std::string type;      // TouchObject
};

// The lines sorted by frame (the file's order within a frame). On a bad line returns nothing and
// `error` names its line number.
std::optional<std::vector<ScriptLine>> parse_script(std::istream& in, std::string& error);

}  // namespace dk::app
