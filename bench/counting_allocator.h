// Counts every call of the global operator new in the program that links counting_allocator.cpp.
#pragma once

#include <cstddef>

namespace dk::bench {

// Allocations made so far by this program's threads.
std::size_t allocations();

}  // namespace dk::bench
