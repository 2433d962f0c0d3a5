/*
 * Turns trigger contacts into pickups or the end of the game. While isDead is false a pickup
 * raises score and realScore together; a hit starts the Dead routine, which shows the death at
 * once, waits, then opens the result and books the game in the save record. The game's totals stay
 * in this component during the wait and reach the record only after it.
 */
#include "minigames/Player.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Text.h"
#include "minigames/CircleController.h"
#include "minigames/PickupPulse.h"
#include "state/Saturating.h"
#include "state/SaveData.h"

void Player::Reflect(FieldVisitor& v) {
  v("isDead", isDead);
  v("score", score);
  v("scoreText", scoreText);
  v("scoreTextName", scoreTextName);
  v("particals", particals);
  v("winPanel", winPanel);
  v("winPanelScore", winPanelScore);
  v("data", data);
  v("buttonBonus", buttonBonus);
  v("loseGame", loseGame);
  v("hitPlatform", hitPlatform);
  v("getCoin", getCoin);
  v("realScore", realScore);
}

void Player::OnTriggerEnter2D(Collider2D* other) {
  // Without the isDead test a second enemy contact would start another Dead routine and book the
  // game twice.
  if (isDead || !other) return;
  GameObject& touched = *other->gameObject();
  if (touched.CompareTag("Enemy")) {
    if (hitPlatform) hitPlatform->Play();
    OnDead();
  } else if (touched.CompareTag("Score")) {
    if (getCoin) getCoin->Play();
    if (auto* pulse = gameObject()->GetComponent<PickupPulse>()) pulse->Play();
    scene()->Destroy(&touched);
    // Three pickups make score 30 and realScore 3: the running text shows 3, the result panel
    // "+30".
    score = AddSaturated(score, kMoneyPerPickup);
    realScore = AddSaturated(realScore, 1);
    if (scoreText) scoreText->text = std::to_string(realScore);
  }
}

void Player::OnDead() {
  StartCoroutine(Dead());
}

Routine Player::Dead() {
  SaveData& store = Required(data, "the save store");
  if (store.saveGames.vibration) {
    if (Vibration* vibration = scene()->platform().vibration) vibration->Vibrate();
  }
  isDead = true;
  if (particals) particals->SetActive(true);
  if (auto* look = gameObject()->GetComponent<SpriteRenderer>()) look->color = {0, 0, 0, 0};
  if (Transform* glow = transform().Find("Glow")) glow->gameObject()->SetActive(false);
  // A plain collider from now on: what it touches after the hit is no trigger contact.
  if (auto* body = gameObject()->GetComponent<CircleCollider2D>()) body->isTrigger = false;
  // Contacts are ignored by now, so both totals read below are those at the hit.
  co_await WaitForSeconds{kSecondsBeforeResult};

  CircleController& circle =
      Required(scene()->FindObjectOfType<CircleController>(), "the ring's CircleController");
  if (winPanel) winPanel->SetActive(true);
  if (buttonBonus) buttonBonus->SetActive(score > 0);
  if (loseGame) loseGame->Play();
  if (winPanelScore) winPanelScore->text = "+" + std::to_string(score);
  if (scoreText) scoreText->gameObject()->SetActive(false);
  if (scoreTextName) scoreTextName->gameObject()->SetActive(false);
  circle.isCheck = false;
  ElusiveDripTip& stats = store.saveGames.elusive;
  // Pickups and time are records, raised only when beaten, while coins and games add up: after a
  // best of 12, a game of 9 pickups leaves 12 but adds 90 coins.
  if (stats.amountScore < realScore) stats.amountScore = realScore;
  store.saveGames.money = AddSaturated(store.saveGames.money, score);
  stats.amountCoin = AddSaturated(stats.amountCoin, score);
  stats.amountGame = AddSaturated(stats.amountGame, 1);
  if (stats.amountTime < circle.time) stats.amountTime = circle.time;
  // Comes after the last change, so one save carries the money and the statistics together.
  store.Save();
}
