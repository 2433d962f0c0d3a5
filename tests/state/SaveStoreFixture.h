#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "state/SaveData.h"
#include "state/SaveJson.h"

// A platform made by hand (recording log, in-memory prefs, a fresh data folder) and an engine
// whose scene holds one save store.
class SaveStoreFixture : public ::testing::Test {
 protected:
  SaveStoreFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "savestore-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    folders.persistentDataPath = folder;
    platform.log = &log;
    platform.prefs = &prefs;
    platform.folders = &folders;
    engine = std::make_unique<Engine>(platform);
  }
  ~SaveStoreFixture() override {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // Loads (or reloads) a scene with a store configured with this starting record, as a scene
  // change or a new start of the game would; returns the store after its set-up.
  SaveData* StartScene(const SaveGame& starting = {}) {
    engine->RegisterScene("MainScene", [starting](Scene& s) {
      s.CreateObject("Store")->AddComponent<SaveData>()->startingRecord = starting;
    });
    engine->LoadSceneNow("MainScene");
    return engine->scene()->FindObjectOfType<SaveData>();
  }

  std::filesystem::path File() const { return folder / SaveData::kFileName; }
  std::filesystem::path Backup() const {
    return folder / (std::string(SaveData::kFileName) + SaveData::kBackupSuffix);
  }

  static std::optional<std::string> Text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::optional<SaveGame> Parse(const std::filesystem::path& path) {
    const std::optional<std::string> text = Text(path);
    return text ? SaveGameFromJson(*text, nullptr) : std::nullopt;
  }
  // The names in the data folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder;
  MemoryLog log;
  MemoryPrefs prefs;
  Folders folders;
  Platform platform;
  std::unique_ptr<Engine> engine;
};
