// Every heap allocation of the program comes through here, so that `stats` can tell how many the steps make. Only
// the thread that runs the steps is counted: the web library's resolver threads are not the game's.
#include <atomic>
#include <cstdlib>
#include <new>

#include "playtest.h"

namespace {

// Set up at compile time, so it is ready for allocations made before main by other globals.
std::atomic<uint64_t> allocations{0};
// One flag a thread, off at the start: a thread is counted only once it has switched itself on.
thread_local bool counting = false;

void* Allocate(std::size_t size) {
  // Relaxed order is enough, as only the total matters and no other data is published through it.
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for a size of 0, which would look like a failure, so at least one byte
  // is asked for.
  return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  auto align = static_cast<std::size_t>(alignment);
  // With an alignment of 64, a size of 100 becomes 163 / 64 * 64 = 128. A size of 0 stays 0 and is
  // replaced by one whole alignment below.
  std::size_t rounded = (size + align - 1) / align * align;  // aligned_alloc takes only whole multiples
  return std::aligned_alloc(align, rounded ? rounded : align);
}

}  // namespace

namespace playtest {

// A running total that is never set back; the count for a stretch of steps is the difference of
// two readings.
uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
void CountAllocations(bool on) { counting = on; }

}  // namespace playtest

void* operator new(std::size_t size) {
  // The plain forms must throw instead of returning null, while the nothrow forms below pass the
  // null on.
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
// Goes through the single form, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = AllocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is released by the same free, so every form below can
// ignore its size and alignment. The forms must stay in step with the allocators above: if either
// of those took memory from elsewhere, these would have to change with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
