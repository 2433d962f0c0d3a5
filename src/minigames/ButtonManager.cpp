/*
 * Connects the controls of "Boundly" to the save store, the rewarded advert and the change of
 * scene. MainScene and RestartScene differ only in the scene they name to CheckAds. LeaveGame does
 * not change the scene; it only closes the running game, so it has to come before either of them
 * for its count to be in their save.
 */
#include "minigames/ButtonManager.h"

#include "adverts/RewardedAds.h"
#include "engine/core/Scene.h"
#include "minigames/CircleController.h"
#include "minigames/MiniGameReturn.h"
#include "minigames/Player.h"
#include "state/Saturating.h"
#include "state/SaveData.h"

void ButtonManager::Reflect(FieldVisitor& v) {
  v("data", data);
  v("adsView", adsView);
  v("music", music);
  v("sound", sound);
}

void ButtonManager::Start() {
  data = scene()->FindObjectOfType<SaveData>();
  MiniGameReturn::ApplySoundSwitches(Required(data, "the save store").saveGames, music.get(),
                                     sound.get());
}

void ButtonManager::MainScene() {
  CheckAds("MainScene");
}

void ButtonManager::RestartScene() {
  CheckAds("Boundly");
}

void ButtonManager::Bonuse() {
  RewardedAds::ShowInScene(*scene());
}

void ButtonManager::LeaveGame() {
  CircleController* circle = scene()->FindObjectOfType<CircleController>();
  if (!circle || !circle->isCheck) return;
  // Cleared at once, so that a second call returns above and the game is counted once.
  circle->isCheck = false;
  if (Player* player = circle->player.get()) {
    player->StopAllCoroutines();  // a hit's result, due two seconds later, does not come
    player->isDead = true;
  }
  ElusiveDripTip& stats = Required(data, "the save store").saveGames.elusive;
  stats.amountGame = AddSaturated(stats.amountGame, 1);  // written by the return rule's save
}

void ButtonManager::CheckAds(const std::string& nameScene) {
  MiniGameReturn::CheckAds(*this, Required(data, "the save store"),
                           Required(adsView, "the advert view"), nameScene);
}
