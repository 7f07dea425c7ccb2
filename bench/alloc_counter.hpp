#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {
// Heap allocations made by this process so far (global operator new is counted in
// alloc_counter.cpp). Benchmarks report allocations per iteration with it.
std::uint64_t allocationCount();

// The allocations made since `before`, per iteration, as the counter "allocs/iter".
inline void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}
}  // namespace bench
