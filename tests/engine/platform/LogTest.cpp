#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"

// A run of hours keeps a bounded log, and the lines a reader has not taken yet are the latest.
TEST(MemoryLog, KeepsTheLatestLinesOfALongRun) {
  MemoryLog log;
  log.Info("first");
  EXPECT_EQ(log.TakeNew(), std::vector<std::string>{"info: first"});
  for (int i = 0; i < 100000; ++i) log.Warning("line " + std::to_string(i));
  EXPECT_LE(log.lines().size(), 2 * MemoryLog::kKept);
  EXPECT_GE(log.lines().size(), MemoryLog::kKept);
  EXPECT_EQ(log.lines().back(), "warning: line 99999");
  EXPECT_FALSE(log.Contains("first"));
  const std::vector<std::string> fresh = log.TakeNew();
  EXPECT_EQ(fresh.size(), log.lines().size());
  EXPECT_EQ(fresh.back(), "warning: line 99999");

  log.Error("after");
  EXPECT_EQ(log.TakeNew(), std::vector<std::string>{"error: after"});
}
