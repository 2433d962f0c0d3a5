#pragma once
#include "engine/core/Component.h"

class AudioSource;
class GameObject;
class Player;

// The ring of "Boundly" that carries the token round: it turns a fixed angle every physics step,
// one way or the other, and keeps the game clock from the first tap until the result.
class CircleController : public ComponentOf<CircleController> {
 public:
  float speed = 2;       // degrees a physics step, not scaled by its length
  bool isClick = false;  // false: clockwise on screen
  Ref<Player> player;
  Ref<GameObject> tapPanel;
  Ref<GameObject> textPanel;
  Ref<AudioSource> clickGame;
  Ref<AudioSource> clickButton;
  Ref<AudioSource> backgroundMusic;
  float time = 0;  // seconds of play
  bool isCheck = false;

  void Reflect(FieldVisitor& v) override;
  void FixedUpdate() override;

  // The start control.
  void OnFirstClick();
  // The tap control of play: reverses the turn, also before the start and after the hit, when
  // it makes no sound.
  void ChangeSides();
};
