/*
 * Takes the difference of a running heap allocation count around each timed frame, then reports
 * the mean.
 */
#include "AllocationCounter.h"

#include "engine/core/Engine.h"

void MeasureIdleFrameAllocations(benchmark::State& state, Engine& engine, int warmUpFrames) {
  for (int i = 0; i < warmUpFrames; ++i) engine.Frame(1.0 / 60.0);
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = HeapAllocations();
    engine.Frame(1.0 / 60.0);
    allocations += HeapAllocations() - before;
  }
  // Divided as doubles to keep fractions: 3 allocations over 2 frames give 1.5.
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(state.iterations()));
}
