// The program's world as the benchmarks run it, and room0 as a player has it in play: the tests'
// own, so that a benchmark times the path the tests check.
#pragma once

#include "tests/support/centre.h"
#include "tests/support/program_world.h"

namespace dk::bench {

using test::centre_of;
using test::ProgramWorld;
using test::put_room0_in_play;

}  // namespace dk::bench
