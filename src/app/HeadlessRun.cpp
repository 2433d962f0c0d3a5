/*
 * Builds the game with no window and feeds it driver commands from a file or standard input.
 * RunHeadless opens the script, makes the platform from ScriptedRunOptions, puts the engine on it,
 * loads the first scene and hands all of them to the driver. The driver's verdict becomes the exit
 * status.
 */
#include "app/HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AdsCommand.h"
#include "app/AppName.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessPlatform.h"
#include "engine/platform/ClockSeed.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/DesktopFolders.h"
#include "engine/platform/Log.h"
#include "scenes/Scenes.h"

HeadlessPlatformOptions ScriptedRunOptions(const CommandLine& line) {
  const std::uint64_t seed = line.seed ? *line.seed : ClockSeed();
  // Printed so that the same run can be had again by passing the number to --seed.
  if (!line.seed) std::cout << "seed " << seed << "\n";

  // The folders a desktop start would use, unless the command line names others.
  StderrLog startupLog;
  FolderOverrides overrides;
  if (line.dataDir) overrides.dataDir = *line.dataDir;
  if (line.assetsDir) overrides.assetsDir = *line.assetsDir;
  const Folders folders = DesktopFolders(overrides, kAppName, startupLog);

  HeadlessPlatformOptions options;
  options.seed = seed;
  options.dataDir = folders.persistentDataPath;
  options.assetsDir = folders.assetsPath;
  options.language = line.language ? *line.language : LocaleFromEnvironment();
  // "other", or no platform given, matches neither line and leaves the default of the options.
  if (line.platform == "android") options.runtimePlatform = RuntimePlatform::Android;
  if (line.platform == "ios") options.runtimePlatform = RuntimePlatform::IPhonePlayer;
  return options;
}

int RunHeadless(const CommandLine& line) {
  std::ifstream scriptFile;
  if (line.script) {
    // Opened before anything is built, so an unreadable script ends with status 2 before a seed is
    // printed or a scene loaded.
    scriptFile.open(*line.script);
    if (!scriptFile) {
      std::cerr << "mistmarket: cannot read script " << *line.script << "\n";
      return 2;
    }
  }
  std::istream& script = line.script ? static_cast<std::istream&>(scriptFile) : std::cin;

  const HeadlessPlatformOptions options = ScriptedRunOptions(line);
  // Declared before the engine and the driver, so it is destroyed after both; the ads hook below
  // holds a reference to it.
  HeadlessPlatform platform(options);

  Engine engine(platform.platform());
  RegisterScenes(engine);
  engine.LoadSceneNow(FirstSceneName(engine));

  ScriptDriver::Hooks hooks;
  hooks.saveRecord = SaveRecordOf;
  hooks.ads = [&platform](const std::vector<std::string>& args, std::string& out) {
    return RunAdsCommand(platform.ads(), args, out);
  };
  ScriptDriver driver(engine, platform.log(), options.dataDir, std::cout, hooks);
  driver.SetEcho(line.echo);
  return driver.Run(script) ? 0 : 1;
}
