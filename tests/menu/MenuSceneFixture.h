#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "support/TestPlatform.h"

// The real main scene over the shipped content and a fresh data folder, on scene time.
class MenuSceneFixture : public ::testing::Test {
 protected:
  MenuSceneFixture() : tp({.assetsDir = MISTMARKET_ASSETS}) {
    engine = std::make_unique<Engine>(tp.platform());
    RegisterScenes(*engine);
  }

  // Starts the main scene (again, as a return to it does), optionally over a record already
  // saved.
  Scene& Start() {
    EXPECT_TRUE(engine->LoadSceneNow("MainScene"));
    return scene();
  }
  Scene& StartWith(const SaveGame& record) {
    Start();
    store().saveGames = record;
    EXPECT_TRUE(store().Save());
    return Start();
  }
  // The room as a player finds it once the loading screen has gone.
  Scene& StartPastLoading(bool tutorialSeen = true) {
    SaveGame record = store0();
    record.isPromt = tutorialSeen;
    StartWith(record);
    Seconds(4.01);
    return scene();
  }

  Scene& scene() { return *engine->scene(); }
  SaveData& store() { return *scene().FindObjectOfType<SaveData>(); }
  // An object by its path from the scene root, hidden ones too.
  GameObject& At(const std::string& path) {
    const std::size_t slash = path.find('/');
    GameObject* root = scene().Find(path.substr(0, slash));
    Transform* found = !root ? nullptr
                       : slash == std::string::npos
                           ? &root->transform()
                           : root->transform().Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no object " + path);
    return *found->gameObject();
  }
  Vector2 PositionOf(const std::string& path) {
    return At(path).GetComponent<RectTransform>()->anchoredPosition;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60.0);
  }
  void Seconds(double s) {
    const double end = engine->time().time + s - 1e-9;
    while (engine->time().time < end) engine->Frame(1.0 / 60.0);
  }

  std::string FileText() const {
    std::ifstream in(tp.dir.path() / SaveData::kFileName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TestPlatform tp;
  std::unique_ptr<Engine> engine;

 private:
  // The record a first start writes.
  SaveGame store0() {
    Start();
    return store().saveGames;
  }
};
