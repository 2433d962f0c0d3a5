// A main-scene frame of a new game, whose seller runs the whole gesture chain: every frame of
// 53.5 s of scene time, stage changes and blinks included, as many times as the run takes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/MainScene.h"

static void BM_MainSceneFrameWithTheSellerAnimating(benchmark::State& state) {
  // No data folder: the prefs live in memory and a new game starts with its seller.
  HeadlessPlatform platform(HeadlessPlatformOptions{.assetsDir = MISTMARKET_ASSETS});
  Engine engine(platform.platform());
  engine.RegisterScene("MainScene", BuildMainScene);
  engine.LoadSceneNow("MainScene");
  // From the first frame: the run covers the gesture chain from its start.
  MeasureIdleFrameAllocations(state, engine, 0);
}
BENCHMARK(BM_MainSceneFrameWithTheSellerAnimating)->Iterations(3210)->Unit(benchmark::kMicrosecond);
