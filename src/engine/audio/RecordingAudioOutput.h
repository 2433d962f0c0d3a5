#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

// Headless: records requests, for tests and the script driver. Nothing is heard. A run of hours
// plays without end, so only the latest plays, stops and sources are kept (kKept to twice that,
// enough for any test);
// the count of plays of each clip covers the whole run.
class RecordingAudioOutput final : public AudioOutput {
 public:
  static constexpr std::size_t kKept = 1024;

  struct Played {
    std::string clip;
    std::string source;  // the source's object's name
    float volume = 1;
    bool loop = false;
    AudioSourceId id = 0;
  };

  void Play(AudioSourceId source, const AudioPlay& play) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }

  // The latest plays (at least kKept of them), in order.
  const std::vector<Played>& plays() const { return plays_; }
  // The plays since the previous call (of those kept).
  std::vector<Played> TakeNew();
  // Every play of the clip since the start or the last Clear.
  int PlayCount(std::string_view clip) const;
  // The object names of the latest sources stopped (at least kKept), in order.
  const std::vector<std::string>& stops() const { return stops_; }
  // The volume last asked for the source (its play's, or a later SetVolume), or -1 if none (or
  // the source is older than the kKept latest).
  float VolumeOf(AudioSourceId source) const;
  float masterVolume() const { return masterVolume_; }
  void Clear();

 private:
  struct SourceState {
    std::string name;  // of its latest play
    float volume = -1;
  };
  SourceState& StateOf(AudioSourceId source);

  std::vector<Played> plays_;
  std::size_t untaken_ = 0;  // plays at the end of plays_ not yet taken
  std::vector<std::string> stops_;
  std::map<AudioSourceId, SourceState> sources_;
  std::map<std::string, int, std::less<>> playCounts_;
  float masterVolume_ = 1;
};

// Accepts everything and does nothing.
class SilentAudioOutput final : public AudioOutput {
 public:
  void Play(AudioSourceId, const AudioPlay&) override {}
  void Stop(AudioSourceId) override {}
  void SetVolume(AudioSourceId, float) override {}
  void SetMasterVolume(float) override {}
};
