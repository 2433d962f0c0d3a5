#pragma once
#include <array>
#include <cstdint>

#include "engine/platform/Random.h"

// xoshiro256** (Blackman and Vigna), its state filled from the seed by SplitMix64, with our own
// range mapping: the same seed gives the same numbers with every compiler and standard library.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);

  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  std::uint64_t Bits() override;

  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  std::array<std::uint64_t, 4> state_;
};

// One step of SplitMix64: advances state and returns the next value.
std::uint64_t SplitMix64(std::uint64_t& state);
