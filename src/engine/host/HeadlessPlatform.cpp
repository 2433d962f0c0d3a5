#include "engine/host/HeadlessPlatform.h"

#include <system_error>

#include "engine/platform/DesktopDevice.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/MemoryPrefs.h"

HeadlessPlatform::HeadlessPlatform(const HeadlessPlatformOptions& options)
    : folders_{options.dataDir, options.assetsDir},
      device_(LanguageNameFromLocale(options.language), options.runtimePlatform),
      webLinks_(&log_),
      random_(options.seed),
      uuids_(random_),
      ads_(&log_) {
  if (!options.dataDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error)
      log_.Error("folders: cannot create " + options.dataDir.string() + ": " + error.message());
  }
  if (options.dataDir.empty() || options.prefsInMemory) {
    prefs_ = std::make_unique<MemoryPrefs>();
  } else {
    prefs_ = std::make_unique<FilePrefs>(options.dataDir, log_);
  }
  platform_.log = &log_;
  platform_.prefs = prefs_.get();
  platform_.folders = &folders_;
  platform_.device = &device_;
  platform_.vibration = &vibration_;
  platform_.webLinks = &webLinks_;
  platform_.random = &random_;
  platform_.uuids = &uuids_;
  platform_.audio = &audio_;
  platform_.ads = &ads_;
}

HeadlessPlatform::~HeadlessPlatform() = default;
