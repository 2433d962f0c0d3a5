#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "art/sound/Synth.h"

// A clip the synthesiser makes.
struct SoundClip {
  std::string_view name;
  std::size_t samples;  // at kSampleRate
  bool music;           // a loop whose end runs seamlessly into its start
  double seconds() const { return static_cast<double>(samples) / kSampleRate; }
};

// Every clip, under its own name.
std::span<const SoundClip> SoundClips();

// A name the scenes give a clip, and the clip it stands for.
struct ClipAlias {
  std::string_view name;
  std::string_view clip;
};
std::span<const ClipAlias> ClipAliases();

// The clip a scene's name stands for (itself, or what its alias names); null when unknown.
const SoundClip* FindSoundClip(std::string_view name);

// 16-bit mono PCM at kSampleRate, clip.samples long; empty for a name it does not know. The same
// name always gives the same samples.
std::vector<std::int16_t> SynthesizeClip(std::string_view name);
