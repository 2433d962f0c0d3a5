// An idle frame of the real main scene (camera, colliders, picking, every canvas) allocates
// nothing: not at rest, not with the shop open, not while an offer waits, not while the inspected
// product turns under a held pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "support/CountingAllocator.h"
#include "support/TempDir.h"

class IdleFrameAllocationTest : public ::testing::Test {
 protected:
  // The main scene over a copy of one of the scenarios' data folders (empty: a first start).
  void Start(const std::string& data, std::uint64_t seed = 1) {
    if (!data.empty()) {
      std::filesystem::copy(std::filesystem::path(MISTMARKET_SCENARIO_DATA) / data, dir.path());
    }
    platform = std::make_unique<HeadlessPlatform>(HeadlessPlatformOptions{
        .seed = seed, .dataDir = dir.path(), .assetsDir = MISTMARKET_ASSETS});
    engine = std::make_unique<Engine>(platform->platform());
    RegisterScenes(*engine);
    ASSERT_TRUE(engine->LoadSceneNow("MainScene"));
    driver = std::make_unique<ScriptDriver>(*engine, platform->log(), dir.path(), out);
  }

  void Run(const std::string& command) {
    ASSERT_TRUE(driver->RunLine(command)) << command << "\n" << out.str();
  }

  // Heap allocations in `count` frames, after a few to let kept buffers reach their size; each
  // frame first calls step (a move of the pointer, say).
  template <class Step>
  long long AllocationsIn(int count, Step step) {
    for (int i = 0; i < 10; ++i) {
      step(i);
      engine->Frame(ScriptDriver::kFrameSeconds);
    }
    const long long before = HeapAllocations();
    for (int i = 0; i < count; ++i) {
      step(10 + i);
      engine->Frame(ScriptDriver::kFrameSeconds);
    }
    return HeapAllocations() - before;
  }
  long long AllocationsIn(int count) {
    return AllocationsIn(count, [](int) {});
  }

  TempDir dir;
  std::ostringstream out;
  std::unique_ptr<HeadlessPlatform> platform;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<ScriptDriver> driver;
};

TEST_F(IdleFrameAllocationTest, TheCounterSeesAnAllocation) {
  const long long before = HeapAllocations();
  auto* kept = new std::string(64, 'x');
  EXPECT_EQ(HeapAllocations() - before, 2) << "the string and its characters";
  delete kept;
}

TEST_F(IdleFrameAllocationTest, MainSceneAtRest) {
  Start("stocked");
  EXPECT_EQ(AllocationsIn(60), 0);
}

TEST_F(IdleFrameAllocationTest, ShopOpen) {
  Start("shop_contracts");
  Run("wait 4.05");
  Run("tap ShopMenu");
  Run("wait 0.4");
  ASSERT_NE(engine->scene()->Find("Canvas/ShopPanel"), nullptr);
  EXPECT_EQ(AllocationsIn(60), 0);
}

TEST_F(IdleFrameAllocationTest, EventOffered) {
  Start("vapes_only", 5);
  Run("wait 30");
  ASSERT_NE(engine->scene()->Find("EventCanvas/EventPanel"), nullptr) << "the offer is shown";
  EXPECT_EQ(AllocationsIn(60), 0);
}

// The pointer held on the inspected copy moves a pixel a frame: the copy turns every frame.
TEST_F(IdleFrameAllocationTest, InspectedProductTurning) {
  Start("showcase");
  Run("wait 4.05");
  Run("tap LiquidShelf/LiquidSlot1/#0/Select");
  Run("tap LiquidShelf/LiquidSlot1/#0/Select");
  Run("press 540 580");
  Run("move 540 590");
  Transform& copy = *engine->scene()->Find("InspectionPlatform")->transform().GetChild(1);
  const Quaternion before = copy.localRotation();
  const long long allocations = AllocationsIn(60, [&](int i) {
    engine->input().Move({540, 590 + static_cast<float>(i)});
  });
  EXPECT_NE(copy.localRotation(), before) << "the copy turned";
  EXPECT_EQ(allocations, 0);
}

// Between the seller's stages (blinks at 4.4 and 8.8 s, the hands swaying until 20 s) the running
// tweens move the figure without a new allocation; only the start of a stage makes its tweens.
TEST_F(IdleFrameAllocationTest, SellerSwayingBetweenStages) {
  Start("stocked_seller");
  Run("wait 5");
  Transform& hand =
      *engine->scene()->Find("SellerStand")->transform().GetChild(0)->Find("Rig/Body/RightHand");
  const Quaternion before = hand.rotation();
  EXPECT_EQ(AllocationsIn(60), 0);
  EXPECT_NE(hand.rotation(), before) << "the hand swayed";
}
