// The parts of the game's start-up, each on its own and printed beside the floor's whole
// start-up: painting the sprites (or reading them baked), opening the view (window, context,
// shaders, font and atlas uploads), the product icons and the first frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/window/GameView.h"
#include "app/window/ProductIcons.h"
#include "art/sprites/GameSprites.h"
#include "art/sprites/SpriteArtKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "scenes/Scenes.h"

static void BM_StartupPaintSprites(benchmark::State& state) {
  for (auto _ : state) {
    SpriteAtlas atlas;
    PaintGameSprites(atlas);
    benchmark::DoNotOptimize(atlas.pixels().data());
  }
}
BENCHMARK(BM_StartupPaintSprites)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the window does in place of painting: the file the build baked, read and unpacked.
static void BM_StartupReadBakedSprites(benchmark::State& state) {
  for (auto _ : state) {
    const std::string bytes = ReadWholeFile(MISTMARKET_BAKED_SPRITES).value_or(std::string());
    SpriteAtlas atlas;
    std::string whyNot;
    if (!atlas.FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                         SpriteArtKey(), whyNot))
      return state.SkipWithError(whyNot.c_str());
    benchmark::DoNotOptimize(atlas.pixels().data());
  }
}
BENCHMARK(BM_StartupReadBakedSprites)->Unit(benchmark::kMillisecond)->Iterations(10);

static std::unique_ptr<GameView> OpenView(Log& log) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  WindowOptions window;
  window.hidden = true;
  window.vsync = false;
  return GameView::Open(window, MISTMARKET_FONT, log, MISTMARKET_BAKED_SPRITES);
}

static void BM_StartupOpenView(benchmark::State& state) {
  MemoryLog log;
  for (auto _ : state) {
    std::unique_ptr<GameView> view = OpenView(log);
    if (!view) return state.SkipWithError("no window");
    view->Finish();
  }
}
BENCHMARK(BM_StartupOpenView)->Unit(benchmark::kMillisecond)->Iterations(5);

// The product icons of the main scene's catalogue, drawn into the atlas, until the GL is done.
static void BM_StartupProductIcons(benchmark::State& state) {
  HeadlessPlatform platform(
      HeadlessPlatformOptions{.seed = 1, .dataDir = {}, .assetsDir = MISTMARKET_ASSETS});
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<GameView> view = OpenView(platform.log());
    if (!view) return state.SkipWithError("no window");
    Engine engine(platform.platform());
    RegisterScenes(engine);
    engine.LoadSceneNow("MainScene");
    view->Finish();
    state.ResumeTiming();
    view->AddIcons(ProductIconRequests(*engine.scene()));
    view->Finish();
  }
}
BENCHMARK(BM_StartupProductIcons)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first drawn frame of the main scene after the view opens (what the GL prepares on its first
// draws with each program and state), and the second, for comparison; past_loading_ms is the
// first frame once the loading screen has gone (the room's first drawing, where the loading
// screen hid it), untimed by the benchmark itself.
static void BM_StartupFirstAndSecondFrame(benchmark::State& state) {
  HeadlessPlatform platform(
      HeadlessPlatformOptions{.seed = 1, .dataDir = {}, .assetsDir = MISTMARKET_ASSETS});
  double first = 0, second = 0, pastLoading = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<GameView> view = OpenView(platform.log());
    if (!view) return state.SkipWithError("no window");
    Engine engine(platform.platform());
    view->FitScreen(engine);
    RegisterScenes(engine);
    engine.LoadSceneNow("MainScene");
    engine.Frame(1.0 / 60);
    view->Finish();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    view->Draw(*engine.scene());
    view->Present();
    view->Finish();
    const auto t1 = std::chrono::steady_clock::now();
    engine.Frame(1.0 / 60);
    view->Draw(*engine.scene());
    view->Present();
    view->Finish();
    const auto t2 = std::chrono::steady_clock::now();
    state.PauseTiming();
    for (int i = 0; i < 4 * 60 + 3; ++i) engine.Frame(1.0 / 60);
    const auto t3 = std::chrono::steady_clock::now();
    view->Draw(*engine.scene());
    view->Present();
    view->Finish();
    pastLoading +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t3).count();
    state.ResumeTiming();
    first += std::chrono::duration<double, std::milli>(t1 - t0).count();
    second += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  state.counters["first_ms"] = first / static_cast<double>(state.iterations());
  state.counters["second_ms"] = second / static_cast<double>(state.iterations());
  state.counters["past_loading_ms"] = pastLoading / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupFirstAndSecondFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
