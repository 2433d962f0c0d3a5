#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "support/TestPlatform.h"

// A scene built by the test on a headless platform, whose simulated advert network the test
// can put in manual mode before the scene starts.
class AdvertFixture : public ::testing::Test {
 protected:
  explicit AdvertFixture(RuntimePlatform runtime = RuntimePlatform::Other,
                         std::filesystem::path assets = {})
      : tp({.assetsDir = assets, .runtimePlatform = runtime}),
        engine(std::make_unique<Engine>(tp.platform())) {}

  Scene& Start(std::function<void(Scene&)> build, const std::string& name = "AdvertScene") {
    engine->RegisterScene(name, std::move(build));
    engine->LoadSceneNow(name);
    return *engine->scene();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
  }
  SimulatedAdNetwork& network() { return tp.headless.ads(); }
  // The requests that wait in manual mode, as the network lists them.
  std::string Waiting() const {
    std::string all = const_cast<AdvertFixture*>(this)->network().Describe(), waiting;
    for (std::size_t at = all.find("waiting "); at != std::string::npos;
         at = all.find("waiting ", at + 1)) {
      waiting += all.substr(at, all.find('\n', at) + 1 - at);
    }
    return waiting;
  }

  TestPlatform tp;
  std::unique_ptr<Engine> engine;
};
