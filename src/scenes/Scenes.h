#pragma once
#include <string>

class Engine;

// Registers every scene of the game with the engine.
void RegisterScenes(Engine& engine);

// The scene the game opens with.
std::string FirstSceneName(const Engine& engine);
