/*
 * Builds a desktop run's services and gathers them into one Platform.
 */
#include "engine/host/DesktopPlatform.h"

#include "engine/platform/ClockSeed.h"

// log_ is declared first, so it exists when the initializers after it take it.
DesktopPlatform::DesktopPlatform(const DesktopPlatformOptions& options)
    : folders_(DesktopFolders(options.folders, options.appName, log_)),
      prefs_(folders_.persistentDataPath, log_),
      device_(options.language ? DesktopDevice(*options.language) : DesktopDevice()),
      vibration_(log_),
      webLinks_(log_),
      random_(options.seed ? *options.seed : ClockSeed()),
      ads_(&log_) {
  // Runs after every service bound here is constructed.
  platform_ =
      BindServices(log_, prefs_, folders_, device_, vibration_, webLinks_, random_, uuids_, ads_);
}
