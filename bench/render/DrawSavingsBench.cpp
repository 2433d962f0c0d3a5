// Frames that what the renderer keeps or skips cannot spare: a world that changes every frame,
// drawn with and without its small shapes, and at a phone's size.
#include <benchmark/benchmark.h>

#include "DrawnGame.h"
#include "FrameTiming.h"

// The register slides to and fro along the counter: the world is drawn every frame, the shadow
// map only where the register's shadow was and is.
static void BM_MainSceneFrameWithACasterMoving(benchmark::State& state) {
  DrawnGame game;
  if (!game.ok()) return state.SkipWithError("no window");
  game.PastLoading();
  for (int i = 0; i < 60; ++i) game.Frame();
  Transform& register_ = game.scene().Find("ShopMenu")->transform();
  const Vector3 home = register_.position();
  int step = 0;
  TimeFrames(
      state,
      [&] {
        register_.SetPosition(home + Vector3(0.002f * static_cast<float>(step++ % 60), 0, 0));
        game.Frame();
      },
      [&] { game.Wait(); });
  ReportFrame(state, game);
}
BENCHMARK(BM_MainSceneFrameWithACasterMoving)->Unit(benchmark::kMillisecond)->UseManualTime();

// The seller animating, with the small shapes (as the game draws) or every mesh with all its
// facets, in the default window and in a phone's (1080x2340), where fewer parts stand small.
static void BM_SellerAnimatingFacets(benchmark::State& state, bool small, bool phone) {
  DrawnGame game("stocked_seller",
                 phone ? std::optional<Vector2>(Vector2(1080, 2340)) : std::nullopt);
  if (!game.ok()) return state.SkipWithError("no window");
  game.view().renderer().smallShapes = small;
  game.PastLoading();  // the loading screen hides the room: it is not drawn under it
  game.TimeFrames(state);
  ReportFrame(state, game);
  state.counters["small_meshes"] = game.view().renderer().stats().smallMeshes;
}
BENCHMARK_CAPTURE(BM_SellerAnimatingFacets, SmallShapes, true, false)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_SellerAnimatingFacets, AllFacets, false, false)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_SellerAnimatingFacets, PhoneSmallShapes, true, true)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_SellerAnimatingFacets, PhoneAllFacets, false, true)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
