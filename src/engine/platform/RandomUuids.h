#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/Random.h"
#include "engine/platform/SeededRandom.h"
#include "engine/platform/UuidSource.h"

// Version-4 UUIDs drawn from a Random: a seeded run makes the same ids.
class RandomUuids final : public UuidSource {
 public:
  explicit RandomUuids(Random& random) : random_(random) {}
  std::string NewUuid() override;

 private:
  Random& random_;
};

// The desktop form: its own generator, seeded from std::random_device, so that ids differ
// between runs even when the game's numbers are seeded.
class DesktopUuids final : public UuidSource {
 public:
  DesktopUuids();
  std::string NewUuid() override;

 private:
  SeededRandom random_;
};

// The UUID text of 128 bits, with the version (4) and variant (10xx) bits set.
std::string FormatUuidV4(std::uint64_t high, std::uint64_t low);
