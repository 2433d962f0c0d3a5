// The floor's figures, measured first in every run of the render benchmarks so that the game's
// figures can be printed beside them (see RenderBenchMain.cpp).
#include <benchmark/benchmark.h>

#include "FrameTiming.h"
#include "floor/Floor.h"

static void BM_FloorFrame(benchmark::State& state) {
  std::unique_ptr<Floor> floor = Floor::Open();
  if (!floor) return state.SkipWithError("no window");
  for (int i = 0; i < 60; ++i) floor->Frame();
  TimeFrames(
      state, [&] { floor->Frame(); }, [&] { floor->Finish(); });
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// As the game's start-up is timed: in a process that has loaded SDL and the GL driver already
// (the game's runs after this one), and without closing.
static void BM_FloorStartupToFirstFrame(benchmark::State& state) {
  if (std::unique_ptr<Floor> warm = Floor::Open()) {
    warm->Frame();
    warm->Finish();
  }
  for (auto _ : state) {
    std::unique_ptr<Floor> floor = Floor::Open();
    if (!floor) return state.SkipWithError("no window");
    floor->Frame();
    floor->Finish();
    state.PauseTiming();
    floor.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FloorStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
