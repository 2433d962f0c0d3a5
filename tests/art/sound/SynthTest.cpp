/*
 * Checks how a track places notes in a fixed number of samples and scales the mix to a requested
 * peak.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/sound/Synth.h"

static int Loudest(const std::vector<std::int16_t>& pcm, std::size_t from, std::size_t to) {
  int loudest = 0;
  for (std::size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(int{pcm[i]}));
  return loudest;
}

TEST(Track, ALoopingTrackWrapsANoteOverItsEndToItsStart) {
  const Tone tail{.frequency = 440, .seconds = 0.02};
  for (bool loops : {false, true}) {
    Track track(1000, loops);
    track.Add(900.0 / kSampleRate, tail);  // 882 samples, 782 of them past the end
    const std::vector<std::int16_t> pcm = track.ToPcm(0.5);
    EXPECT_GT(Loudest(pcm, 900, 1000), 0);
    // The wrapped part fills samples 0 to 781. The window stops at 770, before the note has quite
    // faded out.
    EXPECT_EQ(Loudest(pcm, 0, 770) > 0, loops) << (loops ? "looping" : "one-shot");
    // This stretch lies after the wrapped part and before the note's start at 900, so it is silent
    // in both cases.
    EXPECT_EQ(Loudest(pcm, 790, 900), 0);
  }
}

TEST(Track, NotesRiseFromAndFallToSilenceAndThePeakIsTheOneAskedFor) {
  Track track(4410, false);
  track.Add(0, Tone{.frequency = 300, .seconds = 0.1, .level = 5, .wave = Wave::Soft});
  track.Add(0.02, Noise{.seconds = 0.05, .level = 3});
  const std::vector<std::int16_t> pcm = track.ToPcm(0.25);
  // The levels of 5 and 3 do not matter: the mix is scaled until its peak is 0.25 * 32767, rounded
  // to 8192.
  EXPECT_EQ(Loudest(pcm, 0, pcm.size()), std::lround(0.25 * 32767));
  EXPECT_LT(std::abs(pcm.front()), 100);
  EXPECT_LT(std::abs(pcm.back()), 100);

  EXPECT_EQ(Loudest(Track(100, true).ToPcm(0.5), 0, 100), 0) << "a silent track stays silent";
}
