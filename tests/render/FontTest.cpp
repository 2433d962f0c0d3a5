#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "render/Font.h"

class FontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    font_ = new Font();
    MemoryLog log;
    ASSERT_TRUE(font_->Load(MISTMARKET_FONT, log));
  }
  static void TearDownTestSuite() { delete font_; }
  static Font* font_;
};
Font* FontTest::font_ = nullptr;

TEST_F(FontTest, EveryLetterOfEveryLanguageTableHasAGlyph) {
  int tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(MISTMARKET_ASSETS) / "Languages")) {
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++tables;
    for (std::size_t i = 0; i < text.size();) {
      const std::uint32_t cp = NextCodepoint(text, i);
      if (cp < 0x20) continue;
      EXPECT_TRUE(font_->HasGlyph(cp)) << entry.path().filename() << " U+" << std::hex << cp;
    }
  }
  EXPECT_EQ(tables, 10);
}

// Letters that do not fit the atlas would still count as present, drawn as nothing.
TEST(FontAtlasTest, EveryLetterFitsTheAtlas) {
  Font font;
  MemoryLog log;
  ASSERT_TRUE(font.Load(MISTMARKET_FONT, log));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(FontTest, BrokenUtf8BecomesReplacementCharactersAndMovesOn) {
  struct Case {
    std::string text;
    std::vector<std::uint32_t> codepoints;
  };
  const Case cases[] = {
      {"a\xD0\x96", {'a', 0x416}},  // Ж
      {"\xC3", {0xFFFD}},           // cut short at the end
      {"\xC3(", {0xFFFD, '('}},     // a lead byte with no continuation
      {"\x80x", {0xFFFD, 'x'}},     // a stray continuation byte
      {"\xE2\x82\xAC", {0x20AC}},   // the euro
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> got;
    for (std::size_t i = 0; i < c.text.size();) got.push_back(NextCodepoint(c.text, i));
    EXPECT_EQ(got, c.codepoints) << c.text;
  }
}

TEST_F(FontTest, WordsWrapAtTheBoxEdgeAndTheBlockIsAligned) {
  std::vector<Font::PlacedGlyph> glyphs;
  const Rect box{100, 100, 300, 400};
  font_->LayOut("one two three four five six", 40, box, TextAnchor::UpperLeft, glyphs);
  ASSERT_FALSE(glyphs.empty());
  float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
  for (const auto& g : glyphs) {
    top = std::max(top, g.y1), bottom = std::min(bottom, g.y0);
    left = std::min(left, g.x0), right = std::max(right, g.x1);
  }
  EXPECT_GE(left, box.x);
  EXPECT_LE(right, box.xMax());
  EXPECT_LE(top, box.yMax());
  EXPECT_GT(top - bottom, 40 * 1.4f);  // more than one line

  // The same text centred and to the right moves the block, not its line count.
  for (TextAnchor anchor : {TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
    std::vector<Font::PlacedGlyph> moved;
    font_->LayOut("one two three four five six", 40, box, anchor, moved);
    ASSERT_EQ(moved.size(), glyphs.size());
    float r = -1e9f, b = 1e9f;
    for (const auto& g : moved) r = std::max(r, g.x1), b = std::min(b, g.y0);
    if (anchor == TextAnchor::LowerRight) {
      EXPECT_NEAR(r, box.xMax(), 4);
      EXPECT_GE(b, box.y - 12);  // descenders may dip below the box's bottom
      EXPECT_LT(b, box.y + 20);
    } else {
      EXPECT_GT(b, box.y + 100);
    }
  }

  // A line break in the text starts a new line even when the box is wide.
  std::vector<Font::PlacedGlyph> broken;
  font_->LayOut("ab\ncd", 40, {0, 0, 2000, 400}, TextAnchor::UpperLeft, broken);
  ASSERT_EQ(broken.size(), 4u);
  EXPECT_LT(broken[2].y1, broken[0].y0 + 1);
  EXPECT_NEAR(broken[2].x0, broken[0].x0, 3);
}
