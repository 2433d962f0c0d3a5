#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/MainScene.h"
#include "shop/StateOfBuy.h"
#include "state/SaveData.h"

// The main scene over the shipped content with `entries` liquids and as many vapes in stock.
class StockedScene {
 public:
  explicit StockedScene(int entries)
      : entries_(static_cast<std::size_t>(entries)),
        data_(std::filesystem::temp_directory_path() /
              ("mistmarket-sale-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(data_);
    platform_ = std::make_unique<HeadlessPlatform>(
        HeadlessPlatformOptions{.dataDir = data_, .assetsDir = MISTMARKET_ASSETS});
    engine_ = std::make_unique<Engine>(platform_->platform());
    engine_->RegisterScene("MainScene", BuildMainScene);
    engine_->LoadSceneNow("MainScene");
    store_ = engine_->scene()->FindObjectOfType<SaveData>();
    sales_ = engine_->scene()->FindObjectOfType<StateOfBuy>();
    // The benchmark calls the ticks itself: the scene's own 20 s timer would add sales of its own.
    sales_->StopAllCoroutines();
    Restock();
  }
  ~StockedScene() {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(data_);
  }

  StateOfBuy& sales() { return *sales_; }
  void Frame() { engine_->Frame(1.0 / 60.0); }
  SaveData& store() { return *store_; }
  // Puts back what a sale took, and lets the frame remove the copies and popups it replaced.
  void Restock() {
    SaveGame& record = store_->saveGames;
    record.liquids.resize(entries_, Liquids(kId, "MangoIce", 150));
    record.vapes.resize(entries_, Vape(kId, "PodMini", 450));
    engine_->Frame(1.0 / 60.0);
  }

 private:
  static constexpr const char* kId = "00000000-0000-4000-8000-000000000000";
  std::size_t entries_;
  std::filesystem::path data_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  SaveData* store_ = nullptr;
  StateOfBuy* sales_ = nullptr;
};

// One tick of the sale timer: a sale, its popup, the shelf rebuild and the save, then the frame
// that frees the copies it replaced. Real time: the save waits on the disk.
static void BM_SaleTick(benchmark::State& state) {
  StockedScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.sales().Sale();
    scene.Frame();
    state.PauseTiming();
    // The tick starts the next 20 s timer; this loop is the timer.
    scene.sales().StopAllCoroutines();
    scene.Restock();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaleTick)
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->UseRealTime();

// The save alone of the same record: a tick's own cost is the difference.
static void BM_SaleTickSaveAlone(benchmark::State& state) {
  StockedScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.store().Save();
}
BENCHMARK(BM_SaleTickSaveAlone)
    ->Arg(10)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->UseRealTime();
