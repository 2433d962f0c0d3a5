#pragma once
#include <cstdint>

// Uniform random numbers. The same seed gives the same sequence on every platform.
class Random {
 public:
  virtual ~Random() = default;
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A number in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  // 64 random bits.
  virtual std::uint64_t Bits() = 0;
};
