#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/platform/CountingVibration.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RandomUuids.h"
#include "engine/platform/RecordingWebLinks.h"
#include "engine/platform/SeededRandom.h"
#include "engine/platform/TestDevice.h"

// Every member has an initializer, so that designated initializers may leave any out (GCC 12
// warns otherwise).
struct HeadlessPlatformOptions {
  std::uint64_t seed = 1;
  // The persistent data folder (created when missing), with the prefs in prefs.json there.
  // Empty: no data folder and prefs in memory.
  std::filesystem::path dataDir{};
  std::filesystem::path assetsDir{};
  // A locale or a language name, as the driver's --lang (see LanguageNameFromLocale).
  std::string language = "English";
  RuntimePlatform runtimePlatform = RuntimePlatform::Other;
  // Prefs in memory even with a data folder.
  bool prefsInMemory = false;
};

// The services of tests and of the headless script driver: every line logged is kept, nothing
// reaches the outside, numbers and UUIDs follow the seed, sounds are recorded, adverts come from
// the simulated network.
//   HeadlessPlatform p({.seed = 1, .dataDir = dir.path(), .assetsDir = assets});
//   Engine engine(p.platform());
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessPlatformOptions& options = {});
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform& platform() { return platform_; }

  MemoryLog& log() { return log_; }
  Prefs& prefs() { return *prefs_; }
  Folders& folders() { return folders_; }
  TestDevice& device() { return device_; }
  CountingVibration& vibration() { return vibration_; }
  RecordingWebLinks& webLinks() { return webLinks_; }
  SeededRandom& random() { return random_; }
  RandomUuids& uuids() { return uuids_; }
  RecordingAudioOutput& audio() { return audio_; }
  SimulatedAdNetwork& ads() { return ads_; }

 private:
  MemoryLog log_;
  Folders folders_;
  std::unique_ptr<Prefs> prefs_;
  TestDevice device_;
  CountingVibration vibration_;
  RecordingWebLinks webLinks_;
  SeededRandom random_;
  RandomUuids uuids_;
  RecordingAudioOutput audio_;
  SimulatedAdNetwork ads_;
  Platform platform_;
};
