/*
 * Plays the engine's sounds through OpenAL: the factory opens a device and context, or falls back
 * to a silent output, and the output spreads its sources over a limited set of voices. A clip's
 * samples go from the bank through MakeClip into an OpenAL buffer that its aliases share. Play may
 * come earlier than that: the voice is then marked waiting, and MakeClip starts it once the buffer
 * exists. Unless clips are made at once, Prepare must be called until clipsMade() is true. The al
 * calls act on the current context, so it has to stay current while the output lives.
 */
#include "render/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <tuple>

#include "engine/audio/RecordingAudioOutput.h"

// Owns the device and context, either of which may be null after a failed opening. The context
// goes before its device and is first made not current, as OpenAL requires. OpenAlOutput declares
// its handles first, so they are destroyed last, after its sources and buffers.
struct OpenAlHandles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ~OpenAlHandles() {
    if (context) {
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

static void RegisterLengths(AudioClipRegistry& registry, const SoundBank& bank) {
  for (const SoundBank::Clip& clip : bank.clips) registry.Set(std::string(clip.name), clip.seconds);
  for (const SoundBank::Alias& alias : bank.aliases) {
    for (const SoundBank::Clip& clip : bank.clips) {
      if (clip.name == alias.clip) registry.Set(std::string(alias.name), clip.seconds);
    }
  }
}

// The samples of the bank's clip at index (none where the bank makes no samples).
static std::vector<std::int16_t> SamplesOf(const SoundBank& bank, std::size_t index) {
  return bank.samples ? bank.samples(bank.clips[index].name) : std::vector<std::int16_t>();
}

std::unique_ptr<AudioOutput> CreateOpenAlOutput(Log& log, const SoundBank& bank,
                                                ClipMaking making) {
  return CreateOpenAlOutput(log, bank, nullptr, making);
}

std::unique_ptr<AudioOutput> CreateOpenAlOutput(Log& log, const SoundBank& bank,
                                                const char* deviceName, ClipMaking making) {
  auto handles = std::make_unique<OpenAlHandles>();
  handles->device = alcOpenDevice(deviceName);
  if (handles->device) handles->context = alcCreateContext(handles->device, nullptr);
  // A device without a usable context ends here too; returning destroys the handles, which closes
  // whatever was opened.
  if (!handles->context || !alcMakeContextCurrent(handles->context)) {
    log.Warning("audio: no sound device could be opened; the game plays silently");
    auto silent = std::make_unique<SilentAudioOutput>();
    RegisterLengths(silent->clips, bank);
    return silent;
  }
  return std::make_unique<OpenAlOutput>(std::move(handles), log, bank, making);
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<OpenAlHandles> handles, Log& log, const SoundBank& bank,
                           ClipMaking making)
    : handles_(std::move(handles)), log_(log), bank_(bank), left_(bank.clips.size(), true) {
  RegisterLengths(clips, bank);
  // FreeVoice never grows the pool past kMaxVoices, so the vector does not reallocate and pointers
  // to voices stay valid.
  voices_.reserve(kMaxVoices);
  for (const SoundBank::Clip& clip : bank.clips) {
    clips_.push_back({std::string(clip.name), std::string(clip.name), 0});
  }
  // Aliases come after all clips so that FindClip can resolve them; one that names nothing known
  // is dropped. The new entry copies the target's sound before push_back can move the vector that
  // target points into.
  for (const SoundBank::Alias& alias : bank.aliases) {
    if (const Clip* target = FindClip(alias.clip)) {
      clips_.push_back({std::string(alias.name), target->sound, 0});
    }
  }
  // Only now that clips_ is filled: MakeClip writes each buffer into the entries it finds there.
  switch (making) {
    case ClipMaking::kAtOnce:
      for (std::size_t i = 0; i < bank.clips.size(); ++i) {
        MakeClip(i, SamplesOf(bank, i));
      }
      break;
    case ClipMaking::kOnThread:
      // The bank's samples are made from its own tables alone, so any thread may make them.
      madeOnThread_ = std::async(std::launch::async, [bank] {
        std::vector<Pcm> made;
        // Kept in the bank's order, since Prepare uses the position as the clip's index.
        for (std::size_t i = 0; i < bank.clips.size(); ++i) made.push_back(SamplesOf(bank, i));
        return made;
      });
      break;
    case ClipMaking::kInSteps:
      break;
  }
}

bool OpenAlOutput::clipsMade() const {
  return std::find(left_.begin(), left_.end(), true) == left_.end();
}

std::size_t OpenAlOutput::NextClipToMake() const {
  for (const Voice& v : voices_) {
    if (!v.waiting) continue;
    // The first waiting voice in pool order wins, not the one that has waited longest.
    for (std::size_t i = 0; i < left_.size(); ++i) {
      if (left_[i] && bank_.clips[i].name == v.clip) return i;
    }
  }
  // With nothing left this is left_.size(), no valid index, so callers check clipsMade() first.
  return static_cast<std::size_t>(std::find(left_.begin(), left_.end(), true) - left_.begin());
}

void OpenAlOutput::Prepare() {
  if (madeOnThread_.valid()) {
    // A wait of zero only polls, so the frame is never held up by the thread.
    if (madeOnThread_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() leaves the future invalid, so later calls pass this branch and find no clip left to
    // make.
    const std::vector<Pcm> made = madeOnThread_.get();
    for (std::size_t i = 0; i < made.size(); ++i) MakeClip(i, made[i]);
    return;
  }
  // A few milliseconds a frame: a clip takes about one, a music loop several.
  constexpr auto kBudget = std::chrono::milliseconds(4);
  const auto start = std::chrono::steady_clock::now();
  // The time is checked before each clip, so the last one may overrun: with clips of 3 ms, a
  // second starts at 3 ms and the call ends at about 6 ms.
  while (!clipsMade() && std::chrono::steady_clock::now() - start < kBudget) {
    const std::size_t i = NextClipToMake();
    MakeClip(i, SamplesOf(bank_, i));
  }
}

OpenAlOutput::~OpenAlOutput() {
  // Sources go first and let go of their buffers, because OpenAL refuses to delete a buffer still
  // attached to a source.
  for (const Voice& v : voices_) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  if (!buffers_.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void OpenAlOutput::MakeClip(std::size_t bankIndex, const Pcm& pcm) {
  if (!left_[bankIndex]) return;
  // Cleared before loading, so a clip that fails is not tried again and clipsMade() can still
  // become true.
  left_[bankIndex] = false;
  const std::string name(bank_.clips[bankIndex].name);
  // Clears any earlier error, so that the check below speaks only of this buffer.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(pcm[0])), bank_.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    log_.Warning("audio: the clip \"" + name + "\" could not be loaded");
    if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    // As a clip it never had: its names are unknown, and what waited for it stays silent.
    std::erase_if(clips_, [&](const Clip& c) { return c.sound == name; });
    for (Voice& v : voices_) {
      if (v.waiting && v.clip == name) v.waiting = false;
    }
    return;
  }
  buffers_.push_back(buffer);
  for (Clip& c : clips_) {
    if (c.sound == name) c.buffer = buffer;
  }
  for (Voice& v : voices_) {
    if (!v.waiting || v.clip != name) continue;
    v.waiting = false;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    // A voice paused while waiting gets its buffer but stays quiet until Resume starts it.
    if (!v.held) alSourcePlay(v.source);
  }
}

const OpenAlOutput::Clip* OpenAlOutput::FindClip(std::string_view name) const {
  for (const Clip& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool OpenAlOutput::Sounding(const Voice& voice) const {
  // A waiting voice has nothing playing in OpenAL yet, but counts as busy so that FreeVoice does
  // not hand it out as idle.
  if (voice.waiting) return true;
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// A voice keeps its owner after falling silent, so a source gets the same voice back unless
// another has taken it.
OpenAlOutput::Voice* OpenAlOutput::VoiceFor(AudioSourceId source) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [source](const Voice& v) { return v.owner == source; });
  return it != voices_.end() ? &*it : nullptr;
}

// Tries an idle voice, then a new one, then takes a busy one. If OpenAL runs out of sources before
// kMaxVoices, the pool simply stays smaller.
OpenAlOutput::Voice* OpenAlOutput::FreeVoice() {
  for (Voice& v : voices_) {
    if (!Sounding(v)) return &v;
  }
  if (voices_.size() < kMaxVoices) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) {
      Voice& voice = voices_.emplace_back();
      voice.source = source;
      return &voice;
    }
  }
  if (voices_.empty()) return nullptr;
  // Every voice is busy: cut the oldest one-shot, sparing the loops while one can go.
  return &*std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
    // False sorts before true, so one-shots come first, then the lowest play number: among a loop
    // started 1st and one-shots started 3rd and 5th, the 3rd is cut. If all loop, the oldest loop
    // goes.
    return std::tie(a.looping, a.started) < std::tie(b.looping, b.started);
  });
}

void OpenAlOutput::Play(AudioSourceId source, const AudioPlay& play) {
  Voice* voice = VoiceFor(source);
  const Clip* clip = FindClip(play.clip);
  if (!clip) {
    // Play replaces what the source played, also with nothing.
    if (voice) alSourceStop(voice->source);
    // Remembered by name, so a clip asked for repeatedly is logged once.
    if (std::find(unknownClips_.begin(), unknownClips_.end(), play.clip) == unknownClips_.end()) {
      unknownClips_.push_back(play.clip);
      log_.Warning("audio: no sound for the clip \"" + play.clip + "\" of " + play.source);
    }
    return;
  }
  if (!voice) voice = FreeVoice();
  // Null only if OpenAL could not make even one source; the play is then dropped.
  if (!voice) return;
  voice->owner = source;
  // The bank's name, not the alias, because MakeClip matches waiting voices by it.
  voice->clip = clip->sound;
  voice->looping = play.loop;
  voice->started = ++plays_;
  voice->waiting = clip->buffer == 0;
  voice->held = false;
  // OpenAL rejects a new buffer on a playing or paused source, so the stop must precede it. Buffer
  // 0, for a clip not made yet, detaches the old one.
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(clip->buffer));
  alSourcei(voice->source, AL_LOOPING, play.loop ? AL_TRUE : AL_FALSE);
  alSourcef(voice->source, AL_GAIN, std::clamp(play.volume, 0.0f, 1.0f));
  if (!voice->waiting) alSourcePlay(voice->source);
}

void OpenAlOutput::Stop(AudioSourceId source) {
  if (Voice* voice = VoiceFor(source)) {
    // Otherwise MakeClip would start the sound after it was stopped.
    voice->waiting = false;
    alSourceStop(voice->source);
  }
}

void OpenAlOutput::Pause(AudioSourceId source) {
  if (Voice* voice = VoiceFor(source)) {
    // Pausing does nothing to an OpenAL source that has not started, so a waiting voice records
    // the pause here for MakeClip to honour.
    voice->held = voice->waiting;
    alSourcePause(voice->source);
  }
}

void OpenAlOutput::Resume(AudioSourceId source) {
  if (Voice* voice = VoiceFor(source)) {
    voice->held = false;
    // For a waiting voice, clearing held is enough: MakeClip starts it.
    if (!voice->waiting) alSourcePlay(voice->source);  // a paused source goes on
  }
}

void OpenAlOutput::SetVolume(AudioSourceId source, float volume) {
  if (Voice* voice = VoiceFor(source))
    alSourcef(voice->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlOutput::SetMasterVolume(float volume) {
  // The listener's gain multiplies that of each source: 0.5 here and 0.8 on a source give 0.4.
  alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

float OpenAlOutput::masterGain() const {
  ALfloat gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  return gain;
}

std::optional<OpenAlOutput::VoiceState> OpenAlOutput::VoiceOf(AudioSourceId source) const {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [source](const Voice& v) { return v.owner == source; });
  if (it == voices_.end()) return std::nullopt;
  VoiceState state;
  state.clip = it->clip;
  state.waiting = it->waiting;
  // Sounding() is also true for waiting voices, hence the extra test; a paused voice still reports
  // playing.
  state.playing = !it->waiting && Sounding(*it);
  ALint looping = AL_FALSE;
  alGetSourcei(it->source, AL_LOOPING, &looping);
  state.looping = looping == AL_TRUE;
  alGetSourcef(it->source, AL_GAIN, &state.gain);
  return state;
}
