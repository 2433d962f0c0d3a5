#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

// Headless: keeps every request, for tests and the script driver. Nothing is heard.
class RecordingAudioOutput final : public AudioOutput {
 public:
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

  // Every play, in order.
  const std::vector<Played>& plays() const { return plays_; }
  // The plays since the previous call.
  std::vector<Played> TakeNew();
  int PlayCount(std::string_view clip) const;
  // The object names of the sources stopped, in order.
  const std::vector<std::string>& stops() const { return stops_; }
  // The volume last asked for the source (its play's, or a later SetVolume), or -1 if none.
  float VolumeOf(AudioSourceId source) const;
  float masterVolume() const { return masterVolume_; }
  void Clear();

 private:
  std::vector<Played> plays_;
  std::size_t taken_ = 0;
  std::vector<std::string> stops_;
  std::map<AudioSourceId, float> volumes_;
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
