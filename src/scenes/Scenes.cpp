/*
 * Links scene names to the functions that build them, picks the opening scene and turns a scene's
 * save store into JSON text. RegisterScenes has to run before FirstSceneName, which asks the
 * engine what is registered.
 */
#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "scenes/BoundlyScene.h"
#include "scenes/ClickerScene.h"
#include "scenes/MainScene.h"
#include "scenes/SkyflitScene.h"
#include "scenes/TestScene.h"
#include "state/SaveData.h"
#include "state/SaveJson.h"

void RegisterScenes(Engine& engine) {
  engine.RegisterScene("MainScene", BuildMainScene);
  engine.RegisterScene("ClickerScene", BuildClickerScene);
  engine.RegisterScene("Skyflit", BuildSkyflitScene);
  engine.RegisterScene("Boundly", BuildBoundlyScene);
  engine.RegisterScene("TestScene", BuildTestScene);
}

std::string FirstSceneName(const Engine& engine) {
  // Falls back to the test scene when the main scene isn't registered.
  return engine.HasScene("MainScene") ? "MainScene" : "TestScene";
}

std::optional<std::string> SaveRecordOf(Scene& scene) {
  const SaveData* store = scene.FindObjectOfType<SaveData>();
  if (!store) return std::nullopt;
  return SaveGameToJson(store->saveGames);
}
