/*
 * Fills a bar on fixed delays, not on measured progress, in the coroutine LoadingSteps. Start runs
 * it when the scene opens and StartLoadingGame runs it again later. The isPromt flag links two
 * visits: ClosePromt saves it, and a later Start reads it to hide the tutorial.
 */
#include "menu/Loading.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "state/SaveData.h"

void Loading::Reflect(FieldVisitor& v) {
  v("slider", slider);
  v("music", music);
  v("training", training);
}

void Loading::Start() {
  const SaveData& data = Required(scene()->FindObjectOfType<SaveData>(), "save store of the scene");
  if (data.saveGames.isPromt) Required(training, "training of the loading screen").SetActive(false);
  StartCoroutine(LoadingSteps());
}

void Loading::StartLoadingGame() {
  gameObject()->SetActive(true);
  // A run still under way is stopped first, or two of them would write the bar in turn and the
  // older would hide the overlay early.
  StopAllCoroutines();
  StartCoroutine(LoadingSteps());
}

Routine Loading::LoadingSteps() {
  Image& bar = Required(slider, "slider of the loading screen");
  bar.fillAmount = 0;
  for (const float fill : kSteps) {
    co_await WaitForSeconds{kStepSeconds};
    bar.fillAmount = fill;
  }
  // Keeps the full bar in view for one more step before the overlay goes.
  co_await WaitForSeconds{kStepSeconds};
  Required(music, "music of the loading screen").Play();
  gameObject()->SetActive(false);
}

void Loading::ClosePromt() {
  SaveData& data = Required(scene()->FindObjectOfType<SaveData>(), "save store of the scene");
  data.saveGames.isPromt = true;
  data.Save();
}
