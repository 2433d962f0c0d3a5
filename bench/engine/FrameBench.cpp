// Cost of the game loop itself: a frame of many objects, copying a template, and what an idle
// frame allocates.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

class Spinner : public ComponentOf<Spinner> {
 public:
  float angle = 0;
  Ref<GameObject> partner;
  void Update() override { angle += 1.0f; }
  void Reflect(FieldVisitor& v) override {
    v("angle", angle);
    v("partner", partner);
  }
};

struct BenchWorld {
  MemoryLog log;
  Platform platform;
  std::unique_ptr<Engine> engine;

  // With a main camera and a collider on every group, the frame casts the pointer into the
  // world as a game scene's does.
  explicit BenchWorld(int objects) {
    platform.log = &log;
    engine = std::make_unique<Engine>(platform);
    engine->RegisterScene("Bench", [objects](Scene& s) {
      GameObject* camera = s.CreateObject("Main Camera");
      camera->tag = "MainCamera";
      camera->transform().SetLocalPosition({0, 0, -10});
      camera->AddComponent<Camera>();
      GameObject* parent = nullptr;
      for (int i = 0; i < objects; ++i) {
        // Shallow groups of ten, as a scene's shelves and panels are.
        GameObject* o = s.CreateObject("Object", i % 10 == 0 ? nullptr : parent);
        if (i % 10 == 0) {
          parent = o;
          o->AddComponent<BoxCollider>();
        }
        o->AddComponent<Spinner>();
      }
    });
    engine->LoadSceneNow("Bench");
  }
};

static void BM_FrameOf10000Objects(benchmark::State& state) {
  BenchWorld world(10000);
  for (auto _ : state) world.engine->Frame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

static void BM_InstantiateTemplateOf20Objects(benchmark::State& state) {
  BenchWorld world(0);
  Scene& s = *world.engine->scene();
  GameObject* tmpl = s.CreateTemplate("Card");
  GameObject* previous = tmpl;
  for (int i = 1; i < 20; ++i) {
    GameObject* child = (i % 4 == 0 ? tmpl : previous)->CreateChild("Part");
    child->AddComponent<Spinner>()->partner = previous;
    previous = child;
  }
  GameObject* container = s.CreateObject("Container");
  // The copy alone is timed by hand: pausing the benchmark's timer costs more than a copy.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GameObject* copy = s.Instantiate(*tmpl, container);
    benchmark::DoNotOptimize(copy);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    s.Destroy(copy);
    world.engine->Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_InstantiateTemplateOf20Objects)->UseManualTime()->Unit(benchmark::kMicrosecond);

static void BM_IdleFrameAllocationsOf1000Objects(benchmark::State& state) {
  BenchWorld world(1000);
  MeasureIdleFrameAllocations(state, *world.engine);
}
BENCHMARK(BM_IdleFrameAllocationsOf1000Objects)->Unit(benchmark::kMicrosecond);
