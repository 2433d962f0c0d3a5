#include "minigames/PauseMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "minigames/MiniGameReturn.h"
#include "state/SaveData.h"

void PauseMenu::Reflect(FieldVisitor& v) {
  v("pausePanel", pausePanel);
  v("pauseButton", pauseButton);
  v("resumeButton", resumeButton);
  v("music", music);
  v("sound", sound);
  v("adsView", adsView);
  v("data", data);
  v("resultPanels", resultPanels);
  v("isPaused", isPaused);
  v("isLeft", isLeft);
}

void PauseMenu::Start() {
  data = scene()->FindObjectOfType<SaveData>();
}

bool PauseMenu::ResultShown() const {
  for (const Ref<GameObject>& panel : resultPanels) {
    if (panel && panel->activeSelf()) return true;
  }
  return false;
}

void PauseMenu::Update() {
  if (isPaused || !pauseButton) return;
  const bool offered = !ResultShown();
  if (pauseButton->activeSelf() != offered) pauseButton->SetActive(offered);
}

void PauseMenu::OnApplicationPause(bool paused) {
  if (paused) Pause();
}

// The time scale belongs to the engine, not the scene: the next scene must not start frozen.
void PauseMenu::OnDestroy() {
  if (isPaused) scene()->engine().SetTimeScale(1);
}

template <class F>
static void ForEachSource(GameObject* music, GameObject* sound, F&& visit) {
  for (GameObject* holder : {music, sound}) {
    if (!holder) continue;
    for (AudioSource* source : holder->GetComponentsInChildren<AudioSource>()) visit(*source);
  }
}

void PauseMenu::HoldSounds(bool hold) {
  ForEachSource(music.get(), sound.get(), [hold](AudioSource& source) {
    if (hold) {
      source.Pause();
    } else {
      source.UnPause();
    }
  });
}

void PauseMenu::Pause() {
  if (isPaused || ResultShown()) return;
  isPaused = true;
  scene()->engine().SetTimeScale(0);
  HoldSounds(true);
  Required(pausePanel, "the pause panel").SetActive(true);
  if (pauseButton) pauseButton->SetActive(false);
}

void PauseMenu::Resume() {
  if (!isPaused || isLeft) return;
  isPaused = false;
  scene()->engine().SetTimeScale(1);
  HoldSounds(false);
  Required(pausePanel, "the pause panel").SetActive(false);
  if (pauseButton) pauseButton->SetActive(true);
}

// Time runs again before the return rule: the advert view it may show counts down in scene time.
// The game under the panel is over by then, so nothing of it can end, pay or count a second time.
void PauseMenu::BackToShop() {
  if (!isPaused) return;
  if (!isLeft) {
    isLeft = true;
    onLeave.Invoke();
    if (resumeButton) resumeButton->SetActive(false);
  }
  scene()->engine().SetTimeScale(1);
  ForEachSource(music.get(), sound.get(), [](AudioSource& source) { source.Stop(); });
  MiniGameReturn::CheckAds(*this, Required(data, "the save store"),
                           Required(adsView, "the advert view"), "MainScene");
}
