// The UI layout pass over a panel like the shop's: a scroll view whose content column holds rows
// of cards, each card a few boxes deep. Run: build/release/bench/engine_bench
// --benchmark_filter=Layout
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

static RectTransform* Box(Scene& s, GameObject* parent, const std::string& name, Vector2 size) {
  auto* rt = s.CreateObject(name, parent)->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  return rt;
}

// A card: a frame with an icon, a caption, and a price plate `depth` boxes deep.
static void AddCard(Scene& s, GameObject* row, int depth) {
  RectTransform* card = Box(s, row, "Card", {200, 300});
  card->gameObject()->AddComponent<Image>();
  card->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 200;
  Box(s, card->gameObject(), "Icon", {150, 150})->gameObject()->AddComponent<Image>();
  RectTransform* caption = Box(s, card->gameObject(), "Caption", {0, 40});
  caption->SetAnchors({0, 0}, {1, 0});
  caption->gameObject()->AddComponent<Text>();
  GameObject* plate = card->gameObject();
  for (int i = 0; i < depth; ++i) {
    RectTransform* inner = Box(s, plate, "Plate", {-10, -10});
    inner->SetAnchors({0, 0}, {1, 0.5f});
    plate = inner->gameObject();
  }
  plate->AddComponent<Text>();
}

struct LayoutScene {
  MemoryLog log;
  Platform platform;
  std::unique_ptr<Engine> engine;

  LayoutScene(int rows, int cardsPerRow, int depth) {
    platform.log = &log;
    engine = std::make_unique<Engine>(platform);
    engine->RegisterScene("Bench", [=](Scene& s) {
      // A camera and a collider under the UI: each frame the pointer is cast into the world and
      // asks the UI whether it covers that point, as in a game scene.
      GameObject* camera = s.CreateObject("Main Camera");
      camera->tag = "MainCamera";
      camera->transform().SetLocalPosition({0, 0, -10});
      camera->AddComponent<Camera>();
      s.CreateObject("Shelf")->AddComponent<BoxCollider>();
      GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<Canvas>();
      RectTransform* view = Box(s, canvas, "View", {0, 0});
      view->FillParent();
      auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
      RectTransform* content = Box(s, view->gameObject(), "Content", {0, 0});
      content->SetAnchors({0, 1}, {1, 1});
      content->pivot = {0.5f, 1};
      scroll->content = content;
      scroll->horizontal = false;
      auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
      column->spacing = 10;
      column->childControlWidth = true;
      content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
          ContentSizeFitter::FitMode::PreferredSize;
      for (int r = 0; r < rows; ++r) {
        RectTransform* row = Box(s, content->gameObject(), "Row", {0, 300});
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10;
        group->childControlWidth = true;
        for (int c = 0; c < cardsPerRow; ++c) AddCard(s, row->gameObject(), depth);
      }
    });
    engine->LoadSceneNow("Bench");
  }
};

// One pass over every canvas, as the pointer runs it at the end of each frame.
static void BM_LayoutPass(benchmark::State& state) {
  LayoutScene ui(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  Scene& scene = *ui.engine->scene();
  std::vector<Canvas*> canvases;
  RebuildAllLayouts(scene, canvases);
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = HeapAllocations();
    RebuildAllLayouts(scene, canvases);
    allocations += HeapAllocations() - before;
  }
  state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(allocations) /
                                                         static_cast<double>(state.iterations()));
}
// 20 rows of 5 cards, 4 boxes deep: about 1,000 boxes.
BENCHMARK(BM_LayoutPass)->Args({20, 5, 4})->Args({20, 5, 12})->Unit(benchmark::kMicrosecond);

// A whole idle frame of that UI; it should allocate nothing.
static void BM_LayoutFrame(benchmark::State& state) {
  LayoutScene ui(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  MeasureIdleFrameAllocations(state, *ui.engine);
}
BENCHMARK(BM_LayoutFrame)->Args({20, 5, 4})->Unit(benchmark::kMicrosecond);

// A frame in which one card moved through its setter: its canvas is laid out again.
static void BM_LayoutFrameAfterAMove(benchmark::State& state) {
  LayoutScene ui(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)));
  Scene& scene = *ui.engine->scene();
  RectTransform* icon = scene.Find("Icon")->GetComponent<RectTransform>();
  float x = 0;
  for (auto _ : state) {
    x = x > 0 ? 0 : 1;
    icon->SetAnchoredPosition({x, 0});
    ui.engine->Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_LayoutFrameAfterAMove)->Args({20, 5, 4})->Unit(benchmark::kMicrosecond);
