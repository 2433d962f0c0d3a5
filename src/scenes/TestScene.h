#pragma once
class Scene;

// A small scene for checking the engine and the script driver before the game's scenes exist.
void BuildTestScene(Scene& scene);
