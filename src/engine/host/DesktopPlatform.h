#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/DesktopFolders.h"
#include "engine/platform/DesktopVibration.h"
#include "engine/platform/DesktopWebLinks.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomUuids.h"
#include "engine/platform/SeededRandom.h"

struct DesktopPlatformOptions {
  std::string appName{};                  // names the data folder
  FolderOverrides folders{};              // --data-dir, --assets
  std::optional<std::uint64_t> seed{};    // none: ClockSeed()
  std::optional<std::string> language{};  // a locale or a language name; none: the environment's
};

// The real services of a desktop run: log to standard error, prefs.json in the data folder,
// the user's language, no vibration, links through xdg-open, numbers from the seed (given
// or taken from the clock), UUIDs from std::random_device, test adverts from the simulated
// network (the window draws them). No sound output of its own: the window run connects one
// (headless runs play silently).
class DesktopPlatform {
 public:
  explicit DesktopPlatform(const DesktopPlatformOptions& options = {});
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  Platform& platform() { return platform_; }
  // The seed the numbers come from, for the driver to print.
  std::uint64_t seed() const { return random_.seed(); }
  SimulatedAdNetwork& ads() { return ads_; }

 private:
  StderrLog log_;
  Folders folders_;
  FilePrefs prefs_;
  DesktopDevice device_;
  DesktopVibration vibration_;
  DesktopWebLinks webLinks_;
  SeededRandom random_;
  DesktopUuids uuids_;
  SimulatedAdNetwork ads_;
  Platform platform_;
};
