#pragma once
#include <cstdint>

namespace test_support {

/// Heap allocations made through operator new since the program started; tests compare two readings.
int64_t AllocationCount();

}  // namespace test_support
