/*
 * Bakes a font file into one atlas and a glyph table indexed by code point, then measures and lays
 * out UTF-8 text from that table. Metrics are kept at kBakedSize and scaled for each call. Load
 * comes first; MakeMipLevels reads the atlas pixels, so it must run before ReleaseAtlas. The glyph
 * table outlives the atlas pixels, so measuring and layout go on working after the release.
 */
#include "render/Font.h"

#include <algorithm>

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

// Must exceed the last baked code point, 0x20AC, since Load writes the table by code point without
// a bounds check.
static constexpr std::uint32_t kTableSize = 0x20B0;
static constexpr std::uint32_t kReplacement = 0xFFFD;

// The code points baked: ASCII, Latin-1 and Latin Extended-A, Cyrillic, punctuation, the euro.
struct CodeRange {
  std::uint32_t first, count;
};
// The second number is a count, not an end: {0xA0, 0xE0} covers 0xA0 to 0x17F.
static constexpr CodeRange kRanges[] = {
    {0x20, 0x5F}, {0xA0, 0xE0}, {0x400, 0x100}, {0x2010, 0x30}, {0x20AC, 1}};

// Decodes the character at i, which must be below text.size(), and moves i past it. The bytes D0
// 96 give 0x10, then 0x10 << 6 | 0x16 = 0x416. Damaged input gives kReplacement and moves i by one
// byte, so a caller's loop always ends.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b0 = byte(i);
  int extra = 0;
  std::uint32_t cp = b0;
  if (b0 >= 0xF0 && b0 < 0xF8) {
    extra = 3, cp = b0 & 0x07u;
  } else if (b0 >= 0xE0) {
    extra = 2, cp = b0 & 0x0Fu;
  } else if (b0 >= 0xC0) {
    extra = 1, cp = b0 & 0x1Fu;
  } else if (b0 >= 0x80) {
    ++i;
    return kReplacement;
  }
  // Bytes from 0xF8 up took the three-byte branch and are refused here. So is a sequence cut off
  // by the end: a three-byte lead at index 3 of 5 bytes gives 3 + 2 >= 5.
  if (b0 >= 0xF8 || i + static_cast<std::size_t>(extra) >= text.size() + (extra ? 0 : 1)) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const std::uint8_t b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0u) != 0x80u) {
      // Steps over the lead byte only, so a letter that broke the sequence is still read.
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

bool Font::Load(const std::filesystem::path& file, Log& log) {
  // The font info and the packer point into these bytes, so they must live until packing ends. An
  // unreadable file becomes an empty string and takes the error path below.
  const std::string bytes = ReadWholeFile(file).value_or(std::string());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  stbtt_fontinfo info;
  if (bytes.empty() || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    log.Error("render: cannot read the font " + file.string() + "; labels are not drawn");
    return false;
  }
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineGap_ = static_cast<float>(gap) * scale;

  atlas_.assign(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight, 0);
  glyphs_.assign(kTableSize, Glyph{});
  stbtt_pack_context pack;
  // Two pixels of padding keep neighbouring glyphs from bleeding into each other when the atlas is
  // filtered.
  stbtt_PackBegin(&pack, atlas_.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr);
  bool allFit = true;
  for (const CodeRange& range : kRanges) {
    std::vector<stbtt_packedchar> chars(range.count);
    // The packing call stands before allFit so that it runs for every range; the other way round,
    // one failure would skip the ranges after it.
    allFit = stbtt_PackFontRange(&pack, data, 0, kBakedSize, static_cast<int>(range.first),
                                 static_cast<int>(range.count), chars.data()) != 0 &&
             allFit;
    for (std::uint32_t k = 0; k < range.count; ++k) {
      const stbtt_packedchar& c = chars[k];
      // A code point the font has no glyph for comes back as the font's missing-glyph box.
      const bool present = stbtt_FindGlyphIndex(&info, static_cast<int>(range.first + k)) != 0;
      glyphs_[range.first + k] = {c.x0,   c.y0,    c.x1,    c.y1,       c.xoff,
                                  c.yoff, c.xoff2, c.yoff2, c.xadvance, present};
    }
  }
  stbtt_PackEnd(&pack);
  if (!allFit) log.Warning("render: some letters of " + file.string() + " do not fit its atlas");
  loaded_ = true;
  return true;
}

void Font::MakeMipLevels() {
  if (loaded_) mipLevels_ = MakeMipChain(atlas_.data(), kAtlasWidth, kAtlasHeight, 1);
}

void Font::ReleaseAtlas() {
  atlas_.clear();
  // clear() alone would keep the memory allocated.
  atlas_.shrink_to_fit();
  mipLevels_.clear();
  mipLevels_.shrink_to_fit();
}

const Font::Glyph* Font::GlyphOf(std::uint32_t codepoint) const {
  if (codepoint >= glyphs_.size() || !glyphs_[codepoint].present) return nullptr;
  return &glyphs_[codepoint];
}

bool Font::HasGlyph(std::uint32_t codepoint) const {
  return GlyphOf(codepoint) != nullptr;
}

// Layout uses this for both wrapping and pen steps, so a missing glyph takes the same width in
// each.
float Font::Advance(std::uint32_t codepoint) const {
  if (const Glyph* g = GlyphOf(codepoint)) return g->xadvance;
  const Glyph* space = GlyphOf(' ');
  return space ? space->xadvance : kBakedSize / 4;
}

// Measures a single line: '\n' has no baked glyph and counts as wide as a space.
float Font::Measure(std::string_view text, float size) const {
  float width = 0;
  for (std::size_t i = 0; i < text.size();) width += Advance(NextCodepoint(text, i));
  return width * size / kBakedSize;
}

// Finds the line breaks in baked units first, since alignment needs each line's width and the
// number of lines, then appends one quad per visible glyph to out.
void Font::LayOut(std::string_view text, float size, const Rect& box, TextAnchor alignment,
                  std::vector<PlacedGlyph>& out) {
  if (!loaded() || text.empty() || size <= 0) return;
  const float scale = size / kBakedSize;
  const float maxWidth = box.width / scale;  // in baked units

  // Greedy wrapping: a line ends at '\n' or before the word that would cross the box's edge.
  lines_.clear();
  std::size_t lineBegin = 0, lastBreak = std::string_view::npos;
  float width = 0, widthAtBreak = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const std::uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      lines_.push_back({lineBegin, at, width});
      lineBegin = i, width = 0, lastBreak = std::string_view::npos;
      continue;
    }
    if (cp == ' ') lastBreak = at, widthAtBreak = width;
    const float advance = Advance(cp);
    // A word with no earlier space on its line is not split and runs over the edge; a space never
    // causes a wrap itself.
    if (width + advance > maxWidth && cp != ' ' && lastBreak != std::string_view::npos &&
        lastBreak > lineBegin) {
      lines_.push_back({lineBegin, lastBreak, widthAtBreak});
      lineBegin = lastBreak + 1;
      // Keeps the width of the word part already read: 95 in all, 60 before the break and a space
      // of 5 leave 30.
      width -= widthAtBreak + Advance(' ');
      lastBreak = std::string_view::npos;
    }
    width += advance;
  }
  lines_.push_back({lineBegin, text.size(), width});

  const float lineHeight = (ascent_ - descent_ + lineGap_) * scale;
  // The last line has no gap below it, so one is taken off.
  const float blockHeight = lineHeight * static_cast<float>(lines_.size()) - lineGap_ * scale;
  const Vector2 anchor = AnchorFraction(alignment);
  // Anchor 1 puts the block at the top, 0 at the bottom: with box height 100, block height 40 and
  // anchor 0.5, top is box.y + 70.
  const float top = box.y + box.height - (box.height - blockHeight) * (1 - anchor.y);
  const float invWidth = 1.0f / static_cast<float>(kAtlasWidth);
  const float invHeight = 1.0f / static_cast<float>(kAtlasHeight);
  for (std::size_t n = 0; n < lines_.size(); ++n) {
    const Line& line = lines_[n];
    const float baseline = top - ascent_ * scale - lineHeight * static_cast<float>(n);
    float pen = box.x + (box.width - line.width * scale) * anchor.x;
    for (std::size_t i = line.begin; i < line.end;) {
      const std::uint32_t cp = NextCodepoint(text, i);
      const Glyph* g = GlyphOf(cp);
      if (g && g->x1 > g->x0) {
        // The font's y offsets grow downwards and the box's y upwards, so the lower edge comes
        // from yoff2 and pairs with y1.
        out.push_back({pen + g->xoff * scale, baseline - g->yoff2 * scale, pen + g->xoff2 * scale,
                       baseline - g->yoff * scale, g->x0 * invWidth, g->y1 * invHeight,
                       g->x1 * invWidth, g->y0 * invHeight});
      }
      pen += Advance(cp) * scale;
    }
  }
}
