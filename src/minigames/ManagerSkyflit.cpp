/*
 * Keeps the money side of "Skyflit" and leads out of its scene. When a flight ends, Bird calls
 * SaveMoney, which pays and saves; a flight given up goes through LeaveGame instead, which counts
 * it without pay or a save of its own.
 */
#include "minigames/ManagerSkyflit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "minigames/Bird.h"
#include "minigames/MiniGameReturn.h"
#include "state/Saturating.h"
#include "state/SaveData.h"

void ManagerSkyflit::Reflect(FieldVisitor& v) {
  v("money", money);
  v("data", data);
  v("adsView", adsView);
}

void ManagerSkyflit::Start() {
  data = scene()->FindObjectOfType<SaveData>();
}

void ManagerSkyflit::SaveMoney(std::int32_t count) {
  SaveData& store = Required(scene()->FindObjectOfType<SaveData>(), "the save store");
  money = count;
  store.saveGames.money = AddSaturated(store.saveGames.money, count);
  // Saves for a count of 0 too, because this also writes the flight's figures that Bird has just
  // put in the record.
  store.Save();
}

void ManagerSkyflit::MainScene() {
  CheckAds("MainScene");
}

void ManagerSkyflit::RestartScene() {
  CheckAds("Skyflit");
}

void ManagerSkyflit::LeaveGame() {
  Bird* bird = scene()->FindObjectOfType<Bird>();
  // With no flyer left the flight has ended and been counted, and one still waiting for the start
  // control has no game to count.
  if (!bird || !bird->isStartGame) return;
  FlyLiquid& stats = Required(data, "the save store").saveGames.flyLiquid;
  stats.amountGame = AddSaturated(stats.amountGame, 1);  // written by the return rule's save
  // The flyer goes as at the end of a flight: nothing can end it a second time.
  scene()->Destroy(bird->gameObject());
}

void ManagerSkyflit::CheckAds(const std::string& nameScene) {
  MiniGameReturn::CheckAds(*this, Required(data, "the save store"),
                           Required(adsView, "the advert view"), nameScene);
}
