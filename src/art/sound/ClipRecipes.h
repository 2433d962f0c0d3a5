#pragma once
#include <span>
#include <string_view>

#include "art/sound/Synth.h"

// How one clip is made: its length, its loudest sample and the notes drawn into a track that long.
struct ClipRecipe {
  std::string_view name;
  double seconds;
  bool music;
  double peak;  // of full scale: low enough that several clips and the music never clip together
  void (*render)(Track&);
};

std::span<const ClipRecipe> EffectRecipes();
std::span<const ClipRecipe> MusicRecipes();

// Equal temperament, A4 (69) at 440 Hz.
double NoteFrequency(int midi);
