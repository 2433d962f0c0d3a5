#pragma once
#include "engine/core/Component.h"

class GameObject;

// Sends a pipe pair in from the right every two seconds, at a random height; each lives five
// seconds, so no more than three are about at once.
class PipeSpawner : public ComponentOf<PipeSpawner> {
 public:
  static constexpr double kSecondsBetweenPipes = 2;
  static constexpr double kPipeLifeSeconds = 5;
  static constexpr float kStartX = 4;
  static constexpr float kLowestY = -1;
  static constexpr float kHighestY = 3.7f;

  Ref<GameObject> pipes;  // the pipe pair template

  void Reflect(FieldVisitor& v) override { v("pipes", pipes); }

  // One more spawner; it runs until the scene is left.
  void StartSpawner();

 private:
  Routine Spawn();
};
