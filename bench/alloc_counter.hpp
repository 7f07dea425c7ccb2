#pragma once
#include <cstdint>

namespace bench {
// Heap allocations made by this process so far (global operator new is counted in
// alloc_counter.cpp). Benchmarks report allocations per iteration with it.
std::uint64_t allocationCount();
}  // namespace bench
