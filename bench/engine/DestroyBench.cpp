// Cost of destroying a parent of N children, each running a routine, in one frame: linear in the
// objects destroyed, whatever else runs.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

class Looper : public ComponentOf<Looper> {
 public:
  void Start() override { StartCoroutine(Loop()); }
  Routine Loop() {
    for (;;) co_await NextFrame{};
  }
};

static void BM_DestroyParentOfChildrenWithRoutines(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  MemoryLog log;
  Platform platform;
  platform.log = &log;
  Engine engine(platform);
  engine.RegisterScene("Bench", [children](Scene& s) {
    // As many routines elsewhere in the scene as go with the parent.
    GameObject* others = s.CreateObject("Others");
    for (int i = 0; i < children; ++i) s.CreateObject("Other", others)->AddComponent<Looper>();
    GameObject* parent = s.CreateObject("Parent");
    for (int i = 0; i < children; ++i) s.CreateObject("Child", parent)->AddComponent<Looper>();
  });
  for (auto _ : state) {
    state.PauseTiming();
    engine.LoadSceneNow("Bench");
    engine.Frame(1.0 / 60.0);
    Scene& scene = *engine.scene();
    GameObject* parent = scene.Find("Parent");
    state.ResumeTiming();
    scene.Destroy(parent);
    engine.Frame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * children);
}
BENCHMARK(BM_DestroyParentOfChildrenWithRoutines)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
