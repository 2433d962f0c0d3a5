#include "engine/host/DesktopPlatform.h"

#include "engine/platform/ClockSeed.h"

DesktopPlatform::DesktopPlatform(const DesktopPlatformOptions& options)
    : folders_(DesktopFolders(options.folders, options.appName, log_)),
      prefs_(folders_.persistentDataPath, log_),
      device_(options.language ? DesktopDevice(*options.language) : DesktopDevice()),
      vibration_(log_),
      webLinks_(log_),
      random_(options.seed ? *options.seed : ClockSeed()),
      ads_(&log_) {
  platform_.log = &log_;
  platform_.prefs = &prefs_;
  platform_.folders = &folders_;
  platform_.device = &device_;
  platform_.vibration = &vibration_;
  platform_.webLinks = &webLinks_;
  platform_.random = &random_;
  platform_.uuids = &uuids_;
  platform_.ads = &ads_;
}
