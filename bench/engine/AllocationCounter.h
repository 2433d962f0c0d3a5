#pragma once
#include <benchmark/benchmark.h>

// Every benchmark of this binary counts heap allocations through one replaced operator new.
#include "support/CountingAllocator.h"

class Engine;

// Runs the benchmark's iterations as idle frames of the engine (frames without input; after
// warmUpFrames of them, which fill its vectors) and reports their heap allocations per frame as
// "allocs_per_frame".
void MeasureIdleFrameAllocations(benchmark::State& state, Engine& engine, int warmUpFrames = 10);
