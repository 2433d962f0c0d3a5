#pragma once
#include "engine/core/Component.h"

// A particle effect's timing, for the renderer to come; nothing is drawn headless. It plays for
// duration seconds of scene time, or until stopped when it loops. With playOnAwake it plays each
// time it comes on (the scene's start, or its object's activation); switching it off stops it.
// Play() and Stop() act on the particle systems of the object's children too unless asked not
// to, so that one call plays an effect made of parts; Play() on a system that is playing leaves it
// playing from where it is, and does nothing on a disabled component or an inactive object.
class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  bool playOnAwake = true;
  float duration = 5;
  bool loop = true;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const;
  // Seconds into the current cycle, 0 when not playing.
  double time() const;
  // A burst of particles at once, playing or not (not on a disabled system or an inactive
  // object); the count is kept for tests.
  void Emit(int count);
  long long emittedCount() const { return emitted_; }

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaySelf();
  double now() const;

  bool playing_ = false;
  double startedAt_ = 0;
  long long emitted_ = 0;
};
