#include "engine/platform/SeededRandom.h"

#include <algorithm>

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

static std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed) {
  std::uint64_t s = seed;
  // SplitMix64 never yields four zero words in a row, so the state is never all zero.
  for (std::uint64_t& word : state_) word = SplitMix64(s);
}

std::uint64_t SeededRandom::Bits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                        static_cast<std::int64_t>(minInclusive));
  // Draws below the threshold would make the low results more likely: 2^64 - threshold is a
  // whole multiple of span. At most half of all draws are rejected (for span just above 2^63;
  // here span < 2^32, so almost none).
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t r = Bits();
  while (r < threshold) r = Bits();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(r % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 steps: both ends can come up, as in [min, max].
  const double t = static_cast<double>(Bits() >> 40) / 16777215.0;
  const double lo = minInclusive;
  const double hi = maxInclusive;
  const float value = static_cast<float>(lo + (hi - lo) * t);
  // Rounding to float must not step outside the interval.
  return std::clamp(value, std::min(minInclusive, maxInclusive),
                    std::max(minInclusive, maxInclusive));
}
