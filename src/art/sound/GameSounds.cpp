/*
 * Fills a SoundBank with the names and lengths of the clips and their aliases, and leaves
 * synthesis to a callback.
 */
#include "art/sound/GameSounds.h"

#include "art/sound/SoundClips.h"

SoundBank GameSounds() {
  SoundBank bank;
  bank.sampleRate = kSampleRate;
  for (const SoundClip& clip : SoundClips()) bank.clips.push_back({clip.name, clip.seconds()});
  for (const ClipAlias& alias : ClipAliases()) bank.aliases.push_back({alias.name, alias.clip});
  bank.samples = [](std::string_view clip) { return SynthesizeClip(clip); };
  return bank;
}
