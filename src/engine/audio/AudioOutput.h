#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Identifies one AudioSource to the output for as long as the source lives.
using AudioSourceId = std::uint64_t;

// The lengths of the clips the game knows, in seconds. A source stops "playing" after its clip's
// length of scene time, so headless runs can ask whether a sound is still on.
class AudioClipRegistry {
 public:
  static constexpr double kDefaultLength = 1.0;  // of a clip nobody told us about

  void Set(std::string clip, double seconds) { lengths_[std::move(clip)] = seconds; }
  bool Knows(std::string_view clip) const { return lengths_.find(clip) != lengths_.end(); }
  double LengthOf(std::string_view clip) const {
    auto it = lengths_.find(clip);
    return it != lengths_.end() ? it->second : kDefaultLength;
  }

 private:
  std::map<std::string, double, std::less<>> lengths_;
};

// What a source asks to hear.
struct AudioPlay {
  std::string clip;    // the clip's name
  std::string source;  // the name of the source's object
  float volume = 1;    // 0 when the source is muted
  bool loop = false;
};

// Where sounds go: the desktop mixer, or a headless stand-in. Platform::audio points to one; with
// none, sources keep their state and nothing is heard.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip from its beginning for the source. A source plays one clip at a time: this
  // replaces whatever it played.
  virtual void Play(AudioSourceId source, const AudioPlay& play) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  // Holds the source where it is, and lets it go on from there. An output that cannot does
  // nothing: the sound plays on.
  virtual void Pause(AudioSourceId) {}
  virtual void Resume(AudioSourceId) {}
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  // Over every source (the game's sound setting).
  virtual void SetMasterVolume(float volume) = 0;

  // Work the output put off so as not to hold up the start (making its clips), done a step at a
  // time between frames; a source's clip length never waits for it.
  virtual void Prepare() {}

  // Seconds; an output that decodes its clips may know better than the registry.
  virtual double ClipLength(std::string_view clip) const { return clips.LengthOf(clip); }

  AudioClipRegistry clips;
};
