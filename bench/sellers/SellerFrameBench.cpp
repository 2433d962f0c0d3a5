// A main-scene frame of a new game, whose seller runs the whole gesture chain: every frame of
// 53.5 s of scene time, stage changes and blinks included, as many times as the run takes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "scenes/MainScene.h"

static void BM_MainSceneFrameWithTheSellerAnimating(benchmark::State& state) {
  // No data folder: the prefs live in memory and a new game starts with its seller.
  HeadlessPlatform platform(HeadlessPlatformOptions{.assetsDir = MISTMARKET_ASSETS});
  Engine engine(platform.platform());
  engine.RegisterScene("MainScene", BuildMainScene);
  engine.LoadSceneNow("MainScene");
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = HeapAllocations();
    engine.Frame(1.0 / 60.0);
    allocations += HeapAllocations() - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MainSceneFrameWithTheSellerAnimating)->Iterations(3210)->Unit(benchmark::kMicrosecond);
