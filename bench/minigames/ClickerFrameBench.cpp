// A frame of the jar clicker in play, headless: the countdown running and a tap every eighth frame
// (8 taps a second), as a steady player fills the jar.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "minigames/ClickerManager.h"
#include "scenes/Scenes.h"

static void BM_ClickerFrameInPlay(benchmark::State& state) {
  HeadlessPlatform platform(HeadlessPlatformOptions{.assetsDir = MISTMARKET_ASSETS});
  Engine engine(platform.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow("ClickerScene");
  auto* clicker = engine.scene()->FindObjectOfType<ClickerManager>();
  const Vector2 at = *engine.scene()->ScreenPointOf(*clicker->button->gameObject());
  long long frame = 0;
  for (auto _ : state) {
    if (frame % 8 == 0) engine.input().Press(at);
    if (frame % 8 == 1) engine.input().Release(at);
    engine.Frame(1.0 / 60);
    ++frame;
    // The game never ends: the clock is wound back and the jar emptied before it would.
    Transform& liquid = clicker->jarSelect->transform();
    if (liquid.localScale().y > 0.9f) liquid.SetLocalScale({1, 0, 1});
    clicker->timer = 10;
  }
  state.counters["wins"] = clicker->wonPanel->activeSelf() ? 1 : 0;
}
BENCHMARK(BM_ClickerFrameInPlay)->Unit(benchmark::kMicrosecond);
