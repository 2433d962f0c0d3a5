#pragma once

class GameObject;
class SaveData;
class Scene;
struct SceneAudio;

// The panels the 3D menu opens: play mode slides in from the left, settings shows at once.
struct MenuPanels {
  GameObject* playMode = nullptr;
  GameObject* setting = nullptr;
};
MenuPanels BuildMenuPanels(GameObject* canvas, SaveData* store, const SceneAudio& audio);

// Over everything on the canvas: the tutorial (under the language panel, which it opens), and
// over all the loading screen. Returns the loading screen.
GameObject* BuildLoadingAndTutorial(GameObject* canvas, const SceneAudio& audio,
                                    GameObject* languagePanel);

// What the three menu objects open and what keeps them from opening it.
struct MenuWiring {
  GameObject* shopPanel = nullptr;
  GameObject* shopBackButton = nullptr;
  MenuPanels panels;
  GameObject* eventPanel = nullptr;
  GameObject* localizationPanel = nullptr;
  GameObject* loadingScreen = nullptr;
  GameObject* sound = nullptr;  // the holder of the sound effects
};
// The cash register (shop), the arcade cabinet (play mode) and the cog on its stand (settings) on
// the counter, and the back controls of their panels.
void BuildMenuObjects(Scene& scene, const MenuWiring& wiring);
