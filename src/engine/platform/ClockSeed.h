#pragma once
#include <cstdint>

// A seed from the wall clock and the monotonic clock, for a desktop run that was given none. The
// driver prints it, so that the run can be repeated with it.
std::uint64_t ClockSeed();
