#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/SpriteImage.h"

// The sprites a game paints at start-up, packed into one RGBA picture. A sprite may keep a
// border (in its own pixels) that stretches only along its edge, so that rounded corners keep
// their shape on boxes of any size. Besides the named sprites the atlas holds plain white (for
// images with no sprite) and a loud placeholder (for sprites nobody painted).
class SpriteAtlas {
 public:
  // Room for the sprites a game paints and an icon of each model it draws as one.
  static constexpr int kSize = 2048;

  struct Region {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v down, as the picture's rows
    int width = 0, height = 0;             // pixels
    float border = 0;                      // pixels on every side that do not stretch
  };

  SpriteAtlas();
  // False when the sprite does not fit in what is left; a name added twice keeps the first.
  bool Add(std::string name, const SpriteImage& image, float border = 0);

  // A blank region for a picture drawn later on the GPU (also after ReleasePixels); false when
  // it does not fit or the name is taken.
  bool Reserve(std::string name, int width, int height);

  // Nothing for a name never added.
  const Region* Find(std::string_view name) const;
  const Region& white() const { return white_; }
  const Region& placeholder() const { return placeholder_; }
  // The rows down to the lowest sprite painted (kSize pixels each); the rest of the square is
  // clear, and kept nowhere.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  int rows() const {
    return static_cast<int>(pixels_.size() / (static_cast<std::size_t>(kSize) * 4));
  }
  // Once the picture is uploaded its pixels are not needed here; only Reserve works after.
  void ReleasePixels();

  // The atlas as a file's bytes, tagged with key (what it was painted from): its regions, where
  // the next sprite goes, and its rows painted so far, their runs of equal pixels packed.
  std::vector<std::uint8_t> ToBytes(std::string_view key) const;
  // The atlas those bytes hold, as it was when they were made; false with the reason when they
  // are not such bytes or their key is another (the atlas is then left as it was).
  bool FromBytes(std::span<const std::uint8_t> bytes, std::string_view key, std::string& whyNot);

 private:
  bool Place(const SpriteImage& image, float border, Region& region);
  // The next free box of that size; its pixels copied from image when there is one.
  bool PlaceBox(int width, int height, float border, const SpriteImage* image, Region& region);
  // The rows a shelf at shelfY that far down needs, its padding below included.
  static int RowsHeld(int shelfY, int shelfHeight);

  std::vector<std::uint8_t> pixels_;
  std::map<std::string, Region, std::less<>> regions_;
  Region white_, placeholder_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool released_ = false;
};
