#include "app/HeadlessRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/Platform.h"
#include "scenes/Scenes.h"

static std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "mistmarket";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/mistmarket";
}

int RunHeadless(const CommandLine& line) {
  std::ifstream scriptFile;
  if (line.script) {
    scriptFile.open(*line.script);
    if (!scriptFile) {
      std::cerr << "mistmarket: cannot read script " << *line.script << "\n";
      return 2;
    }
  }
  std::istream& script = line.script ? static_cast<std::istream&>(scriptFile) : std::cin;

  const std::uint64_t seed =
      line.seed ? *line.seed
                : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  if (!line.seed) std::cout << "seed " << seed << "\n";

  Folders folders;
  folders.persistentDataPath = line.dataDir ? std::filesystem::path(*line.dataDir) : DefaultDataDir();
  folders.assetsPath = line.assetsDir ? std::filesystem::path(*line.assetsDir) : std::filesystem::path("assets");
  std::error_code ec;
  std::filesystem::create_directories(folders.persistentDataPath, ec);

  MemoryLog log;
  MemoryPrefs prefs;
  Platform platform;
  platform.log = &log;
  platform.prefs = &prefs;
  platform.folders = &folders;

  Engine engine(platform);
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));

  ScriptDriver driver(engine, log, folders.persistentDataPath, std::cout);
  return driver.Run(script) ? 0 : 1;
}
