/*
 * Formats 128 random bits as UUID text. Both sources draw through RandomUuids::NewUuid:
 * DesktopUuids wraps its own generator in a temporary one, and the sequence goes on because the
 * state stays in random_.
 */
#include "engine/platform/RandomUuids.h"

#include <random>

std::string FormatUuidV4(std::uint64_t high, std::uint64_t low) {
  high = (high & ~0xF000ull) | 0x4000ull;                // version nibble: 4
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);  // variant bits: 10
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  auto put = [&](std::uint64_t bits, int fromNibble, int toNibble) {
    // Nibble 0 is the top four bits: i = 12 shifts by 12 and reads the version digit.
    for (int i = fromNibble; i < toNibble; ++i) text += kHex[(bits >> (60 - 4 * i)) & 0xF];
  };
  put(high, 0, 8);
  text += '-';
  put(high, 8, 12);
  text += '-';
  put(high, 12, 16);
  text += '-';
  put(low, 0, 4);
  text += '-';
  put(low, 4, 16);
  return text;
}

std::string RandomUuids::NewUuid() {
  // Two statements fix the order of the draws; between call arguments it would be unspecified, and
  // one seed could give different ids.
  const std::uint64_t high = random_.Bits();
  const std::uint64_t low = random_.Bits();
  return FormatUuidV4(high, low);
}

static std::uint64_t DeviceSeed() {
  std::random_device device;
  std::uint64_t seed = 0;
  for (int i = 0; i < 2; ++i) seed = (seed << 32) ^ static_cast<std::uint64_t>(device());
  return seed;
}

DesktopUuids::DesktopUuids() : random_(DeviceSeed()) {}

std::string DesktopUuids::NewUuid() {
  return RandomUuids(random_).NewUuid();
}
