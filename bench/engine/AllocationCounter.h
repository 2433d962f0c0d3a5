#pragma once
// Every benchmark of this binary counts heap allocations through one replaced operator new.
long long AllocationCount();
