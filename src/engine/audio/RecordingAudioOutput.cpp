/*
 * Appends plays and stops to vectors that are trimmed in bulk, and holds the latest name and
 * volume of each source in a map bounded by id. Play also feeds the count of untaken plays, which
 * marks the tail of plays_ that TakeNew copies out, and the totals by clip, which trimming leaves
 * alone.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <cstddef>

// Drops the older half once a record doubles, so a play costs the same on average at any length.
template <typename T>
static void TrimToLatest(std::vector<T>& record) {
  // With kKept at 1024 a record grows to 2047 entries; the 2048th cuts it back to the latest 1024.
  if (record.size() < 2 * RecordingAudioOutput::kKept) return;
  record.erase(record.begin(),
               record.end() - static_cast<std::ptrdiff_t>(RecordingAudioOutput::kKept));
}

RecordingAudioOutput::SourceState& RecordingAudioOutput::StateOf(AudioSourceId source) {
  SourceState& state = sources_[source];
  // Ids only grow: the smallest is the oldest source.
  if (sources_.size() > kKept) sources_.erase(sources_.begin());
  return state;
}

void RecordingAudioOutput::Play(AudioSourceId source, const AudioPlay& play) {
  plays_.push_back({play.clip, play.source, play.volume, play.loop, source});
  ++untaken_;
  TrimToLatest(plays_);
  // The trim may have dropped plays not yet taken; without this limit TakeNew would start before
  // the beginning of plays_.
  if (untaken_ > plays_.size()) untaken_ = plays_.size();
  if (auto it = playCounts_.find(play.clip); it != playCounts_.end()) {
    ++it->second;
  } else {
    playCounts_.emplace(play.clip, 1);
  }
  StateOf(source).name = play.source;
  SetVolume(source, play.volume);
}

void RecordingAudioOutput::Stop(AudioSourceId source) {
  // A plain find, so stopping an unknown source records an empty name and adds no entry to
  // sources_.
  const auto it = sources_.find(source);
  stops_.push_back(it != sources_.end() ? it->second.name : std::string());
  TrimToLatest(stops_);
}

void RecordingAudioOutput::SetVolume(AudioSourceId source, float volume) {
  StateOf(source).volume = volume;
}

std::vector<RecordingAudioOutput::Played> RecordingAudioOutput::TakeNew() {
  std::vector<Played> fresh(plays_.end() - static_cast<std::ptrdiff_t>(untaken_), plays_.end());
  untaken_ = 0;
  return fresh;
}

int RecordingAudioOutput::PlayCount(std::string_view clip) const {
  const auto it = playCounts_.find(clip);
  return it != playCounts_.end() ? it->second : 0;
}

float RecordingAudioOutput::VolumeOf(AudioSourceId source) const {
  auto it = sources_.find(source);
  return it != sources_.end() ? it->second.volume : -1;
}

void RecordingAudioOutput::Clear() {
  plays_.clear();
  untaken_ = 0;
  stops_.clear();
  sources_.clear();
  playCounts_.clear();
}
