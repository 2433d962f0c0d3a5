#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The clips a game makes for an audio output to play: each under its own name with its length,
// the other names the scenes give some of them, and each clip's samples, made when the output
// asks for them (an output that plays nothing never does): 16-bit mono PCM at sampleRate, the
// same for a name every time. The names point into the game's own tables.
struct SoundBank {
  struct Clip {
    std::string_view name;
    double seconds = 0;
  };
  struct Alias {
    std::string_view name;
    std::string_view clip;
  };
  int sampleRate = 0;
  std::vector<Clip> clips;
  std::vector<Alias> aliases;
  std::vector<std::int16_t> (*samples)(std::string_view clip) = nullptr;
};
