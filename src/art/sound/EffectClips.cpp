/*
 * Draws the short effect clips by adding tones and noise bursts to a Track, one function to a
 * clip. A table at the end pairs each function with a name, a length and a peak. Levels inside a
 * function only weigh its notes against each other, because the finished mix is scaled until its
 * loudest sample meets the peak. These tracks do not loop, so whatever a note plays past the
 * clip's length is dropped.
 */
#include <cmath>

#include "art/sound/ClipRecipes.h"

// The loudest an effect gets: about -12 dB of full scale, so that three effects and the music
// playing at once stay below clipping.
static constexpr double kEffectPeak = 0.25;

// Twelve steps double the frequency: 81 gives 880 Hz and 57 gives 220. Dividing by 12.0 keeps the
// fraction that an integer division would cut off.
double NoteFrequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

static void Click(Track& t) {
  t.Add(0, Tone{.frequency = 1500,
                .frequencyEnd = 900,
                .seconds = 0.03,
                .attack = 0.001,
                .decay = 0.008});
  t.Add(0,
        Noise{.seconds = 0.01, .attack = 0.0005, .decay = 0.003, .level = 0.3, .brightness = 0.6});
}

static void Buy(Track& t) {
  t.Add(0, Noise{.seconds = 0.06, .decay = 0.02, .level = 0.25, .brightness = 0.5, .seed = 7});
  // The second note, five semitones up, enters at 0.08 s while this one still rings, and ends at
  // 0.44 s, just inside the clip's 0.45.
  t.Add(0, Tone{.frequency = NoteFrequency(79), .seconds = 0.2, .decay = 0.08, .wave = Wave::Keys});
  t.Add(0.08,
        Tone{.frequency = NoteFrequency(84), .seconds = 0.36, .decay = 0.12, .wave = Wave::Keys});
}

static void Coin(Track& t) {
  // With no decay this note holds its level until the short release, and the higher one starts 10
  // ms before it ends, so there is no gap between them.
  t.Add(0, Tone{.frequency = NoteFrequency(95), .seconds = 0.08, .attack = 0.002, .level = 0.7});
  t.Add(0.07,
        Tone{.frequency = NoteFrequency(100), .seconds = 0.37, .attack = 0.002, .decay = 0.12});
  t.Add(0.07, Tone{.frequency = NoteFrequency(112), .seconds = 0.2, .decay = 0.05, .level = 0.2});
}

static void Popup(Track& t) {
  t.Add(
      0,
      Tone{.frequency = 500, .frequencyEnd = 1100, .seconds = 0.12, .attack = 0.01, .decay = 0.06});
  t.Add(
      0.08,
      Tone{.frequency = 1100, .seconds = 0.2, .decay = 0.06, .level = 0.6, .wave = Wave::Triangle});
}

static void EventOffer(Track& t) {
  const int chord[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    const double at = 0.12 * i;
    const double f = NoteFrequency(chord[i]);
    // The notes start 0.12 s apart but last 0.6 s, so all three sound together from 0.24 s to 0.6
    // s.
    t.Add(at, Tone{.frequency = f, .seconds = 0.6, .decay = 0.2, .level = 0.8, .wave = Wave::Keys});
    // A bell's inharmonic partial, fading fast.
    t.Add(at, Tone{.frequency = f * 2.76, .seconds = 0.2, .decay = 0.05, .level = 0.15});
  }
}

static void Error(Track& t) {
  t.Add(0,
        Tone{.frequency = 150, .seconds = 0.14, .attack = 0.006, .decay = 0.1, .wave = Wave::Soft});
  t.Add(0.16,
        Tone{.frequency = 110, .seconds = 0.18, .attack = 0.006, .decay = 0.1, .wave = Wave::Soft});
}

static void Flap(Track& t) {
  t.Add(0, Noise{.seconds = 0.14, .attack = 0.02, .decay = 0.04, .brightness = 0.15, .seed = 3});
  t.Add(0, Tone{.frequency = 220,
                .frequencyEnd = 140,
                .seconds = 0.1,
                .attack = 0.01,
                .decay = 0.04,
                .level = 0.3});
}

static void Hit(Track& t) {
  t.Add(
      0,
      Tone{.frequency = 160, .frequencyEnd = 50, .seconds = 0.22, .attack = 0.002, .decay = 0.06});
  t.Add(0, Noise{.seconds = 0.05,
                 .attack = 0.001,
                 .decay = 0.015,
                 .level = 0.6,
                 .brightness = 0.4,
                 .seed = 5});
}

static void Win(Track& t) {
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    // The decay is a third of the length, so a note has fallen to about 5% (e^-3) when it ends;
    // the last one gets longer to ring.
    const double length = i == 3 ? 0.8 : 0.3;
    t.Add(0.1 * i, Tone{.frequency = NoteFrequency(notes[i]),
                        .seconds = length,
                        .decay = length / 3,
                        .level = 0.7,
                        .wave = Wave::Keys});
  }
  t.Add(0.3, Tone{.frequency = NoteFrequency(96), .seconds = 0.4, .decay = 0.1, .level = 0.2});
}

static void Lose(Track& t) {
  const int notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    const double f = NoteFrequency(notes[i]);
    // 0.94 is a little more than a semitone down (261.6 Hz to about 246). A frequencyEnd of 0
    // leaves the first two notes at a steady pitch.
    t.Add(0.22 * i, Tone{.frequency = f,
                         .frequencyEnd = last ? f * 0.94 : 0,
                         .seconds = last ? 0.6 : 0.25,
                         .attack = 0.01,
                         .decay = last ? 0.3 : 0.12,
                         .wave = Wave::Triangle});
  }
}

static void Countdown(Track& t) {
  t.Add(0, Tone{.frequency = 880, .seconds = 0.12, .attack = 0.002, .decay = 0.05});
}

// A drop of liquid: a short blip that rises, for each tap that fills the jar.
static void Drop(Track& t) {
  t.Add(0, Tone{.frequency = 380,
                .frequencyEnd = 900,
                .seconds = 0.06,
                .attack = 0.002,
                .decay = 0.02,
                .wave = Wave::Soft});
}

static void Knock(Track& t) {
  // The two pitches stand at 1.75 to 1, not a whole-number ratio, so they do not blend into one
  // note as harmonics would.
  t.Add(0, Tone{.frequency = 320, .seconds = 0.12, .attack = 0.001, .decay = 0.02});
  t.Add(0, Tone{.frequency = 560, .seconds = 0.08, .attack = 0.001, .decay = 0.012, .level = 0.6});
  t.Add(0, Noise{.seconds = 0.01,
                 .attack = 0.0005,
                 .decay = 0.003,
                 .level = 0.4,
                 .brightness = 0.5,
                 .seed = 9});
}

// A soft breath of vapour while a product turns.
static void Puff(Track& t) {
  t.Add(0, Noise{.seconds = 1.2, .attack = 0.25, .decay = 0.5, .brightness = 0.08, .seed = 11});
}

// The seconds must reach the end of a recipe's latest note, or its tail is cut: lose needs 0.44 +
// 0.6 = 1.04 s and has 1.1. A lookup takes the first clip that matches, so a repeated name would
// hide the later one.
static constexpr ClipRecipe kEffects[] = {
    {"click", 0.04, false, 0.18, Click},
    {"buy", 0.45, false, kEffectPeak, Buy},
    {"coin", 0.45, false, kEffectPeak, Coin},
    {"popup", 0.3, false, 0.22, Popup},
    {"event_offer", 0.85, false, kEffectPeak, EventOffer},
    {"error", 0.36, false, kEffectPeak, Error},
    {"flap", 0.15, false, 0.2, Flap},
    {"hit", 0.25, false, kEffectPeak, Hit},
    {"win", 1.15, false, kEffectPeak, Win},
    {"lose", 1.1, false, kEffectPeak, Lose},
    {"countdown", 0.13, false, 0.2, Countdown},
    {"knock", 0.13, false, 0.22, Knock},
    {"tap", 0.06, false, 0.18, Drop},
    {"puff", 1.2, false, 0.15, Puff},
};

std::span<const ClipRecipe> EffectRecipes() {
  return kEffects;
}
