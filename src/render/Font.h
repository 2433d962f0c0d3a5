#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"
#include "render/MipLevels.h"

class Log;

// Glyphs of one TrueType font baked once into an alpha atlas (Latin with its Polish and Turkish
// letters, Cyrillic with the Ukrainian ones, common punctuation), and the layout of labels in it.
class Font {
 public:
  // Room for the letters above at kBakedSize with space to spare (they fill under half of it).
  static constexpr int kAtlasWidth = 2048, kAtlasHeight = 1024;
  static constexpr float kBakedSize = 64;  // pixels; other sizes scale it

  // False (and a log line) when the file cannot be read or is not a font.
  bool Load(const std::filesystem::path& file, Log& log);
  bool loaded() const { return loaded_; }
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }
  // The atlas's smaller levels, made ahead (on the thread that loads the font) for a GL whose
  // levels are made on the CPU; empty until then.
  void MakeMipLevels();
  const MipChain& mipLevels() const { return mipLevels_; }
  // Once the atlas is uploaded its pixels are not needed here; layout goes on without them.
  void ReleaseAtlas();

  // One glyph placed: a box in layout units (y up) and its place in the atlas (0..1, v down).
  struct PlacedGlyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
  };
  // Lays text out in a box: words wrap at the box's width, '\n' breaks a line, the block is
  // aligned in the box. Glyphs are appended to out; letters the atlas lacks are skipped with
  // their width kept as a space. Allocates nothing once out and the line list have grown.
  void LayOut(std::string_view text, float size, const Rect& box, TextAnchor alignment,
              std::vector<PlacedGlyph>& out);
  // The width of one line of text at a size, with no wrapping.
  float Measure(std::string_view text, float size) const;
  bool HasGlyph(std::uint32_t codepoint) const;

 private:
  struct Glyph {
    std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0, xadvance = 0;
    bool present = false;
  };
  struct Line {
    std::size_t begin, end;
    float width;
  };
  const Glyph* GlyphOf(std::uint32_t codepoint) const;
  float Advance(std::uint32_t codepoint) const;

  std::vector<std::uint8_t> atlas_;
  MipChain mipLevels_;
  std::vector<Glyph> glyphs_;  // indexed by code point below kTableSize
  std::vector<Line> lines_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  bool loaded_ = false;
};

// The next code point of UTF-8 text from position i (advanced past it); a broken sequence gives
// U+FFFD and moves one byte on.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);
