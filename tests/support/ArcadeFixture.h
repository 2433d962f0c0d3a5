#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "state/SaveData.h"
#include "support/TestPlatform.h"

// The game's own scenes on a headless platform with a fresh data folder, at 60 frames a second
// of scene time.
class ArcadeFixture : public ::testing::Test {
 public:
  ArcadeFixture() : tp({.assetsDir = MISTMARKET_ASSETS}), engine(tp.platform()) {
    RegisterScenes(engine);
  }

  // Loads the scene; with edit, the saved record is changed first, as an earlier game would.
  Scene& Open(const std::string& name, const std::function<void(SaveGame&)>& edit = {}) {
    engine.LoadSceneNow(name);
    if (edit) {
      SaveData& store = Store();
      edit(store.saveGames);
      EXPECT_TRUE(store.Save());
      engine.LoadSceneNow(name);
    }
    return *engine.scene();
  }
  Scene& scene() { return *engine.scene(); }
  SaveData& Store() { return *engine.scene()->FindObjectOfType<SaveData>(); }
  template <class T>
  T& The() {
    T* found = engine.scene()->FindObjectOfType<T>();
    EXPECT_TRUE(found) << "no component of that type";
    return *found;
  }

  // An object by its path from the scene's root, hidden ones too.
  GameObject& Object(const char* path) {
    Transform* found = scene().root()->transform().Find(path);
    EXPECT_TRUE(found) << "no object " << path;
    return *found->gameObject();
  }
  Text& Label(const char* path) { return *Object(path).GetComponent<Text>(); }

  void Frame() { engine.Frame(1.0 / 60.0); }
  void Seconds(double s) {
    const double end = engine.time().time + s - 1e-9;
    while (engine.time().time < end) Frame();
  }
  // A finger down at the screen's centre, and up holdFrames later.
  void Tap(int holdFrames = 1) {
    engine.input().Press(kCentre);
    for (int i = 0; i < holdFrames; ++i) Frame();
    engine.input().Release(kCentre);
    Frame();
  }
  // The saved record, as the next scene would read it.
  SaveGame Saved() {
    engine.LoadSceneNow("Skyflit");
    return Store().saveGames;
  }
  int ErrorsLogged() {
    int errors = 0;
    for (const std::string& line : tp.log().lines()) errors += line.starts_with("error:");
    return errors;
  }

  static constexpr Vector2 kCentre{540, 960};

  TestPlatform tp;
  Engine engine;
};
