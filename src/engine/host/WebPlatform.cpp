/*
 * Binds the browser services into one Platform and points web storage at its log while it lives.
 */
#include "engine/host/WebPlatform.h"

#include "engine/platform/ClockSeed.h"
#include "engine/platform/web/WebStorage.h"

// Called within the initializer of prefs_, so storage has its log before FilePrefs is constructed.
static Log& WithStorageLog(Log& log) {
  SetWebStorageLog(&log);
  return log;
}

WebPlatform::WebPlatform(Vibration& vibrationFallback)
    : folders_{kDataFolder, kAssetsFolder},
      prefs_(folders_.persistentDataPath, WithStorageLog(log_)),
      vibration_(vibrationFallback),
      webLinks_(log_),
      random_(ClockSeed()),
      ads_(&log_) {
  platform_ =
      BindServices(log_, prefs_, folders_, device_, vibration_, webLinks_, random_, uuids_, ads_);
  platform_.fileExchange = &fileExchange_;
}

WebPlatform::~WebPlatform() {
  // log_ is destroyed after this body.
  SetWebStorageLog(nullptr);
}
