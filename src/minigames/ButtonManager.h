#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class SaveData;

// The manager of "Boundly": applies the sound switches when the scene starts, and leaves or
// replays the scene through the mini-games' return rule.
class ButtonManager : public ComponentOf<ButtonManager> {
 public:
  Ref<SaveData> data;  // found at start
  Ref<GameObject> adsView;
  Ref<GameObject> music;
  Ref<GameObject> sound;

  void Reflect(FieldVisitor& v) override;
  void Start() override;

  void MainScene();
  void RestartScene();
  // The bonus button: the rewarded advert doubles the game's pay.
  void Bonuse();
  void CheckAds(const std::string& nameScene);
  // Left from the pause panel: a game in play (also in the seconds between its hit and its
  // result) ends, counted as played, and pays nothing.
  void LeaveGame();
};
