// What an idle frame of the main scene allocates: nothing once its vectors are warm, but for the
// seller's tweens made at each blink and stage (a few allocations every 4.4 s).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/MainScene.h"

static void BM_MainSceneIdleFrameAllocations(benchmark::State& state) {
  // No data folder: the prefs live in memory and the save store starts a new game.
  HeadlessPlatform platform(HeadlessPlatformOptions{.assetsDir = MISTMARKET_ASSETS});
  Engine engine(platform.platform());
  engine.RegisterScene("MainScene", BuildMainScene);
  engine.LoadSceneNow("MainScene");
  MeasureIdleFrameAllocations(state, engine);
}
// Ten seconds of frames: within the first sale (20 s) and the first event (30 s) of a new game.
BENCHMARK(BM_MainSceneIdleFrameAllocations)->Iterations(600)->Unit(benchmark::kMicrosecond);
