#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

// The shipped events: every kind is there. (That every event's key is in all ten tables is the
// content checker's missing-key rule, which the shipped content passes: tools.shipped_content.)
TEST(EventContent, EveryKindIsOffered) {
  Folders folders;
  folders.assetsPath = MISTMARKET_ASSETS;
  MemoryLog log;
  std::set<std::string> kinds;
  for (const ResourceAsset& asset : LoadAll(folders, "Scriptables/Events", log)) {
    const int type = asset.json.at("type").get<int>();
    kinds.insert(type == 2 ? "money"
                           : std::to_string(type) +
                                 (asset.json.value("getIt", false) ? " get" : " give"));
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"0 get", "0 give", "1 get", "1 give", "money"}));
}
