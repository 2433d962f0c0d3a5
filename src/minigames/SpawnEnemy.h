#pragma once
#include <vector>

#include "engine/core/Component.h"

class GameObject;

// Sends an obstacle in from just past the right edge, the first a moment after the start and
// then every two seconds, a random one of enemys at a random height, into parent's space. Each
// wait starts the next, so the chain runs until the scene is left, after the hit too.
class SpawnEnemy : public ComponentOf<SpawnEnemy> {
 public:
  static constexpr double kSecondsBetweenObstacles = 2;
  // The first is on screen within a second of the start, not after an empty screen.
  static constexpr double kSecondsBeforeFirst = 0.5;
  static constexpr float kStartX = 640;  // in parent's space: just past the right edge, 540
  static constexpr float kLowestY = -320;
  static constexpr float kHighestY = 329;
  static constexpr float kScale = 3;

  std::vector<Ref<GameObject>> enemys;  // templates
  Ref<GameObject> parent;

  void Reflect(FieldVisitor& v) override;

  // Each starts one more chain, apart from those running.
  void Spawner();
  void Reapit();

 private:
  Routine Spawn(double wait);
};
