/*
 * Runs an endless coroutine that waits, copies the template at a random height and books the
 * copy's removal.
 */
#include "minigames/PipeSpawner.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

void PipeSpawner::StartSpawner() {
  StartCoroutine(Spawn());
}

Routine PipeSpawner::Spawn() {
  co_await WaitForSeconds{kSecondsBetweenPipes};
  for (;;) {
    const GameObject& pair = Required(pipes, "the pipe pair template");
    const float y = scene()->platform().random->Range(kLowestY, kHighestY);
    GameObject* copy = scene()->Instantiate(pair, {kStartX, y, 0}, QuaternionIdentity(), nullptr);
    // The copy made at second 2 goes at second 7, between those made at 6 and 8.
    scene()->Destroy(copy, kPipeLifeSeconds);
    co_await WaitForSeconds{kSecondsBetweenPipes};
  }
}
