#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class AudioSource;
class GameObject;
class Rigidbody2D;
class SaveData;
class Text;

// The flyer of "Skyflit": waits in place until the start control, then falls, and each tap
// throws it up at force (a press on a button is the button's). A gap's "Score" trigger pays 10;
// the first "Enemy" it strikes ends the game, pays the money through the scene's ManagerSkyflit
// and removes the flyer.
class Bird : public ComponentOf<Bird> {
 public:
  static constexpr std::int32_t kMoneyPerGap = 10;
  // Per frame, not scaled by its length: the nose drops while no tap lifts it.
  static constexpr float kTiltPerFrame = -0.5f;

  float force = 5;
  Ref<Rigidbody2D> physic;  // taken from this object at start
  std::int32_t score = 0;
  Ref<Text> scoreText;
  Ref<Text> lastScore;
  Ref<GameObject> wonPanel;
  Ref<GameObject> tapToStart;
  Ref<GameObject> topPanel;
  Ref<GameObject> music;
  Ref<GameObject> sound;
  Ref<AudioSource> clickButton;
  Ref<AudioSource> soundWin;
  Ref<AudioSource> audioClick;
  Ref<SaveData> data;
  Ref<GameObject> buttonBonus;  // the result's; a game that earned nothing offers no bonus
  bool isStartGame = false;
  std::int32_t realScore = 0;

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  // The start control: gravity and collisions act from now on and the pipes begin.
  void OnStartGame();

 private:
  void EndGame();
};
