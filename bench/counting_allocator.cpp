// The global allocation functions, counting each allocation; memory comes from malloc.
#include "bench/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_allocations{0};

void* allocate(std::size_t n, std::size_t align) {
  // Relaxed order is enough, since the count guards no other data.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing operators would take for failure.
  if (n == 0) n = 1;
  // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
  // 163 / 64 * 64 = 128. An align of 0 goes to malloc.
  void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align)
                                              : std::malloc(n);
  return p;
}

}  // namespace

namespace dk::bench {
std::size_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace dk::bench

void* operator new(std::size_t n) {
  if (void* p = allocate(n, 0)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = allocate(n, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
// A failure comes back as null here instead of bad_alloc, and the attempt is still counted.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n, 0); }
// free takes memory from both malloc and aligned_alloc, so the delete forms need neither size nor
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
