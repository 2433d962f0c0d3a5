#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

class GameObject;
class SaveData;

// The pause control of a mini-game, on its start prompt and in play: it freezes the game (time
// scale 0, its sounds held) and opens the pause panel, whose "Resume" goes on and whose "Shop"
// leaves through the mini-games' return rule, as a press of a result screen's button. The app
// going to the background pauses the same way. A game left from the panel counts as played and
// pays nothing: onLeave tells the scene's game to end it, once however often "Shop" is pressed.
// No pause over a result screen: the game is over there, and the button goes while one shows.
class PauseMenu : public ComponentOf<PauseMenu> {
 public:
  Ref<GameObject> pausePanel;
  Ref<GameObject> pauseButton;
  Ref<GameObject> resumeButton;
  Ref<GameObject> music;  // the holders whose sources the pause holds
  Ref<GameObject> sound;
  Ref<GameObject> adsView;
  Ref<SaveData> data;  // found at start
  std::vector<Ref<GameObject>> resultPanels;
  bool isPaused = false;
  bool isLeft = false;  // "Shop" was pressed: the game is over
  Event<> onLeave;

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void Pause();
  void Resume();
  void BackToShop();

 private:
  void HoldSounds(bool hold);
  bool ResultShown() const;
};
