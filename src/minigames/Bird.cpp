/*
 * Plays one flight of the flyer, from the start control to the result panel. Update does nothing
 * until OnStartGame sets isStartGame and lets the body fall; from then on it tilts the flyer and
 * turns presses into flaps. The physics callbacks do the rest: a gap adds to the score, an
 * obstacle leads to EndGame. EndGame fills in the result, updates the save record and has
 * ManagerSkyflit pay and save, and then the flyer is destroyed, so a new flight needs the scene
 * loaded again.
 */
#include "minigames/Bird.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/MiniGameReturn.h"
#include "minigames/PipeSpawner.h"
#include "state/Saturating.h"
#include "state/SaveData.h"

void Bird::Reflect(FieldVisitor& v) {
  v("force", force);
  v("physic", physic);
  v("score", score);
  v("scoreText", scoreText);
  v("lastScore", lastScore);
  v("wonPanel", wonPanel);
  v("tapToStart", tapToStart);
  v("topPanel", topPanel);
  v("music", music);
  v("sound", sound);
  v("clickButton", clickButton);
  v("soundWin", soundWin);
  v("audioClick", audioClick);
  v("data", data);
  v("buttonBonus", buttonBonus);
  v("isStartGame", isStartGame);
  v("realScore", realScore);
}

void Bird::Start() {
  // Found first, because the sound switches below are read from its record.
  data = scene()->FindObjectOfType<SaveData>();
  MiniGameReturn::ApplySoundSwitches(Required(data, "the save store").saveGames, music.get(),
                                     sound.get());
  physic = gameObject()->GetComponent<Rigidbody2D>();
}

void Bird::OnStartGame() {
  Rigidbody2D& body = Required(physic, "the flyer's body");
  PipeSpawner& spawner = Required(scene()->FindObjectOfType<PipeSpawner>(), "the pipe spawner");
  isStartGame = true;
  body.bodyType = RigidbodyType2D::Dynamic;
  spawner.StartSpawner();
  if (GameObject* holder = music.get()) {
    if (auto* track = holder->GetComponent<AudioSource>()) track->Play();
  }
  if (clickButton) clickButton->Play();
  if (tapToStart) tapToStart->SetActive(false);
  if (topPanel) topPanel->SetActive(true);
}

void Bird::Update() {
  // Frozen time (the pause panel) holds the tilt too, which counts frames, not seconds.
  if (!isStartGame || scene()->engine().time().timeScale == 0) return;
  // The turn adds up from frame to frame until a flap sets the flyer level again: 60 frames
  // without a tap tilt it by 30 degrees.
  transform().Rotate({0, 0, kTiltPerFrame});
  if (!scene()->engine().input().pointerDown()) return;
  // A press on a button (the pause control) is the button's, not a flap.
  if (const UiPointer* ui = scene()->FindSystem<UiPointer>(); ui && ui->pressedSelectable()) return;
  Rigidbody2D& body = Required(physic, "the flyer's body");
  transform().SetLocalRotation(QuaternionIdentity());
  // The velocity is replaced, not added to. With a force of 5, a flyer falling at 8 rises at 5
  // just as one at rest does, and quick taps do not build up speed.
  body.velocity = {0, force};
  if (audioClick) audioClick->Play();
}

void Bird::OnTriggerEnter2D(Collider2D* other) {
  GameObject* gap = other ? other->gameObject() : nullptr;
  if (!gap || !gap->CompareTag("Score")) return;
  // score is the money earned and realScore the number of gaps, so three gaps give 30 and 3.
  score += kMoneyPerGap;
  ++realScore;
  if (scoreText) scoreText->text = std::to_string(score);
  if (Required(data, "the save store").saveGames.vibration) {
    if (Vibration* vibration = scene()->platform().vibration) vibration->Vibrate();
  }
  // A gap counts once, however long the flyer stays in it.
  scene()->Destroy(gap);
}

void Bird::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag("Enemy")) EndGame();
}

void Bird::EndGame() {
  SaveData& store = Required(data, "the save store");
  ManagerSkyflit& manager =
      Required(scene()->FindObjectOfType<ManagerSkyflit>(), "the scene's ManagerSkyflit");
  if (lastScore) lastScore->text = "+" + std::to_string(score);
  if (wonPanel) wonPanel->SetActive(true);
  if (buttonBonus) buttonBonus->SetActive(score > 0);
  if (soundWin) soundWin->Play();
  // The figures go into the record before SaveMoney is called, whose save writes them along with
  // the money. amountPipe is a best result, the other two are running totals: with a best of 12, a
  // flight of 9 gaps leaves it at 12, adds 90 to amountCoin and 1 to amountGame.
  FlyLiquid& stats = store.saveGames.flyLiquid;
  if (stats.amountPipe < realScore) stats.amountPipe = realScore;
  stats.amountCoin = AddSaturated(stats.amountCoin, score);
  stats.amountGame = AddSaturated(stats.amountGame, 1);
  manager.SaveMoney(score);
  if (scoreText) scoreText->gameObject()->SetActive(false);
  if (topPanel) topPanel->SetActive(false);
  // Nothing more reaches a flyer that is going: a second obstacle in the same step counts for
  // nothing.
  scene()->Destroy(gameObject());
}
