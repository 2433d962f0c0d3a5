#include "engine/audio/RecordingAudioOutput.h"

#include <algorithm>

void RecordingAudioOutput::Play(AudioSourceId source, const AudioPlay& play) {
  plays_.push_back({play.clip, play.source, play.volume, play.loop, source});
  SetVolume(source, play.volume);
}

void RecordingAudioOutput::Stop(AudioSourceId source) {
  // The name of the source comes from its latest play.
  for (auto it = plays_.rbegin(); it != plays_.rend(); ++it) {
    if (it->id == source) {
      stops_.push_back(it->source);
      return;
    }
  }
  stops_.emplace_back();
}

void RecordingAudioOutput::SetVolume(AudioSourceId source, float volume) {
  volumes_[source] = volume;
}

std::vector<RecordingAudioOutput::Played> RecordingAudioOutput::TakeNew() {
  std::vector<Played> fresh(plays_.begin() + static_cast<std::ptrdiff_t>(taken_), plays_.end());
  taken_ = plays_.size();
  return fresh;
}

int RecordingAudioOutput::PlayCount(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(plays_.begin(), plays_.end(), [&](const Played& p) { return p.clip == clip; }));
}

float RecordingAudioOutput::VolumeOf(AudioSourceId source) const {
  auto it = volumes_.find(source);
  return it != volumes_.end() ? it->second : -1;
}

void RecordingAudioOutput::Clear() {
  plays_.clear();
  taken_ = 0;
  stops_.clear();
  volumes_.clear();
}
