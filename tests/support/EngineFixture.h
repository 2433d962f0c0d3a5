/*
 * Lets a test build a scene in code and then advance the engine by hand in steps of a sixtieth of
 * a second.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

// An engine with a recording log, and one scene built by the test.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    platform.log = &log;
    engine = std::make_unique<Engine>(platform);
  }

  Scene& Load(std::function<void(Scene&)> build, const std::string& name = "TestScene") {
    engine->RegisterScene(name, std::move(build));
    engine->LoadSceneNow(name);
    return *engine->scene();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
  }

  void Seconds(double s) {
    // The small margin keeps rounding in the summed steps from adding a frame.
    const double end = engine->time().time + s - 1e-9;
    while (engine->time().time < end) engine->Frame(1.0 / 60.0);
  }

  // Declared before engine, so destroyed after it.
  MemoryLog log;
  Platform platform;
  std::unique_ptr<Engine> engine;
};
