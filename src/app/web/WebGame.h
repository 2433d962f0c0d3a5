#pragma once
// The running game of the phone browser page (WebMain.cpp), for what reads it besides the page's
// own frames: the hooks of the page's test build.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/window/AdvertOverlay.h"
#include "app/window/GameView.h"
#include "app/window/ShakeVibration.h"
#include "engine/core/Engine.h"
#include "engine/host/WebPlatform.h"
#include "render/audio/OpenAlOutput.h"

// The script time of the last frames (the engine's update, then the draw's submission), which
// the page reports.
struct FrameTimes {
  static constexpr int kKept = 120;
  double update[kKept] = {};
  double draw[kKept] = {};
  long long frames = 0;

  void Add(double updateMs, double drawMs) {
    update[frames % kKept] = updateMs;
    draw[frames % kKept] = drawMs;
    ++frames;
  }
  std::string Json() const {
    const int n = static_cast<int>(std::min<long long>(frames, kKept));
    double updateSum = 0, drawSum = 0, updateMax = 0;
    for (int i = 0; i < n; ++i) {
      updateSum += update[i];
      drawSum += draw[i];
      updateMax = std::max(updateMax, update[i]);
    }
    char text[200];
    std::snprintf(text, sizeof text,
                  "{\"frames\":%lld,\"updateMs\":%.3f,\"drawMs\":%.3f,\"updateMaxMs\":%.3f}",
                  frames, n ? updateSum / n : 0.0, n ? drawSum / n : 0.0, updateMax);
    return text;
  }
};

struct WebGame {
  ShakeVibration shake;
  WebPlatform platform{shake};
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<GameView> view;
  std::unique_ptr<Engine> engine;
  AdvertOverlay advert{platform.ads()};
  Input advertInput;  // while an advert covers the game, the pointer is the advert's
  double last = 0;
  FrameTimes times;
  bool iconsDrawn = false;  // once the first frame is drawn
};

// Null before main has made it; it lives as long as the page.
WebGame* RunningWebGame();
