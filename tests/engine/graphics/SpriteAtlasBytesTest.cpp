/*
 * Checks that an atlas written to bytes and read back equals the painted one, and that unsuitable
 * bytes are turned away with a reason. A helper paints the same small atlas each time; it is
 * written under a key for its art and read into another atlas for comparison. The refusal cases
 * start from one good run of bytes or from none, and each reads into a new atlas, so that a
 * partial read would show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/SpriteAtlas.h"

// A few sprites of flat fills and edges, a bordered one and a reserved region: what the game's
// atlas holds, small.
static SpriteAtlas SmallAtlas() {
  SpriteAtlas atlas;
  SpriteImage panel(40, 30);
  panel.FillRoundedRect(1, 1, 38, 28, 8, {0.2f, 0.1f, 0.3f, 0.9f});
  panel.StrokeRoundedRect(1, 1, 38, 28, 8, 2, {0.4f, 0.9f, 0.8f, 1});
  atlas.Add("panel", panel, 10);
  SpriteImage dot(12, 12);
  dot.FillCircle(6, 6, 5, {1, 0.8f, 0.1f, 1});
  atlas.Add("dot", dot);
  atlas.Reserve("icon", 24, 24);
  return atlas;
}

// ASSERT_TRUE returns from this helper only: a missing region fails here before its fields are
// read, and the calling test goes on. Coordinates are compared exactly, without a tolerance.
static void ExpectSameRegion(const SpriteAtlas::Region* a, const SpriteAtlas::Region* b) {
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->u0, b->u0);
  EXPECT_EQ(a->v0, b->v0);
  EXPECT_EQ(a->u1, b->u1);
  EXPECT_EQ(a->v1, b->v1);
  EXPECT_EQ(a->width, b->width);
  EXPECT_EQ(a->height, b->height);
  EXPECT_EQ(a->border, b->border);
}

// Read back, the atlas is the one it was made from: its pixels, its regions, and where what is
// reserved after goes (the product icons, drawn into it at start).
TEST(SpriteAtlasBytesTest, AnAtlasReadBackIsTheOneItWasMadeFrom) {
  SpriteAtlas painted = SmallAtlas();
  SpriteAtlas read;
  std::string whyNot;
  ASSERT_TRUE(read.FromBytes(painted.ToBytes("art 1"), "art 1", whyNot)) << whyNot;
  EXPECT_EQ(read.pixels(), painted.pixels());
  for (const char* name : {"panel", "dot", "icon"})
    ExpectSameRegion(read.Find(name), painted.Find(name));
  EXPECT_EQ(read.Find("missing"), nullptr);
  ExpectSameRegion(&read.white(), &painted.white());
  ExpectSameRegion(&read.placeholder(), &painted.placeholder());
  ASSERT_TRUE(painted.Reserve("later", 30, 30));
  ASSERT_TRUE(read.Reserve("later", 30, 30));
  ExpectSameRegion(read.Find("later"), painted.Find("later"));
}

TEST(SpriteAtlasBytesTest, BytesOfOtherArtOrDamagedAreRefusedAndChangeNothing) {
  const std::vector<std::uint8_t> good = SmallAtlas().ToBytes("art 1");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // The key given on reading; it is the one used for writing except in the case that tests the
    // key.
    const char* key;
    const char* reason;
  };
  // The cut at 80 bytes falls among the regions, the one 3 bytes from the end among the pixels.
  // The run of x has the right length, so length alone must not be enough.
  std::vector<Case> cases = {
      {"another key", good, "art 2", "painted from other art"},
      {"empty", {}, "art 1", "not an atlas"},
      {"not an atlas", std::vector<std::uint8_t>(good.size(), 'x'), "art 1", "not an atlas"},
      {"cut in the regions", {good.begin(), good.begin() + 80}, "art 1", "cut short"},
      {"cut in the pixels", {good.begin(), good.end() - 3}, "art 1", "cut short"},
  };
  std::vector<std::uint8_t> longer = good;
  // One spare byte is already too many: the length must match exactly.
  longer.push_back(0);
  cases.push_back({"with bytes after", longer, "art 1", "cut short or damaged"});
  const SpriteAtlas fresh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteAtlas atlas;
    std::string whyNot;
    EXPECT_FALSE(atlas.FromBytes(c.bytes, c.key, whyNot));
    EXPECT_NE(whyNot.find(c.reason), std::string::npos) << whyNot;
    EXPECT_EQ(atlas.Find("panel"), nullptr);
    EXPECT_EQ(atlas.pixels(), fresh.pixels());
  }
}
