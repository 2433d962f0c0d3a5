#pragma once
#include "ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessPlatform.h"
#include "scenes/Scenes.h"

// The game over a prepared content folder, at its first scene, as a player's start would load it.
struct FuzzGame {
  explicit FuzzGame(const ContentFolder& content)
      : platform({.seed = 1, .dataDir = content.data(), .assetsDir = content.assets()}),
        engine(platform.platform()) {
    RegisterScenes(engine);
    engine.LoadSceneNow(FirstSceneName(engine));
  }

  HeadlessPlatform platform;
  Engine engine;
};
