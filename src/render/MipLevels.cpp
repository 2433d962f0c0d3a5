/*
 * Builds a picture's smaller mipmap levels on the CPU, each one halved from the level before it.
 */
#include "render/MipLevels.h"

#include <algorithm>
#include <cstddef>

// The shift rounds down even when b is below a, so order doesn't matter: 2 and 5 give 4, as do 5
// and 2.
static int Mean(int a, int b) {
  return a + ((b - a + 1) >> 1);
}

std::vector<std::uint8_t> HalveMipLevel(const std::uint8_t* pixels, int width, int height,
                                        int channels) {
  const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
  // A side of 1 pairs each pixel with itself.
  const int dx = width > 1 ? channels : 0;
  const std::size_t dy = height > 1 ? static_cast<std::size_t>(width) * channels : 0;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * channels);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* top =
        pixels + static_cast<std::size_t>(height > 1 ? 2 * y : y) * width * channels;
    std::uint8_t* row = &out[static_cast<std::size_t>(y) * w * channels];
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = top + static_cast<std::size_t>(width > 1 ? 2 * x : x) * channels;
      for (int c = 0; c < channels; ++c) {
        // Rounding twice can exceed the true mean: 0, 1 over 0, 0 gives 1.
        row[x * channels + c] =
            static_cast<std::uint8_t>(Mean(Mean(p[c], p[dx + c]), Mean(p[dy + c], p[dy + dx + c])));
      }
    }
  }
  return out;
}

MipChain MakeMipChain(const std::uint8_t* pixels, int width, int height, int channels) {
  MipChain chain;
  while (width > 1 || height > 1) {
    // The last level is read before push_back can move the vectors. A 4x2 picture yields 2x1 and
    // 1x1; a 1x1 picture yields an empty chain.
    chain.push_back(
        HalveMipLevel(chain.empty() ? pixels : chain.back().data(), width, height, channels));
    width = std::max(width / 2, 1), height = std::max(height / 2, 1);
  }
  return chain;
}
