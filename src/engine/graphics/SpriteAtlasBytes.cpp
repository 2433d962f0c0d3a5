// The atlas kept in a file: painted once when the game is built, read at start in its place.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>

#include "engine/graphics/SpriteAtlas.h"

// Stands at the head of the file and is written without its closing zero, hence the sizeof - 1
// wherever it is used. FromBytes refuses a file that starts otherwise.
static constexpr char kMagic[] = "mistmarket sprites 1\n";

// Numbers as the machine holds them: the file is made and read by the same build.
class AtlasWriter {
 public:
  explicit AtlasWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  template <class T>
  void Put(T value) {
    // Only types whose bytes are their whole value may be copied this way; a std::string, which
    // holds a pointer, is stopped here.
    static_assert(std::is_trivially_copyable_v<T>);
    Append(&value, sizeof value);
  }
  void Put(std::string_view text) {
    // The length goes first, in 4 bytes, so that the reader knows where the text ends: "abc" takes
    // 7 bytes.
    Put(static_cast<std::uint32_t>(text.size()));
    Append(text.data(), text.size());
  }
  void Append(const void* bytes, std::size_t size) {
    if (size == 0) return;
    const std::size_t at = out_.size();
    out_.resize(at + size);
    std::memcpy(&out_[at], bytes, size);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Walks the bytes from front to back. at_ never passes the end, so the size less at_ is what
// remains and cannot wrap below zero; a read that asks for more fails. Values are copied out with
// memcpy because they may lie at unaligned places.
class AtlasReader {
 public:
  explicit AtlasReader(std::span<const std::uint8_t> in) : in_(in) {}
  template <class T>
  bool Get(T& value) {
    if (in_.size() - at_ < sizeof value) return false;
    std::memcpy(&value, &in_[at_], sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Get(std::string& text) {
    std::uint32_t size = 0;
    if (!Get(size) || in_.size() - at_ < size) return false;
    text.assign(reinterpret_cast<const char*>(&in_[at_]), size);
    at_ += size;
    return true;
  }
  bool Get(SpriteAtlas::Region& r) {
    return Get(r.u0) && Get(r.v0) && Get(r.u1) && Get(r.v1) && Get(r.width) && Get(r.height) &&
           Get(r.border);
  }
  // Gives a pointer into the input itself, not a copy, so it lasts only as long as those bytes do.
  const std::uint8_t* Take(std::size_t bytes) {
    if (in_.size() - at_ < bytes) return nullptr;
    at_ += bytes;
    return &in_[at_ - bytes];
  }
  bool done() const { return at_ == in_.size(); }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

// Field by field, in the order in which AtlasReader reads a Region; the two must change together.
static void PutRegion(AtlasWriter& w, const SpriteAtlas::Region& r) {
  w.Put(r.u0), w.Put(r.v0), w.Put(r.u1), w.Put(r.v1), w.Put(r.width), w.Put(r.height),
      w.Put(r.border);
}

// Pixels as runs: a count with its low bit set for one pixel repeated, clear for pixels as they
// are. Most of the atlas is clear space and flat fills.
static void PutPixels(AtlasWriter& w, const std::uint32_t* pixels, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    std::size_t same = 1;
    while (i + same < count && pixels[i + same] == pixels[i]) ++same;
    if (same >= 2) {
      // The whole atlas is 2048 * 2048 pixels, so a count still fits in 32 bits after the shift.
      // Five equal pixels are written as 11 and the pixel: 8 bytes in place of 20.
      w.Put(static_cast<std::uint32_t>(same << 1 | 1));
      w.Put(pixels[i]);
      i += same;
      continue;
    }
    std::size_t differ = 1;
    // Stops before a pixel that equals the one after it, leaving the pair to start a repeated run.
    // A B C C C becomes 4, A, B and then 7, C. The last pixel has no follower and is always taken
    // in.
    while (i + differ < count &&
           (i + differ + 1 >= count || pixels[i + differ] != pixels[i + differ + 1]))
      ++differ;
    w.Put(static_cast<std::uint32_t>(differ << 1));
    for (std::size_t k = 0; k < differ; ++k) w.Put(pixels[i + k]);
    i += differ;
  }
}

// Reads the runs of count pixels into out (4 bytes a pixel), or only checks them when out is null.
static bool GetPixels(AtlasReader& r, std::uint8_t* out, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    std::uint32_t run = 0;
    if (!r.Get(run)) return false;
    const std::size_t n = run >> 1;
    // A run of 0 would never move i on, and one longer than what is left would write past the end
    // of out.
    if (n == 0 || n > count - i) return false;
    const std::uint8_t* bytes = r.Take(run & 1 ? 4 : n * 4);
    if (!bytes) return false;
    if (out && (run & 1)) {
      for (std::size_t k = 0; k < n; ++k) std::memcpy(out + (i + k) * 4, bytes, 4);
    } else if (out) {
      std::memcpy(out + i * 4, bytes, n * 4);
    }
    i += n;
  }
  return true;
}

// The order of the writes here is the file's layout, and FromBytes must read in the same order.
std::vector<std::uint8_t> SpriteAtlas::ToBytes(std::string_view key) const {
  std::vector<std::uint8_t> out;
  AtlasWriter w(out);
  w.Append(kMagic, sizeof kMagic - 1);
  w.Put(key);
  w.Put(shelfX_), w.Put(shelfY_), w.Put(shelfHeight_);
  PutRegion(w, white_);
  PutRegion(w, placeholder_);
  w.Put(static_cast<std::uint32_t>(regions_.size()));
  for (const auto& [name, region] : regions_) {
    // The cast picks the text overload: a std::string itself would match the template better and
    // fail its static_assert.
    w.Put(std::string_view(name));
    PutRegion(w, region);
  }
  const int rows = this->rows();
  w.Put(rows);
  // Copied into whole words so that PutPixels compares a pixel at a time. After ReleasePixels
  // there are no rows, and no pixels are written.
  std::vector<std::uint32_t> words(static_cast<std::size_t>(rows) * kSize);
  if (!words.empty()) std::memcpy(words.data(), pixels_.data(), words.size() * 4);
  PutPixels(w, words.data(), words.size());
  return out;
}

bool SpriteAtlas::FromBytes(std::span<const std::uint8_t> bytes, std::string_view key,
                            std::string& whyNot) {
  AtlasReader r(bytes);
  const std::uint8_t* magic = r.Take(sizeof kMagic - 1);
  if (!magic || std::memcmp(magic, kMagic, sizeof kMagic - 1) != 0) {
    whyNot = "not an atlas of sprites";
    return false;
  }
  std::string madeFrom;
  if (!r.Get(madeFrom)) {
    whyNot = "cut short";
    return false;
  }
  if (madeFrom != key) {
    whyNot = "painted from other art (" + madeFrom + ", the game's is " + std::string(key) + ")";
    return false;
  }
  int shelfX = 0, shelfY = 0, shelfHeight = 0, rows = 0;
  Region white, placeholder;
  std::uint32_t count = 0;
  std::map<std::string, Region, std::less<>> regions;
  bool ok = r.Get(shelfX) && r.Get(shelfY) && r.Get(shelfHeight) && r.Get(white) &&
            r.Get(placeholder) && r.Get(count);
  // The count comes from the file, so the loop ends at the first read that fails, however large
  // the count is.
  for (std::uint32_t i = 0; ok && i < count; ++i) {
    std::string name;
    Region region;
    ok = r.Get(name) && r.Get(region);
    regions.emplace(std::move(name), region);
  }
  ok = ok && r.Get(rows) && rows >= 0 && rows <= kSize;
  // Checked whole before anything changes; then read again, into the picture.
  const AtlasReader pixelsAt = r;
  // Means nothing when rows was refused above, but then ok is false and it goes unused.
  const std::size_t pixelCount = static_cast<std::size_t>(rows) * kSize;
  // Bytes left over after the last run also make the file invalid.
  ok = ok && GetPixels(r, nullptr, pixelCount) && r.done();
  if (!ok) {
    whyNot = "cut short or damaged";
    return false;
  }
  AtlasReader again = pixelsAt;
  pixels_.resize(pixelCount * 4);
  // The result needs no check: the same runs have just passed, and together they cover each pixel,
  // so nothing of the old picture remains.
  GetPixels(again, pixels_.data(), pixelCount);
  regions_ = std::move(regions);
  white_ = white, placeholder_ = placeholder;
  shelfX_ = shelfX, shelfY_ = shelfY, shelfHeight_ = shelfHeight;
  // The pixels are held again, so Add works even if they had been released before.
  released_ = false;
  return true;
}
