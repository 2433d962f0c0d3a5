/*
 * Runs obstacle chains: a Spawn routine waits, places one obstacle and starts its successor.
 * Spawner and Reapit differ only in their first wait.
 */
#include "minigames/SpawnEnemy.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

void SpawnEnemy::Reflect(FieldVisitor& v) {
  v("enemys", enemys);
  v("parent", parent);
}

void SpawnEnemy::Spawner() {
  StartCoroutine(Spawn(kSecondsBeforeFirst));
}

void SpawnEnemy::Reapit() {
  StartCoroutine(Spawn(kSecondsBetweenObstacles));
}

Routine SpawnEnemy::Spawn(double wait) {
  co_await WaitForSeconds{wait};
  Random& random = *scene()->platform().random;
  if (enemys.empty()) ThrowMissing("an obstacle template", false);
  // The upper bound must be exclusive: with three templates, 3 would index past the end.
  const int pick = random.Range(0, static_cast<int>(enemys.size()));
  const GameObject& original =
      Required(enemys[static_cast<std::size_t>(pick)], "an obstacle template");
  GameObject& container = Required(parent, "the obstacles' container");
  GameObject* copy = scene()->Instantiate(original, {0, 0, 0}, QuaternionIdentity(), &container);
  copy->transform().SetLocalScale({kScale, kScale, kScale});
  copy->transform().SetLocalPosition({kStartX, random.Range(kLowestY, kHighestY), 0});
  // Started last, so an empty template list, which raises an error above, also ends the chain.
  StartCoroutine(Spawn(kSecondsBetweenObstacles));
}
