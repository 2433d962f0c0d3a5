/*
 * Packs sprites left to right on shelves, each new shelf starting below the tallest sprite of the
 * one before. Add and Reserve both go through PlaceBox, which moves the shelf position on and
 * works out the texture coordinates; only painted sprites make the pixel store grow. The
 * constructor places white and the placeholder first, ahead of the named sprites.
 */
#include "engine/graphics/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

static constexpr int kPadding = 2;  // between sprites, so that filtering never bleeds

SpriteAtlas::SpriteAtlas() {
  SpriteImage white(8, 8);
  white.Fill({1, 1, 1, 1});
  Place(white, 0, white_);
  // The sampled part of white stays inside its pixels, away from the padding.
  white_.u0 += 2.0f / kSize, white_.v0 += 2.0f / kSize, white_.u1 -= 2.0f / kSize,
      white_.v1 -= 2.0f / kSize;
  SpriteImage loud(32, 32);
  for (int y = 0; y < 32; y += 8) {
    for (int x = 0; x < 32; x += 8) {
      const bool magenta = ((x + y) / 8) % 2 == 0;
      loud.FillRoundedRect(static_cast<float>(x), static_cast<float>(y), 8, 8, 0,
                           magenta ? Color{1, 0, 1, 1} : Color{0, 0, 0, 1});
    }
  }
  Place(loud, 0, placeholder_);
}

void SpriteAtlas::ReleasePixels() {
  pixels_.clear();
  // clear alone would keep the memory allocated.
  pixels_.shrink_to_fit();
  released_ = true;
}

bool SpriteAtlas::Place(const SpriteImage& image, float border, Region& region) {
  if (released_) return false;
  return PlaceBox(image.width(), image.height(), border, &image, region);
}

bool SpriteAtlas::Reserve(std::string name, int width, int height) {
  // Unlike Add, a taken name is a failure here: the caller is to draw into a region of its own.
  if (regions_.count(name)) return false;
  Region region;
  if (!PlaceBox(width, height, 0, nullptr, region)) return false;
  regions_.emplace(std::move(name), region);
  return true;
}

int SpriteAtlas::RowsHeld(int shelfY, int shelfHeight) {
  return std::min(kSize, shelfY + shelfHeight + kPadding);
}

bool SpriteAtlas::PlaceBox(int w, int h, float border, const SpriteImage* image, Region& region) {
  if (shelfX_ + w + kPadding > kSize) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (w + kPadding > kSize || shelfY_ + h + kPadding > kSize) return false;
  // The padding goes before the sprite, on the left and above. The first sprite, 8 wide, starts at
  // 2 and leaves shelfX_ at 10, so the next starts at 12.
  const int x = shelfX_ + kPadding, y = shelfY_ + kPadding;
  if (image) {
    // Rows below the lowest sprite are never sampled: they are neither kept nor uploaded.
    const std::size_t held = static_cast<std::size_t>(RowsHeld(shelfY_, std::max(shelfHeight_, h)));
    if (pixels_.size() < held * kSize * 4) pixels_.resize(held * kSize * 4, 0);
  }
  for (int row = 0; image && row < h; ++row) {
    std::memcpy(&pixels_[(static_cast<std::size_t>(y + row) * kSize + x) * 4],
                &image->pixels()[static_cast<std::size_t>(row) * w * 4],
                static_cast<std::size_t>(w) * 4);
  }
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  const float s = 1.0f / kSize;
  region = {x * s, y * s, (x + w) * s, (y + h) * s, w, h, border};
  return true;
}

bool SpriteAtlas::Add(std::string name, const SpriteImage& image, float border) {
  if (regions_.count(name)) return true;
  Region region;
  if (!Place(image, border, region)) return false;
  regions_.emplace(std::move(name), region);
  return true;
}

// The map's transparent comparison finds a string_view without building a string. The pointer
// outlives later additions, as map nodes do not move, but not a FromBytes, which replaces the map.
const SpriteAtlas::Region* SpriteAtlas::Find(std::string_view name) const {
  auto it = regions_.find(name);
  return it == regions_.end() ? nullptr : &it->second;
}
