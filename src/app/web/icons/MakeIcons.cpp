// Writes the page's home-screen icons from the game's own mark (the loading screen's logo):
//   mistmarket_icons FOLDER   ->   FOLDER/icon-192.png, icon-512.png, icon-180.png
// Each is a full square of the night background with the mark in its middle, inside the circle
// that phone systems keep when they cut an icon to their own shape.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art/sprites/MenuSprites.h"
#include "art/sprites/SpritePalette.h"
#include "engine/graphics/SpriteAtlas.h"

// The mark's share of the icon's side: within the 80 % circle masked icons keep.
static constexpr float kMarkShare = 0.72f;

// The atlas pixel (clamped to the region), straight alpha.
static Color Texel(const SpriteAtlas& atlas, const SpriteAtlas::Region& r, int x, int y) {
  x = std::clamp(x, 0, r.width - 1);
  y = std::clamp(y, 0, r.height - 1);
  const int left = static_cast<int>(std::lround(r.u0 * SpriteAtlas::kSize));
  const int top = static_cast<int>(std::lround(r.v0 * SpriteAtlas::kSize));
  const std::uint8_t* p =
      &atlas.pixels()[(static_cast<std::size_t>(top + y) * SpriteAtlas::kSize + left + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The region sampled between its pixels (bilinear), at (u, v) in its own pixels.
static Color Sample(const SpriteAtlas& atlas, const SpriteAtlas::Region& r, float u, float v) {
  const float fx = u - 0.5f, fy = v - 0.5f;
  const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
  const float ax = fx - static_cast<float>(x), ay = fy - static_cast<float>(y);
  Color sum{0, 0, 0, 0};
  const int dx[] = {0, 1, 0, 1}, dy[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    const Color c = Texel(atlas, r, x + dx[i], y + dy[i]);
    const float w = (dx[i] ? ax : 1 - ax) * (dy[i] ? ay : 1 - ay) * c.a;  // premultiplied
    sum.r += c.r * w;
    sum.g += c.g * w;
    sum.b += c.b * w;
    sum.a += w;
  }
  if (sum.a > 0) sum.r /= sum.a, sum.g /= sum.a, sum.b /= sum.a;
  return sum;
}

static bool WriteIcon(const SpriteAtlas& atlas, const SpriteAtlas::Region& mark, int side,
                      const std::string& file) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
  const float markSide = kMarkShare * static_cast<float>(side);
  const float offset = (static_cast<float>(side) - markSide) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Color out = kNight;
      const float u = (static_cast<float>(x) + 0.5f - offset) / markSide;
      const float v = (static_cast<float>(y) + 0.5f - offset) / markSide;
      if (u >= 0 && u < 1 && v >= 0 && v < 1) {
        const Color c = Sample(atlas, mark, u * static_cast<float>(mark.width),
                               v * static_cast<float>(mark.height));
        out = {out.r + (c.r - out.r) * c.a, out.g + (c.g - out.g) * c.a,
               out.b + (c.b - out.b) * c.a, 1};
      }
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
      for (int i = 0; i < 4; ++i) {
        const float channel = i == 0 ? out.r : i == 1 ? out.g : i == 2 ? out.b : out.a;
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
      }
    }
  }
  return stbi_write_png(file.c_str(), side, side, 4, rgba.data(), side * 4) != 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mistmarket_icons FOLDER\n");
    return 2;
  }
  SpriteAtlas atlas;
  PaintMenuSprites(atlas);
  const SpriteAtlas::Region* mark = atlas.Find("loading_logo");
  if (!mark) {
    std::fprintf(stderr, "error: the game's mark \"loading_logo\" is not painted\n");
    return 1;
  }
  const std::string folder = argv[1];
  for (int side : {192, 512, 180}) {
    const std::string file = folder + "/icon-" + std::to_string(side) + ".png";
    if (!WriteIcon(atlas, *mark, side, file)) {
      std::fprintf(stderr, "error: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
