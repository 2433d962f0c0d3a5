#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Folders.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/TestDevice.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "frontend/LocalizedText.h"
#include "support/EngineFixture.h"

// A platform with in-memory prefs, a settable device language and an asset folder of small
// language tables; every case starts as a fresh process, with no table loaded.
class LocalizationFixture : public EngineFixture {
 protected:
  LocalizationFixture() {
    LocalizationManager::ForgetLoadedLanguage();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() /
           ("mistmarket-l10n-" + std::to_string(getpid()) + "-" + test);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "assets" / "Languages");
    folders.assetsPath = root / "assets";
    platform.prefs = &prefs;
    platform.folders = &folders;
    platform.device = &device;
    WriteTable("en_US", R"({"items":[{"key":"Shop","value":"Shop"},{"key":"Buy","value":"Buy"}]})");
    WriteTable("ru_RU",
               R"({"items":[{"key":"Shop","value":"Магазин"},{"key":"Buy","value":"Купить"}]})");
    WriteTable("de_DE",
               R"({"items":[{"key":"Shop","value":"Laden"},{"key":"Buy","value":"Kaufen"}]})");
    WriteTable("fr_FR",
               R"({"items":[{"key":"Shop","value":"Boutique"},{"key":"Buy","value":"Acheter"}]})");
  }
  ~LocalizationFixture() override {
    engine.reset();
    LocalizationManager::ForgetLoadedLanguage();
    std::filesystem::remove_all(root);
  }

  void WriteFile(const std::filesystem::path& relative, const std::string& text) {
    std::ofstream(root / "assets" / relative, std::ios::binary) << text;
  }
  void WriteTable(const std::string& code, const std::string& json) {
    WriteFile(std::filesystem::path("Languages") / (code + ".json"), json);
  }

  // A scene with the manager on an object tagged as labels look for it; more is built by extra.
  Scene& LoadWithManager(std::function<void(Scene&)> extra = {}, const std::string& name = "Main") {
    return Load(
        [extra](Scene& s) {
          GameObject* o = s.CreateObject("LocalizationManager");
          o->tag = "LocalizationManager";
          o->AddComponent<LocalizationManager>();
          if (extra) extra(s);
        },
        name);
  }
  // A label of key, with manager and label left unset as scenes usually leave them.
  template <class Label = LocalizedText>
  static Label* AddLabel(Scene& s, const std::string& name, const std::string& key,
                         GameObject* parent = nullptr) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<Text>()->text = "authored";
    Label* label = o->AddComponent<Label>();
    label->key = key;
    return label;
  }
  static std::string TextOf(const Scene& s, const std::string& path) {
    return s.Find(path)->GetComponent<Text>()->text;
  }

  LocalizationManager* manager() const {
    return engine->scene()->FindObjectOfType<LocalizationManager>();
  }
  std::string storedLanguage() const { return prefs.GetString("Language", "(none)"); }

  std::filesystem::path root;
  MemoryPrefs prefs;
  Folders folders;
  TestDevice device;
};
