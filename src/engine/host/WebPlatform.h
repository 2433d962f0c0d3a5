#pragma once
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RandomUuids.h"
#include "engine/platform/SeededRandom.h"
#include "engine/platform/web/ConsoleLog.h"
#include "engine/platform/web/WebDevice.h"
#include "engine/platform/web/WebFileExchange.h"
#include "engine/platform/web/WebPageLinks.h"
#include "engine/platform/web/WebVibration.h"

// The real services of the phone browser build: the console for the log, the data folder
// /data kept in IndexedDB (read in before the game starts) with prefs.json in it, the content
// packed with the page in /assets, the browser's language and vibration, links in a new tab,
// numbers from the clock, adverts from the simulated network, files the player downloads and
// picks. The sound output is the caller's to add.
class WebPlatform {
 public:
  static constexpr const char* kDataFolder = "/data";
  static constexpr const char* kAssetsFolder = "/assets";

  // vibrationFallback: what vibrates where the browser cannot.
  explicit WebPlatform(Vibration& vibrationFallback);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;
  ~WebPlatform();

  Platform& platform() { return platform_; }
  Log& log() { return log_; }
  SimulatedAdNetwork& ads() { return ads_; }

 private:
  ConsoleLog log_;
  Folders folders_;
  FilePrefs prefs_;
  WebDevice device_;
  WebVibration vibration_;
  WebPageLinks webLinks_;
  SeededRandom random_;
  DesktopUuids uuids_;
  SimulatedAdNetwork ads_;
  WebFileExchange fileExchange_;
  Platform platform_;
};
