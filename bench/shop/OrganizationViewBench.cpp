#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/MainScene.h"
#include "shop/OrganizationInfo.h"
#include "shop/ShopManager.h"

// The main scene over the shipped content and one more liquid organization with a task of every
// type (14), the shop open on its card.
class OrganizationShop {
 public:
  OrganizationShop()
      : root_(std::filesystem::temp_directory_path() /
              ("mistmarket-organization-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root_);
    std::filesystem::copy(MISTMARKET_ASSETS, root_ / "assets",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path scriptables = root_ / "assets" / "Resources" / "Scriptables";
    std::string names;
    for (int type = 0; type < 14; ++type) {
      const std::string name = "BenchTask" + std::to_string(type);
      std::ofstream(scriptables / "Tasks" / (name + ".json"))
          << R"({"amount":)" << 10 + type << R"(,"spriteItemOn":"task_money",)"
          << R"("spriteItemOff":"task_money_met","taskType":)" << type << "}";
      names += (names.empty() ? "\"" : ",\"") + name + "\"";
    }
    // "A" sorts before the shipped organizations: its card is the first of the liquid row.
    std::ofstream(scriptables / "Organizations" / "ABench.json")
        << R"({"key":"CloudHouse_Description","typeOrganization":0,"logo":"logo_cloudhouse",)"
        << R"("taskOrganizations":[)" << names << "]}";
    std::filesystem::create_directories(root_ / "data");
    platform_ = std::make_unique<HeadlessPlatform>(
        HeadlessPlatformOptions{.dataDir = root_ / "data", .assetsDir = root_ / "assets"});
    engine_ = std::make_unique<Engine>(platform_->platform());
    engine_->RegisterScene("MainScene", BuildMainScene);
    engine_->LoadSceneNow("MainScene");
    Scene& scene = *engine_->scene();
    scene.root()->transform().Find("Canvas/ShopPanel")->gameObject()->SetActive(true);
    shop_ = scene.FindObjectOfType<ShopManager>();
    card_ = shop_->parentLiquidsOrg->transform()
                .GetChild(0)
                ->gameObject()
                ->GetComponent<OrganizationInfo>();
    engine_->Frame(1.0 / 60.0);
  }
  ~OrganizationShop() {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  void Open() { card_->OpenPanel(); }
  // As the view's back control does; the rows go at the end of the frame.
  void Close() {
    shop_->CloseOrganizationView();
    engine_->Frame(1.0 / 60.0);
  }
  int Rows() const { return shop_->parentTasks->transform().childCount(); }

 private:
  std::filesystem::path root_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  ShopManager* shop_ = nullptr;
  OrganizationInfo* card_ = nullptr;
};

// The player taps an organization card: the view is filled and a row made and measured for each
// of its 14 tasks. Goal: under 2 ms.
static void BM_OrganizationViewOpen(benchmark::State& state) {
  OrganizationShop shop;
  for (auto _ : state) {
    shop.Open();
    state.PauseTiming();
    if (shop.Rows() != 14) state.SkipWithError("the view did not make 14 rows");
    shop.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OrganizationViewOpen)->Unit(benchmark::kMicrosecond);
