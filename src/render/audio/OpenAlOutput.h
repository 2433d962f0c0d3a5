#pragma once
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundBank.h"
#include "engine/platform/Log.h"

// When the bank's clips are made: all of them before the output is returned; on a thread of their
// own, taken in at the first Prepare() after they are done; or a few at a time, in each
// Prepare() (where there are no threads). A source that plays a clip not made yet waits for it.
enum class ClipMaking { kAtOnce, kOnThread, kInSteps };

// Sound through the default OpenAL device. A machine with no audio device gets an output that
// plays silently, after one log line, and makes no clips. Either way the output's clip registry
// holds every clip's length from the start, so a source's isPlaying() matches what is heard.
std::unique_ptr<AudioOutput> CreateOpenAlOutput(Log& log, const SoundBank& bank,
                                                ClipMaking making = ClipMaking::kAtOnce);
// The same over the named device (null: the default one).
std::unique_ptr<AudioOutput> CreateOpenAlOutput(Log& log, const SoundBank& bank,
                                                const char* deviceName,
                                                ClipMaking making = ClipMaking::kAtOnce);

struct OpenAlHandles;

// The engine's sources play on a small pool of OpenAL sources ("voices"): a source keeps its voice
// while it sounds; a voice that has fallen silent goes to the next source that needs one.
class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr std::size_t kMaxVoices = 32;

  OpenAlOutput(std::unique_ptr<OpenAlHandles> handles, Log& log, const SoundBank& bank,
               ClipMaking making = ClipMaking::kAtOnce);
  ~OpenAlOutput() override;

  void Prepare() override;
  bool clipsMade() const;

  void Play(AudioSourceId source, const AudioPlay& play) override;
  void Stop(AudioSourceId source) override;
  void Pause(AudioSourceId source) override;
  void Resume(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMasterVolume(float volume) override;

  // What OpenAL holds for a source, read back from it; none when the source has no voice.
  struct VoiceState {
    std::string clip;  // the bank's clip, aliases resolved
    bool playing = false;
    bool waiting = false;  // for its clip to be made
    bool looping = false;
    float gain = 0;
  };
  std::optional<VoiceState> VoiceOf(AudioSourceId source) const;
  std::size_t voiceCount() const { return voices_.size(); }
  float masterGain() const;

 private:
  struct Voice {
    unsigned source = 0;
    AudioSourceId owner = 0;
    std::string clip;  // the bank's clip
    bool looping = false;
    std::uint64_t started = 0;  // play order, to take the oldest voice when all are busy
    bool waiting = false;       // for its clip to be made, then it plays
    bool held = false;          // paused while waiting
  };
  struct Clip {
    std::string name;     // as the scenes name it
    std::string sound;    // the bank's clip it plays
    unsigned buffer = 0;  // 0 until made
  };
  using Pcm = std::vector<std::int16_t>;

  void MakeClip(std::size_t bankIndex, const Pcm& pcm);
  std::size_t NextClipToMake() const;  // of those left, one a voice waits for first
  const Clip* FindClip(std::string_view name) const;
  Voice* VoiceFor(AudioSourceId source);
  Voice* FreeVoice();
  bool Sounding(const Voice& voice) const;

  std::unique_ptr<OpenAlHandles> handles_;
  Log& log_;
  SoundBank bank_;
  std::vector<bool> left_;  // by the bank's clips: not made yet
  std::future<std::vector<Pcm>> madeOnThread_;
  std::vector<Clip> clips_;  // by the game's names, aliases included, sharing buffers
  std::vector<unsigned> buffers_;
  std::vector<Voice> voices_;
  std::vector<std::string> unknownClips_;  // logged once each
  std::uint64_t plays_ = 0;
};
