#include "app/ScriptDriver.h"

#include <gtest/gtest.h>

TEST(SplitCommandLine, CommentsStartAtLineStartOrAfterSpaceOnly) {
  using V = std::vector<std::string>;
  EXPECT_EQ(SplitCommandLine("tap Shelves/LiquidSlot2/#0  # the first"), (V{"tap", "Shelves/LiquidSlot2/#0"}));
  EXPECT_EQ(SplitCommandLine("print CardInfo#2.button"), (V{"print", "CardInfo#2.button"}));
  EXPECT_EQ(SplitCommandLine("   # only a comment"), V{});
  EXPECT_EQ(SplitCommandLine("\twait\t1.5\r"), (V{"wait", "1.5"}));
}
