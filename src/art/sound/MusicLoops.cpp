/*
 * Composes two four-bar background loops note by note, as offsets in seconds into a looping Track.
 * Each function finds where a bar starts, then lays the chord, bass and drums over it from that
 * offset. A note that runs past the end of the track is mixed in at its start, so the repeat
 * leaves no gap. The table at the end derives the clip lengths from the same tempo and bar
 * constants as the music, and the two must keep sharing them.
 */
#include "art/sound/ClipRecipes.h"

// Quieter than the effects, which must be heard over it.
static constexpr double kMusicPeak = 0.15;
static constexpr int kBars = 4;
static constexpr int kBeatsPerBar = 4;

// 44100 * 60 / tempo is a whole number of samples for both tempos, so the loops hold whole beats.
static constexpr double kShopTempo = 90;
// A beat is 29400 samples at 90 and 22050 at 120. With a tempo that does not divide evenly, the
// clip length could be rounded and the seam fall slightly off the beat.
static constexpr double kMinigameTempo = 120;

// Holds MIDI note numbers. Only the first count entries of notes belong to the chord; a three-note
// chord leaves the fourth at 0, which must not be played.
struct Chord {
  int bass;
  int notes[4];
  int count;
};

// A lazy swing: the second eighth of a beat comes late.
static double Swung(double beat) {
  // The cast cuts beat down to its whole part, so 2.5 becomes 2.6 while 2.0 stays. The exact
  // comparison works because halves have an exact binary form.
  const double whole = static_cast<int>(beat);
  return beat - whole == 0.5 ? whole + 0.6 : beat;
}

static void Hat(Track& t, double at, double level) {
  t.Add(at, Noise{.seconds = 0.04,
                  .attack = 0.002,
                  .decay = 0.012,
                  .level = level,
                  .brightness = 0.35,
                  .highPass = true,
                  .seed = 21});
}

// Calm lo-fi: soft keys on a falling seventh-chord line, a sparse melody, a slow boom-bap beat.
static void ShopMusic(Track& t) {
  const double beat = 60 / kShopTempo;
  static constexpr Chord kChords[kBars] = {
      {41, {53, 57, 60, 64}, 4},  // Fmaj7
      {40, {52, 55, 59, 62}, 4},  // Em7
      {38, {50, 53, 57, 60}, 4},  // Dm7
      {36, {48, 52, 55, 59}, 4},  // Cmaj7
  };
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kBeatsPerBar * beat;
    const Chord& chord = kChords[bar];
    for (int i = 0; i < chord.count; ++i) {
      const double f = NoteFrequency(chord.notes[i]);
      // Each chord note enters 12 ms after the one below it, so the fourth comes 36 ms after the
      // first.
      const double strum = 0.012 * i;
      t.Add(start + strum, Tone{.frequency = f,
                                .seconds = 1.8,
                                .attack = 0.01,
                                .decay = 1.0,
                                .level = 0.22,
                                .wave = Wave::Keys,
                                .tremolo = 0.2});
      // The chord comes again, quieter, at beat 2.6. In the last bar this runs to about 11.07 s in
      // a loop of 10.67, and the tail wraps onto the start.
      t.Add(start + Swung(2.5) * beat + strum, Tone{.frequency = f,
                                                    .seconds = 1.3,
                                                    .attack = 0.01,
                                                    .decay = 0.5,
                                                    .level = 0.13,
                                                    .wave = Wave::Keys,
                                                    .tremolo = 0.2});
    }
    const double root = NoteFrequency(chord.bass);
    t.Add(start,
          Tone{.frequency = root, .seconds = 1.2, .attack = 0.006, .decay = 0.6, .level = 0.45});
    t.Add(start + Swung(2.5) * beat,
          Tone{.frequency = root, .seconds = 0.5, .attack = 0.006, .decay = 0.3, .level = 0.45});

    // The kick falls on the bass note's two beats, 0 and 2.6, so a change to one needs the same
    // change to the other.
    for (double kick : {0.0, Swung(2.5)}) {
      t.Add(start + kick * beat, Tone{.frequency = 110,
                                      .frequencyEnd = 45,
                                      .seconds = 0.3,
                                      .attack = 0.002,
                                      .decay = 0.09,
                                      .level = 0.5});
    }
    for (double snare : {1.0, 3.0}) {
      t.Add(start + snare * beat,
            Noise{.seconds = 0.18, .decay = 0.05, .level = 0.35, .brightness = 0.45, .seed = 13});
      t.Add(start + snare * beat,
            Tone{.frequency = 190, .seconds = 0.08, .attack = 0.002, .decay = 0.03, .level = 0.25});
    }
    // No hat on the bar's first beat: the kick is there.
    for (double eighth = 0.5; eighth < kBeatsPerBar; eighth += 0.5) {
      // Hats on whole beats are the louder ones; those between are softer and swung late.
      Hat(t, start + Swung(eighth) * beat, eighth - static_cast<int>(eighth) == 0 ? 0.12 : 0.08);
    }
  }

  struct Note {
    double beat;
    int midi;
    double beats;
  };
  // Beats count from the start of the loop, and the late eighths are written out as .6 instead of
  // going through Swung. The last note runs to 16.6, so it wraps round and ends just where the
  // first begins, at 0.6.
  static constexpr Note kMelody[] = {
      {0.6, 76, 0.8},  {1.6, 74, 0.4},  {2.0, 72, 1.5},  {4.6, 71, 0.8},
      {5.6, 72, 0.4},  {6.0, 74, 1.5},  {8.6, 72, 0.8},  {9.6, 69, 0.4},
      {10.0, 65, 1.5}, {12.6, 67, 0.8}, {13.6, 64, 0.4}, {14.0, 67, 2.6},
  };
  for (const Note& n : kMelody) {
    t.Add(n.beat * beat, Tone{.frequency = NoteFrequency(n.midi),
                              .seconds = n.beats * beat,
                              .attack = 0.02,
                              .decay = 0.6,
                              .level = 0.18,
                              .wave = Wave::Triangle,
                              .tremolo = 0.15});
  }
}

// Livelier: four to the floor, a running arpeggio over a minor pop line, bass on the eighths.
static void MinigameMusic(Track& t) {
  const double beat = 60 / kMinigameTempo;
  static constexpr Chord kChords[kBars] = {
      {45, {57, 60, 64}, 3},  // Am
      {41, {53, 57, 60}, 3},  // F
      {48, {55, 60, 64}, 3},  // C
      {43, {55, 59, 62}, 3},  // G
  };
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kBeatsPerBar * beat;
    const Chord& chord = kChords[bar];
    for (int step = 0; step < 4 * kBeatsPerBar; ++step) {
      // Up the chord and an octave above it, then down again.
      static constexpr int kPattern[] = {0, 1, 2, 3, 4, 5, 4, 3};
      const int index = kPattern[step % 8];
      // An index past the chord's end starts it again an octave up: over Am, 0 to 5 give 57, 60,
      // 64, 69, 72, 76.
      const int midi = chord.notes[index % chord.count] + 12 * (index / chord.count);
      t.Add(start + step * beat / 4, Tone{.frequency = NoteFrequency(midi),
                                          .seconds = 0.11,
                                          .attack = 0.003,
                                          .decay = 0.05,
                                          .level = 0.22,
                                          .wave = Wave::Triangle});
    }
    for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
      // The fourth and eighth notes of the bar jump an octave: 45, 45, 45, 57 over Am.
      const int midi = chord.bass + (eighth % 4 == 3 ? 12 : 0);
      t.Add(start + eighth * beat / 2, Tone{.frequency = NoteFrequency(midi),
                                            .seconds = 0.2,
                                            .attack = 0.004,
                                            .decay = 0.08,
                                            .level = 0.35,
                                            .wave = Wave::Soft});
      if (eighth % 2 == 1) Hat(t, start + eighth * beat / 2, 0.12);
    }
    for (int b = 0; b < kBeatsPerBar; ++b) {
      t.Add(start + b * beat, Tone{.frequency = 130,
                                   .frequencyEnd = 50,
                                   .seconds = 0.2,
                                   .attack = 0.002,
                                   .decay = 0.06,
                                   .level = 0.55});
      if (b % 2 == 1) {
        t.Add(start + b * beat,
              Noise{.seconds = 0.12, .decay = 0.04, .level = 0.35, .brightness = 0.6, .seed = 17});
      }
    }
  }
}

// 16 beats last 10.67 s at 90 and 8 s at 120. The tempo is a double, so the division keeps its
// fraction.
static constexpr ClipRecipe kMusic[] = {
    {"music", kBars* kBeatsPerBar * 60 / kShopTempo, true, kMusicPeak, ShopMusic},
    {"music_minigame", kBars* kBeatsPerBar * 60 / kMinigameTempo, true, kMusicPeak, MinigameMusic},
};

std::span<const ClipRecipe> MusicRecipes() {
  return kMusic;
}
