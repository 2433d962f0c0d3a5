/*
 * Times loading a language table from disk, with and without labels in the scene, and looking up
 * single keys in it. LoadedLanguage writes a generated JSON table to a scratch folder, points a
 * Platform at that folder and loads a scene holding the manager. The load benchmarks then repeat
 * LoadLocalizedText on that manager, while the lookup goes through a static method once the
 * fixture is built.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "frontend/LocalizedText.h"

// A main scene whose manager has loaded a language of `entries` keys from a scratch asset folder,
// with `labels` labels bound to keys of it.
class LoadedLanguage {
 public:
  // The process id in the folder's name keeps two runs at the same time from writing to, or
  // removing, each other's files.
  explicit LoadedLanguage(int entries, int labels = 0)
      : root_(std::filesystem::temp_directory_path() /
              ("mistmarket-l10n-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root_ / "Languages");
    std::string json = "{\"items\":[";
    for (int i = 0; i < entries; ++i) {
      if (i) json += ',';
      json += "{\"key\":\"Key_" + std::to_string(i) +
              "\",\"value\":\"A text of a label or a card, number " + std::to_string(i) + "\"}";
    }
    json += "]}";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // scene loads.
    std::ofstream(root_ / "Languages" / "en_US.json", std::ios::binary) << json;
    folders_.assetsPath = root_;
    prefs_.SetString("Language", "en_US");
    // The platform holds plain pointers to these members, so they must live as long as the engine
    // does.
    platform_.log = &log_;
    platform_.prefs = &prefs_;
    platform_.folders = &folders_;
    engine_ = std::make_unique<Engine>(platform_);
    engine_->RegisterScene("MainScene", [entries, labels](Scene& s) {
      GameObject* manager = s.CreateObject("Localization");
      manager->tag = "LocalizationManager";
      manager->AddComponent<LocalizationManager>();
      for (int i = 0; i < labels; ++i) {
        GameObject* o = s.CreateObject("Label" + std::to_string(i));
        o->AddComponent<Text>();
        // Steps of 7 spread the labels over the table: of 2000 entries, label 1 takes Key_7 and
        // label 199 takes Key_1393. Any label needs entries above zero, or the remainder divides
        // by zero.
        o->AddComponent<LocalizedText>()->key = "Key_" + std::to_string(i * 7 % entries);
      }
    });
    engine_->LoadSceneNow("MainScene");
  }
  ~LoadedLanguage() {
    // The engine goes before its asset folder is removed.
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  LocalizationManager& manager() {
    return *engine_->scene()->FindObjectOfType<LocalizationManager>();
  }

 private:
  std::filesystem::path root_;
  MemoryLog log_;
  MemoryPrefs prefs_;
  Folders folders_;
  Platform platform_;
  std::unique_ptr<Engine> engine_;
};

// Read, parse and install the whole table, as every main scene load does.
static void BM_LoadLocalizedText(benchmark::State& state) {
  LoadedLanguage loaded(static_cast<int>(state.range(0)));
  for (auto _ : state) loaded.manager().LoadLocalizedText("en_US");
  state.SetLabel(LocalizationManager::IsReady() ? "" : "load failed");
}
BENCHMARK(BM_LoadLocalizedText)->Arg(2000)->Unit(benchmark::kMillisecond);

// A player's tap on a language button: the load, then every label of the scene reads its text.
static void BM_SwitchLanguageWithLabels(benchmark::State& state) {
  LoadedLanguage loaded(2000, static_cast<int>(state.range(0)));
  for (auto _ : state) loaded.manager().LoadLocalizedText("en_US");
  state.SetLabel(LocalizationManager::IsReady() ? "" : "load failed");
}
BENCHMARK(BM_SwitchLanguageWithLabels)->Arg(200)->Unit(benchmark::kMillisecond);

static void BM_GetLocalizedValue(benchmark::State& state) {
  LoadedLanguage loaded(2000);
  const std::string keys[] = {"Key_0", "Key_777", "Key_1999"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalizationManager::GetLocalizedValue(keys[i]));
    // Cycles 0, 1, 2, 0 through a first, a middle and the last key of the 2000.
    i = (i + 1) % 3;
  }
}
BENCHMARK(BM_GetLocalizedValue);
