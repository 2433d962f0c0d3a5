/*
 * XORs wall-clock nanoseconds, shifted steady-clock nanoseconds and the process id placed from bit
 * 48 up, then scrambles the result, so processes started at the same instant are likely to differ.
 */
#include "engine/platform/ClockSeed.h"

#include <unistd.h>

#include <chrono>

#include "engine/platform/SeededRandom.h"

std::uint64_t ClockSeed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  std::uint64_t mix = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count());
  mix ^= static_cast<std::uint64_t>(
             std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count())
         << 1;
  mix ^= static_cast<std::uint64_t>(::getpid()) << 48;
  return SplitMix64(mix);
}
