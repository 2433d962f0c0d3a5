/*
 * Builds the services for tests and scripted runs from the options, picks file or memory prefs,
 * and binds them into one Platform.
 */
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
    // A folder that cannot be created is logged rather than thrown, and construction goes on.
    if (error)
      log_.Error("folders: cannot create " + options.dataDir.string() + ": " + error.message());
  }
  if (options.dataDir.empty() || options.prefsInMemory) {
    prefs_ = std::make_unique<MemoryPrefs>();
  } else {
    prefs_ = std::make_unique<FilePrefs>(options.dataDir, log_);
  }
  // prefs_ must be filled before this line dereferences it; unlike the other services it is chosen
  // at run time.
  platform_ = BindServices(log_, *prefs_, folders_, device_, vibration_, webLinks_, random_, uuids_,
                           ads_, &audio_);
}

HeadlessPlatform::~HeadlessPlatform() = default;
