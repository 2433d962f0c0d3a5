// The window build's frame: update and draw submission of the main scene, drawn into a hidden
// window by whatever GL the machine has (SDL_VIDEODRIVER=offscreen for none).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "DrawnGame.h"
#include "FrameTiming.h"
#include "app/window/GameView.h"
#include "art/sound/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "render/audio/OpenAlOutput.h"
#include "scenes/Scenes.h"

// The stocked room as a player finds it, still (no seller): the frame most often drawn.
static void BM_MainSceneFrameStill(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.PastLoading();
  for (int i = 0; i < 60; ++i) game.Frame();
  game.TimeFrames(state);
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameStill)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_MainSceneFrameWithShopOpen(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.OpenShop();
  game.TimeFrames(state);
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameWithShopOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// The open shop while its first row of products slides back and forth under a finger: no frame
// is the one before, and only the row's part of the screen is drawn again.
static void BM_MainSceneFrameScrollingTheShop(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.OpenShop();
  ScrollRect* row = nullptr;
  game.scene().ForEachActive([&](GameObject& o) {
    if (!row) row = o.GetComponent<ScrollRect>();
    return !row;
  });
  if (!row) return state.SkipWithError("no row to scroll");
  int step = 0;
  TimeFrames(
      state,
      [&] {
        row->SetHorizontalNormalizedPosition(static_cast<float>(std::abs((step++ % 60) - 30)) / 30);
        game.Frame();
      },
      [&] { game.Wait(); });
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameScrollingTheShop)->Unit(benchmark::kMillisecond)->UseManualTime();

// The inspected product turns under a finger that sweeps up and down.
static void BM_MainSceneFrameTurningTheInspectedProduct(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.PastLoading();
  game.Tap("LiquidShelf");
  for (int i = 0; i < 60; ++i) game.Frame();
  Transform* slot = game.scene().Find("LiquidShelf")->transform().Find("LiquidSlot0");
  if (!slot || slot->childCount() == 0) return state.SkipWithError("no product on the first slot");
  game.Tap(slot->GetChild(0)->Find("Select")->gameObject());
  for (int i = 0; i < 60; ++i) game.Frame();
  // On the copy (whose box spans about 240 to 617 up the screen); an upright drag turns it.
  game.engine().input().Press({540, 430});
  game.Frame();
  int step = 0;
  TimeFrames(
      state,
      [&] {
        game.engine().input().Move({540, 430.0f + static_cast<float>((step++ % 60) - 30) * 2});
        game.Frame();
      },
      [&] { game.Wait(); });
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameTurningTheInspectedProduct)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The seller behind the counter, swaying, blinking and turning the head: from the end of the
// loading screen (which hides the room, undrawn) to 20 s, before the first offer's panel would add
// its text. Every stage draws the same meshes; the game benchmark runs the whole chain.
static void BM_MainSceneFrameWithTheSellerAnimating(benchmark::State& state) {
  DrawnGame game("stocked_seller");
  if (!game.ok()) return state.SkipWithError("no window");
  game.PastLoading();
  game.TimeFrames(state);
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameWithTheSellerAnimating)
    ->Iterations(16 * 60)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// A mini-game in play, drawn: a finger taps the middle of the screen three times a second, which
// starts each game and then flaps, turns or fills; 10 s of frames, whatever the game does.
static void BM_MiniGameFrameInPlay(benchmark::State& state, const char* name) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.engine().LoadSceneNow(name);
  const Vector2 middle{540, 960};
  int frame = 0;
  TimeFrames(
      state,
      [&] {
        if (frame % 20 == 0) game.engine().input().Press(middle);
        if (frame % 20 == 1) game.engine().input().Release(middle);
        game.Frame();
        ++frame;
      },
      [&] { game.Wait(); });
  ReportFrame(state, game);
}
BENCHMARK_CAPTURE(BM_MiniGameFrameInPlay, Clicker, "ClickerScene")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameFrameInPlay, Skyflit, "Skyflit")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_MiniGameFrameInPlay, Boundly, "Boundly")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// 600 frames are 10 s of scene time: idle, short of the first sale (20 s in), which allocates as
// the game does; a faster frame had made the benchmark run on into it.
static void BM_IdleDrawnFrameAllocations(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.PastLoading();
  for (int i = 0; i < 60; ++i) game.Frame();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = HeapAllocations();
    game.Frame();
    allocations += HeapAllocations() - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  ReportFrame(state, game);
}
BENCHMARK(BM_IdleDrawnFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(600);

// From nothing to the first frame on screen: window, context, font, sprites, scene, one frame
// drawn and finished (waiting for the GL, as the floor does).
// With the sound output as the window run makes it first (OpenAL's null device stands in for a
// sound card): its clips are made on a thread while the window opens. Closing it all again is
// not timed (that waits for the clips' thread, which a start does not).
static void BM_StartupToFirstFrame(benchmark::State& state) {
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  MemoryLog log;
  for (auto _ : state) {
    std::unique_ptr<AudioOutput> audio =
        CreateOpenAlOutput(log, GameSounds(), ClipMaking::kOnThread);
    auto game = std::make_unique<DrawnGame>();
    if (!game->ok()) return state.SkipWithError("no window");
    game->Frame();
    game->Wait();
    state.PauseTiming();
    game.reset();
    audio.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
