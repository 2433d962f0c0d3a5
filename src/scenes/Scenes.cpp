#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/TestScene.h"

void RegisterScenes(Engine& engine) { engine.RegisterScene("TestScene", BuildTestScene); }

std::string FirstSceneName(const Engine& engine) {
  return engine.HasScene("MainScene") ? "MainScene" : "TestScene";
}
