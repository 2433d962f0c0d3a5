#include "engine/host/WebPlatform.h"

#include "engine/platform/ClockSeed.h"
#include "engine/platform/web/WebStorage.h"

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
  platform_.log = &log_;
  platform_.prefs = &prefs_;
  platform_.folders = &folders_;
  platform_.device = &device_;
  platform_.vibration = &vibration_;
  platform_.webLinks = &webLinks_;
  platform_.random = &random_;
  platform_.uuids = &uuids_;
  platform_.ads = &ads_;
  platform_.fileExchange = &fileExchange_;
}

WebPlatform::~WebPlatform() {
  SetWebStorageLog(nullptr);
}
