#pragma once
#include "engine/audio/SoundBank.h"

// The game's clips and music as the sound output plays them: every clip of SoundClips() under its
// name and its aliases, synthesised when asked.
SoundBank GameSounds();
