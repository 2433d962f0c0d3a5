/*
 * Keeps a source's playing state by scene time and passes its requests on to the output, if there
 * is one. Play stamps the start and the clip's length, and isPlaying works out from them whether
 * the clip is still on, so nothing waits for word from the output. Update then clears the flag of
 * a clip that ran out and forwards volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

// Scene time is summed from frame lengths; a clip due to end this close to now has ended.
static constexpr double kTimeSlack = 1e-9;

static AudioSourceId NextSourceId() {
  static std::atomic<AudioSourceId> next{1};
  return next++;
}

AudioSource::AudioSource() : id_(NextSourceId()) {}

void AudioSource::Reflect(FieldVisitor& v) {
  v("clip", clip);
  v("playOnAwake", playOnAwake);
  v("loop", loop);
  v("volume", volume);
  v("mute", mute);
}

AudioOutput* AudioSource::output() const {
  Scene* s = scene();
  return s ? s->platform().audio : nullptr;
}

double AudioSource::now() const {
  Scene* s = scene();
  return s ? s->engine().time().time : 0.0;
}

void AudioSource::Play() {
  if (!scene() || !isActiveAndEnabled() || clip.empty()) return;
  AudioOutput* out = output();
  paused_ = false;
  playing_ = true;
  looping_ = loop;
  startedAt_ = now();
  length_ = out ? out->ClipLength(clip) : AudioClipRegistry::kDefaultLength;
  sentVolume_ = effectiveVolume();
  if (out) out->Play(id_, {clip, gameObject()->name, sentVolume_, loop});
}

void AudioSource::Stop() {
  if (!playing_) return;
  // Read before the flags are cleared, so that a clip that already ran out sends the output no
  // Stop.
  const bool wasSounding = paused_ || isPlaying();
  paused_ = false;
  playing_ = false;
  if (AudioOutput* out = output(); out && wasSounding) out->Stop(id_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = now();
  if (AudioOutput* out = output()) out->Pause(id_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  // Started at 2, paused at 5 and resumed at 9, the start moves to 6, so time() still gives 3.
  startedAt_ += now() - pausedAt_;  // the clip's own time stood still
  if (AudioOutput* out = output()) out->Resume(id_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_) return false;
  return looping_ || now() - startedAt_ < length_ - kTimeSlack;
}

double AudioSource::time() const {
  if (!isPlaying()) return 0;
  const double t = now() - startedAt_;
  // A looping 2 s clip gives 1 after 5 s; a zero length would make fmod return NaN.
  return looping_ && length_ > 0 ? std::fmod(t, length_) : t;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!playing_ || paused_) return;
  if (!isPlaying()) {
    playing_ = false;  // the clip ran out; the output let it go by itself
    return;
  }
  if (effectiveVolume() != sentVolume_) {
    sentVolume_ = effectiveVolume();
    if (AudioOutput* out = output()) out->SetVolume(id_, sentVolume_);
  }
}

void AudioSource::OnDisable() {
  Stop();
}

// Does nothing after OnDisable, since playing_ is already false.
void AudioSource::OnDestroy() {
  Stop();
}
