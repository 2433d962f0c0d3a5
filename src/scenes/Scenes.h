#pragma once
#include <optional>
#include <string>

class Engine;
class Scene;

// Registers every scene of the game with the engine.
void RegisterScenes(Engine& engine);

// The scene the game opens with.
std::string FirstSceneName(const Engine& engine);

// The save record of the scene's store as the save file holds it; nothing when the scene has no
// store.
std::optional<std::string> SaveRecordOf(Scene& scene);
