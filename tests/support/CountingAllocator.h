#pragma once

// A binary built with CountingAllocator.cpp replaces the global allocation functions, to count
// them: the idle-frame tests and the benchmarks' allocation figures. Only such a binary may
// include this.

// Heap allocations through operator new since the program started.
long long HeapAllocations();
