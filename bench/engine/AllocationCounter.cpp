/*
 * Replaces the program's global operator new with one that bumps a counter before calling malloc,
 * so the allocations of a piece of code are the difference between two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"

static std::atomic<long long> gAllocations{0};

long long AllocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for a failure here, so a zero size asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

void MeasureIdleFrameAllocations(benchmark::State& state, Engine& engine) {
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = AllocationCount();
    engine.Frame(1.0 / 60.0);
    allocations += AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(state.iterations()));
}
