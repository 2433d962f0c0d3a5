/*
 * Turns the ring and counts play time in physics steps. The token's isDead flag decides whether
 * the ring moves, while isCheck alone decides whether the clock runs; OnFirstClick releases both
 * and then starts the obstacles.
 */
#include "minigames/CircleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "minigames/Player.h"
#include "minigames/SpawnEnemy.h"

void CircleController::Reflect(FieldVisitor& v) {
  v("speed", speed);
  v("isClick", isClick);
  v("player", player);
  v("tapPanel", tapPanel);
  v("textPanel", textPanel);
  v("clickGame", clickGame);
  v("clickButton", clickButton);
  v("backgroundMusic", backgroundMusic);
  v("time", time);
  v("isCheck", isCheck);
}

void CircleController::FixedUpdate() {
  // Counted before the isDead test, so the clock does not stop with the ring; it runs until
  // isCheck is cleared.
  if (isCheck) time += scene()->engine().time().fixedDeltaTime;
  if (Required(player, "the token").isDead) return;
  // With speed 2, fifty steps turn the ring by 100 degrees.
  transform().Rotate({0, 0, isClick ? speed : -speed});
}

void CircleController::OnFirstClick() {
  Player& token = Required(scene()->FindObjectOfType<Player>(), "the token");
  SpawnEnemy& spawner = Required(scene()->FindObjectOfType<SpawnEnemy>(), "the obstacle spawner");
  if (tapPanel) tapPanel->SetActive(false);
  if (textPanel) textPanel->SetActive(true);
  isCheck = true;
  if (clickButton) clickButton->Play();
  if (backgroundMusic) backgroundMusic->Play();
  // Cleared before the spawner starts, so the ring is free to turn by the time obstacles are asked
  // for.
  token.isDead = false;
  spawner.Spawner();
}

void CircleController::ChangeSides() {
  isClick = !isClick;
  if (!Required(player, "the token").isDead && clickGame) clickGame->Play();
}
