// The program's world as the benchmarks run it, and room0 as a player has it in play.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/world.h"
#include "tests/support/centre.h"
#include "tests/support/program_world.h"

namespace dk::bench {

using test::ProgramWorld;

// The centre of the first active instance of a type.
inline Point centre_of(World& w, const char* type) {
  Instance* i = w.first(type);
  if (!i) throw std::runtime_error(std::string("no instance of ") + type);
  return test::centre_of(w, *i);
}

// room0 in play: a rhythm loop playing, ten fingers resting on the note keys and the screen's
// decorations moving. Starts room0 on a world that has the game registered and leaves it so.
inline void put_room0_in_play(World& w) {
  w.start("room0");
  w.step_frame();
  // The second rhythm of bank A loops from here on.
  const Point slot = centre_of(w, "aa_2_bos");
  w.push_input({InputEvent::TouchDown, 0, slot.x, slot.y});
  w.step_frame();
  w.push_input({InputEvent::TouchUp, 0, 0, 0});
  w.step_frame();
  // Ten fingers on ten of the twelve note keys (the white keys along the bottom, 65 pixels apart).
  for (int id = 0; id < kMaxTouches; ++id) w.push_input({InputEvent::TouchDown, id, 44.0 + 65 * id, 420.0});
  // Two seconds, so fades and first-use hints settle into what a player sees while playing.
  for (int f = 0; f < 120; ++f) w.step_frame();
}

}  // namespace dk::bench
