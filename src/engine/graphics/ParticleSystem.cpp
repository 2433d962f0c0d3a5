/*
 * Nothing is advanced per frame: playing is a flag and a start time, and isPlaying and time derive
 * the rest from the scene clock when asked.
 */
#include "engine/graphics/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

static constexpr double kTimeSlack = 1e-9;

void ParticleSystem::Reflect(FieldVisitor& v) {
  v("playOnAwake", playOnAwake);
  v("duration", duration);
  v("loop", loop);
}

double ParticleSystem::now() const {
  Scene* s = scene();
  return s ? s->engine().time().time : 0.0;
}

void ParticleSystem::PlaySelf() {
  // Asks isPlaying rather than playing_, which stays set after a one-shot effect runs out and
  // would block a replay.
  if (!scene() || !isActiveAndEnabled() || isPlaying()) return;
  playing_ = true;
  startedAt_ = now();
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    playing_ = false;
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    p->playing_ = false;
  }
}

bool ParticleSystem::isPlaying() const {
  if (!playing_) return false;
  // The slack absorbs rounding in summed frame times: with duration 5, an elapsed 4.9999999995
  // already counts as finished.
  return loop || now() - startedAt_ < duration - kTimeSlack;
}

double ParticleSystem::time() const {
  if (!isPlaying()) return 0;
  const double t = now() - startedAt_;
  // Looping with duration 5, 12 seconds in gives 2; a zero duration skips fmod, which would return
  // NaN.
  return loop && duration > 0 ? std::fmod(t, static_cast<double>(duration)) : t;
}

void ParticleSystem::Emit(int count) {
  if (count > 0 && scene() && isActiveAndEnabled()) emitted_ += count;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
}
