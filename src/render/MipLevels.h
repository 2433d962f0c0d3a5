#pragma once
#include <cstdint>
#include <vector>

// The next smaller level of a mipmapped picture (8 bits a channel, rows packed), each pixel made
// from the 2x2 below it: the pair in a row averaged, then the two rows, each rounding half up.
// That is what Mesa's software drivers' own mipmap generation gives, to the byte, so that a chain
// made here looks the same there; making it here costs a few milliseconds against their tens.
// (The browser's differs by 1 in some bytes: it keeps its own.) width and height must be even
// or 1.
std::vector<std::uint8_t> HalveMipLevel(const std::uint8_t* pixels, int width, int height,
                                        int channels);

// Every level below a picture whose sides are powers of two, down to 1x1, halved as above.
using MipChain = std::vector<std::vector<std::uint8_t>>;
MipChain MakeMipChain(const std::uint8_t* pixels, int width, int height, int channels);
