#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "events/EventManager.h"
#include "scenes/MainScene.h"
#include "shop/ShopManager.h"
#include "shop/StateOfBuy.h"
#include "state/SaveData.h"

// The main scene over a scratch catalogue of `products` models shaped like the game's (half
// liquids, half vapes, each of one of `organizations` organizations), with every organization under
// contract, so that each card reads the whole contract list.
class StockedShop {
 public:
  StockedShop(int products, int organizations)
      : root_(std::filesystem::temp_directory_path() /
              ("mistmarket-shop-bench-" + std::to_string(getpid()))) {
    const std::filesystem::path resources = root_ / "assets" / "Resources";
    for (const char* folder :
         {"Liquids", "VapePrefabs", "Scriptables/Organizations", "Skins", "MainSckins"}) {
      std::filesystem::create_directories(resources / folder);
    }
    std::filesystem::create_directories(root_ / "assets" / "Languages");
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::copy_file(
        std::filesystem::path(MISTMARKET_ASSETS) / "Languages" / "en_US.json",
        root_ / "assets" / "Languages" / "en_US.json");
    for (int i = 0; i < organizations; ++i) {
      std::ofstream(resources / "Scriptables/Organizations" / ("Org" + std::to_string(i) + ".json"))
          << R"({"key":"Org_Description","typeOrganization":)" << i % 2 << "}";
    }
    for (int i = 0; i < products; ++i) {
      const bool liquid = i % 2 == 0;
      std::ofstream(resources / (liquid ? "Liquids" : "VapePrefabs") /
                    ("Product" + std::to_string(i) + ".json"))
          << Model(liquid, "Org" + std::to_string(i % organizations));
    }
    platform_ = std::make_unique<HeadlessPlatform>(
        HeadlessPlatformOptions{.dataDir = root_ / "data", .assetsDir = root_ / "assets"});
    engine_ = std::make_unique<Engine>(platform_->platform());
    engine_->RegisterScene("MainScene", BuildMainScene);
    engine_->LoadSceneNow("MainScene");
    Scene& scene = *engine_->scene();
    auto& contracts = scene.FindObjectOfType<SaveData>()->saveGames.organizationsSaves;
    for (int i = 0; i < organizations; ++i) contracts.emplace_back("Org" + std::to_string(i));
    panel_ = scene.root()->transform().Find("Canvas/ShopPanel")->gameObject();
  }
  ~StockedShop() {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  // The sale timer and the offers stopped: no frame then does anything but stand still.
  void StopTimers() {
    engine_->scene()->FindObjectOfType<StateOfBuy>()->StopAllCoroutines();
    engine_->scene()->FindObjectOfType<EventManager>()->StopAllCoroutines();
  }
  // Shown: the cards are built.
  void Open() { panel_->SetActive(true); }
  // The next frame, which lays the cards out (and does so every frame while the shop is shown).
  void Frame() { engine_->Frame(1.0 / 60.0); }
  // As the back control does; the cards go at the end of the frame.
  void Close() {
    panel_->SetActive(false);
    panel_->GetComponent<ShopManager>()->ClearAll();
    engine_->Frame(1.0 / 60.0);
  }

 private:
  static std::string Model(bool liquid, const std::string& organization) {
    return std::string(
               R"({"localPosition":[0.1,0.2,0],"localEulerAngles":[0,90,0],"localScale":[0.4,0.4,0.4],)") +
           R"("components":[{"type":"ProductInformation","amountForBuy":100,"amountForSale":150,)" +
           R"("sprite":"icon","whatIsIt":)" + (liquid ? "1" : "0") + R"(,"nameOrganization":")" +
           organization +
           R"("},{"type":"RotationInventory","enabled":false,"smokeParticle":"Smoke"},)"
           R"({"type":"AudioSource","clip":"puff","playOnAwake":false},{"type":"MeshRenderer","mesh":"box"}],)"
           R"("children":[{"name":"Select","components":[{"type":"SelectItemOnMain"},{"type":"BoxCollider"}]},)"
           R"({"name":"Smoke","components":[{"type":"ParticleSystem","playOnAwake":false}]}]})";
  }

  std::filesystem::path root_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  GameObject* panel_ = nullptr;
};

// The player opens the shop: every product card is built and checked against the contracts.
// Goal: under 5 ms.
static void BM_ShopOpen(benchmark::State& state) {
  StockedShop shop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    shop.Open();
    state.PauseTiming();
    shop.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopOpen)->Args({100, 20})->Unit(benchmark::kMillisecond);

// The opening and the first frame that shows it, laid out.
static void BM_ShopOpenAndFirstFrame(benchmark::State& state) {
  StockedShop shop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    shop.Open();
    shop.Frame();
    state.PauseTiming();
    shop.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopOpenAndFirstFrame)->Args({100, 20})->Unit(benchmark::kMillisecond);

// A frame while the open shop stands still. Cards out of view should cost nothing but their
// existence: 400 cards no more than 100. Goal at 100 cards: under 10 us.
static void BM_FrameWithShopOpen(benchmark::State& state) {
  StockedShop shop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  shop.Open();
  for (int i = 0; i < 10; ++i) shop.Frame();
  for (auto _ : state) shop.Frame();
}
BENCHMARK(BM_FrameWithShopOpen)
    ->Args({100, 20})
    ->Args({200, 20})
    ->Args({400, 20})
    ->Unit(benchmark::kMicrosecond);

// The same without the sales (a save every 20 s) and offers that the frames above take their
// share of: the frame itself, which should not grow with the cards.
static void BM_StillFrameWithShopOpen(benchmark::State& state) {
  StockedShop shop(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  shop.Open();
  for (int i = 0; i < 10; ++i) shop.Frame();
  shop.StopTimers();
  for (auto _ : state) shop.Frame();
}
BENCHMARK(BM_StillFrameWithShopOpen)
    ->Args({100, 20})
    ->Args({400, 20})
    ->Unit(benchmark::kMicrosecond);

// An idle frame of the main scene over the shipped content: shelves stocked from a first start,
// nothing pressed, nothing shown over the room. Goal: under 2 us.
static void BM_MainSceneIdleFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("mistmarket-idle-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  {
    HeadlessPlatform platform(
        HeadlessPlatformOptions{.dataDir = data, .assetsDir = MISTMARKET_ASSETS});
    Engine engine(platform.platform());
    engine.RegisterScene("MainScene", BuildMainScene);
    engine.LoadSceneNow("MainScene");
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MainSceneIdleFrame)->Unit(benchmark::kMicrosecond);
