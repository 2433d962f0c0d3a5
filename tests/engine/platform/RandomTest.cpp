/*
 * Checks the seeded generator and the ids built on it: equal seeds give equal sequences, pinned
 * values guard the seeding and the mapping, and an int range leaves out its upper end while a
 * float range may reach it. The statistical checks use fixed seeds, so they give the same result
 * on each run of the same code.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/platform/RandomUuids.h"
#include "engine/platform/SeededRandom.h"

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t x = a.Bits();
    EXPECT_EQ(x, b.Bits());
    // A single equal draw would prove nothing, so one difference anywhere in the 1000 is enough.
    differs |= x != c.Bits();
  }
  EXPECT_TRUE(differs);
  SeededRandom d(7), e(7);
  // Int and float draws take turns on the same pair, so the two must also stay in step when the
  // kinds are mixed.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(d.Range(-50, 50), e.Range(-50, 50));
    EXPECT_EQ(d.Range(0.0f, 1.0f), e.Range(0.0f, 1.0f));
  }
}

TEST(SeededRandom, KnownValuesOnEveryPlatform) {
  // SplitMix64 from 0 starts 0xe220a8397b1dcdaf (its authors' reference output); the rest pin
  // our seeding and range mapping, so that a change of either (which would change every seeded
  // run) shows up here. xoshiro256** itself was checked against its reference: from the state
  // {1, 2, 3, 4} it gives 11520, 0, 1509978240, 1215971899390074240.
  std::uint64_t s = 0;
  EXPECT_EQ(SplitMix64(s), 0xe220a8397b1dcdafull);
  EXPECT_EQ(SeededRandom(12345).Bits(), 0xbe6a36374160d49bull);
  SeededRandom ints(1);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(ints.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{57, 22, 0, 83, 71, 62, 86, 29}));
  SeededRandom floats(1);
  // Compared exactly on purpose: a tolerance could hide a small change in the mapping.
  EXPECT_EQ(floats.Range(-1.0f, 1.0f), 0.405843705f);
  EXPECT_EQ(floats.Range(-1.0f, 1.0f), 0.0408732332f);
}

TEST(SeededRandom, IntRangeBounds) {
  SeededRandom r(1);
  EXPECT_EQ(r.Range(5, 5), 5) << "empty range gives min";
  EXPECT_EQ(r.Range(5, 2), 5) << "reversed range gives min";
  EXPECT_EQ(r.Range(-3, -2), -3);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-10, -5);
    ASSERT_GE(v, -10);
    ASSERT_LT(v, -5);
    sawMin |= v == -10;
    // The upper end is excluded, so -6 is the largest value that can come up.
    sawMax |= v == -6;
  }
  EXPECT_TRUE(sawMin && sawMax);
  for (int i = 0; i < 1000; ++i) {
    // This range spans 4294967295 values, more than an int can count.
    const int v = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(SeededRandom, IntRangeIsRoughlyUniform) {
  SeededRandom r(2024);
  std::vector<int> counts(100);
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(r.Range(0, 100))];
  // Expected 2000 each, standard deviation about 44: 1800..2200 is over four deviations.
  for (int i = 0; i < 100; ++i) {
    EXPECT_GT(counts[static_cast<std::size_t>(i)], 1800) << i;
    EXPECT_LT(counts[static_cast<std::size_t>(i)], 2200) << i;
  }
}

TEST(SeededRandom, FloatRangeIsInclusive) {
  SeededRandom r(3);
  // Both start values lie inside the range, so only draws close to the ends can carry them past
  // -2.4 and 2.4.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.Range(-2.5f, 2.5f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -2.4f);
  EXPECT_GT(hi, 2.4f);
  EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
  // Only the bounds are checked here; a reversed int range has to give min exactly.
  const float reversed = r.Range(1.0f, -1.0f);
  EXPECT_GE(reversed, -1.0f);
  EXPECT_LE(reversed, 1.0f);
}

TEST(RandomUuids, FormatAndUniqueness) {
  SeededRandom random(9);
  RandomUuids uuids(random);
  const std::regex v4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 5000; ++i) {
    const std::string id = uuids.NewUuid();
    ASSERT_TRUE(std::regex_match(id, v4)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 5000u);
  // The extremes show which bits are forced: from all ones the version digit becomes 4 and the
  // variant digit b (binary 1011), from all zeros 4 and 8 (binary 1000).
  EXPECT_EQ(FormatUuidV4(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(FormatUuidV4(0, 0), "00000000-0000-4000-8000-000000000000");
}

TEST(RandomUuids, SeededRunsMakeTheSameIds) {
  SeededRandom a(5), b(5);
  RandomUuids ua(a), ub(b);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ua.NewUuid(), ub.NewUuid());
  DesktopUuids d1, d2;
  EXPECT_NE(d1.NewUuid(), d2.NewUuid());
}
