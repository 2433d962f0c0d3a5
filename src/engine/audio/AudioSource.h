#pragma once
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

// Plays one clip, by name, through Platform::audio (silently when there is none: the state is
// kept all the same). Play() does nothing while the component is disabled or its object inactive;
// a source that is switched off stops. With playOnAwake the source plays each time it comes on
// (the scene's start, or its object's activation).
//
// A clip that does not loop stops playing after its length of scene time: the length comes from
// the output (AudioOutput::ClipLength, backed by its AudioClipRegistry; 1 s for an unknown clip or
// when there is no output). The fields are plain data; a change of volume or mute reaches the
// output at the source's next Update; a change of loop at the next Play().
class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource();

  std::string clip;
  bool playOnAwake = true;
  bool loop = false;
  float volume = 1;
  bool mute = false;

  // From the start of the clip, also when it was already playing.
  void Play();
  void Stop();
  // Holds a playing clip where it is (a pause menu) and lets it go on from there; a paused source
  // is not playing. Play and Stop end the pause.
  void Pause();
  void UnPause();
  bool isPaused() const { return paused_; }
  bool isPlaying() const;
  // Seconds since the clip started (within the current turn when it loops), 0 when not playing.
  double time() const;
  AudioSourceId id() const { return id_; }

  void Reflect(FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioOutput* output() const;
  double now() const;
  float effectiveVolume() const { return mute ? 0.0f : volume; }

  AudioSourceId id_;
  bool playing_ = false;
  bool looping_ = false;  // loop as it was at Play(), as the output was told
  bool paused_ = false;
  double pausedAt_ = 0;
  double startedAt_ = 0;
  double length_ = 0;
  float sentVolume_ = 1;
};
