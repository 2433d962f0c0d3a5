// One frame of a scene's tweens: 1,000 running tweens should take well under 0.2 ms and allocate
// nothing. Run: build/release/bench/engine_bench --benchmark_filter=Tween
#include <benchmark/benchmark.h>

#include <memory>
#include <new>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"

static constexpr int kTweens = 1000;
static constexpr int kPartsPerModel = 10;  // a seller model: a root and its animated parts

struct TweenScene {
  MemoryLog log;
  Platform platform;
  std::unique_ptr<Engine> engine;
  TweenManager* tweens = nullptr;

  explicit TweenScene(int count) {
    platform.log = &log;
    engine = std::make_unique<Engine>(platform);
    engine->RegisterScene("Bench", [count](Scene& scene) {
      auto& manager = scene.System<TweenManager>();
      GameObject* model = nullptr;
      for (int i = 0; i < count; ++i) {
        if (i % kPartsPerModel == 0) model = scene.CreateObject("Model");
        GameObject* part = scene.CreateObject("Part", model);
        // The game's mix, mostly world rotations (the dearest kind), every one endless.
        const float seconds = 0.5f + 0.01f * static_cast<float>(i % 100);
        switch (i % 4) {
          case 3:
            manager.ScaleY(part, 0.1f, seconds).SetLoops(-1, LoopType::Yoyo);
            break;
          default:
            manager.Rotate(part, {0, 0, 10.0f + static_cast<float>(i % 90)}, seconds)
                .SetLoops(-1, LoopType::Yoyo);
        }
      }
    });
    engine->LoadSceneNow("Bench");
    tweens = engine->scene()->FindSystem<TweenManager>();
    engine->Frame(1.0 / 60.0);  // every tween has taken its start values
  }
};

// Allocations over 600 more frames (10 s of scene time, every loop turning over many times),
// counted apart from the timing loop.
template <class Frame>
static void ReportAllocations(benchmark::State& state, Frame frame) {
  const long long before = HeapAllocations();
  for (int i = 0; i < 600; ++i) frame();
  state.counters["allocsIn600Frames"] = static_cast<double>(HeapAllocations() - before);
}

// The tween manager's update alone. Scene time stands still between calls, which changes nothing
// of the work: every tween is evaluated and written to its transform each time.
static void BM_TweenAfterUpdate1000(benchmark::State& state) {
  TweenScene s(kTweens);
  for (auto _ : state) s.tweens->AfterUpdate(1.0f / 60.0f);
  ReportAllocations(state, [&] { s.tweens->AfterUpdate(1.0f / 60.0f); });
  state.counters["tweens"] = static_cast<double>(s.tweens->count());
}
BENCHMARK(BM_TweenAfterUpdate1000)->Unit(benchmark::kMicrosecond);

// A whole engine frame of the same scene, scene time moving on, loops turning over.
static void BM_TweenFrame1000(benchmark::State& state) {
  TweenScene s(kTweens);
  for (auto _ : state) s.engine->Frame(1.0 / 60.0);
  ReportAllocations(state, [&] { s.engine->Frame(1.0 / 60.0); });
  state.counters["tweens"] = static_cast<double>(s.tweens->count());
}
BENCHMARK(BM_TweenFrame1000)->Unit(benchmark::kMicrosecond);

// The same frame with nothing tweening: what the frame costs besides the tweens.
static void BM_TweenFrameBaseline(benchmark::State& state) {
  TweenScene s(0);
  for (auto _ : state) s.engine->Frame(1.0 / 60.0);
}
BENCHMARK(BM_TweenFrameBaseline)->Unit(benchmark::kMicrosecond);
