#pragma once

class GameObject;
class Scene;

// The scene's music and the parent of its sound effects, which fall silent with it.
struct SceneAudio {
  GameObject* music = nullptr;
  GameObject* sound = nullptr;
};

SceneAudio BuildAudio(Scene& scene);
