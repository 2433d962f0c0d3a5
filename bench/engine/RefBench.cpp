// What reading a reference costs beside a raw pointer: Ref<T>::get is one load of the target's
// life cell and a compare.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

static constexpr int kObjects = 1000;

// The unique_ptrs own the objects, while raw and refs point at those same objects in the same
// order. A growing vector moves only the unique_ptrs, so pointers taken earlier stay good.
struct Targets {
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> raw;
  std::vector<Ref<GameObject>> refs;
  Targets() {
    for (int i = 0; i < kObjects; ++i) {
      objects.push_back(std::make_unique<GameObject>("Target", nullptr));
      raw.push_back(objects.back().get());
      refs.emplace_back(objects.back().get());
    }
  }
};

static void BM_ReadRawPointers(benchmark::State& state) {
  Targets t;
  for (auto _ : state) {
    for (GameObject* p : t.raw) benchmark::DoNotOptimize(p->layer);
  }
  // Items are single reads, not passes: 5 iterations report 5 * 1000 = 5000.
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ReadRawPointers);

static void BM_ReadRefs(benchmark::State& state) {
  Targets t;
  for (auto _ : state) {
    // Reads the same field as BM_ReadRawPointers, so the gap between the two is the price of going
    // through the Ref.
    for (const Ref<GameObject>& r : t.refs) benchmark::DoNotOptimize(r->layer);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ReadRefs);

static void BM_TestRefsForMissing(benchmark::State& state) {
  Targets t;
  for (auto _ : state) {
    // Takes the pointer alone, with no read of layer after it.
    for (const Ref<GameObject>& r : t.refs) benchmark::DoNotOptimize(r.get());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_TestRefsForMissing);
