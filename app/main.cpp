// The dokun program.
#include <malloc.h>

#include <string>
#include <vector>

#include "app/run.h"

int main(int argc, char** argv) {
  // The sounds are decoded on a thread for every core, and glibc gives each thread a heap of its
  // own: what each keeps free after the start stays with the process, about 25 MiB in a window.
  // Two heaps cost the start a few hundredths of a second.
  mallopt(M_ARENA_MAX, 2);
  return dk::app::main(std::vector<std::string>(argv + 1, argv + argc));
}
