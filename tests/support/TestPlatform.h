#pragma once
#include "engine/host/HeadlessPlatform.h"
#include "support/TempDir.h"

// A headless platform whose data folder is a fresh temporary folder, removed afterwards.
//   TestPlatform tp;                        // seed 1, prefs.json in tp.dir
//   TestPlatform tp({.seed = 7, .assetsDir = assets});
class TestPlatform {
 public:
  explicit TestPlatform(HeadlessPlatformOptions options = {}) : headless(WithData(options, dir)) {}

  Platform& platform() { return headless.platform(); }
  MemoryLog& log() { return headless.log(); }

  TempDir dir;
  HeadlessPlatform headless;

 private:
  static HeadlessPlatformOptions WithData(HeadlessPlatformOptions options, const TempDir& dir) {
    if (options.dataDir.empty()) options.dataDir = dir.path();
    return options;
  }
};
