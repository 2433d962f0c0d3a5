/*
 * Judges the synthesized clips by measuring their samples: length, peak, pitch, the loop's seam
 * and likeness to each other. The tests walk the clip table and take the samples from one map,
 * filled on first use and shared after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "art/sound/SoundClips.h"

// Samples are widened to int first, since the magnitude of the lowest one, 32768, does not fit in
// 16 bits.
static int Peak(const std::vector<std::int16_t>& pcm) {
  int peak = 0;
  for (std::int16_t s : pcm) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

// Roughly the pitch of a clip: its sign changes a second, halved, from the first sample above a
// tenth of its peak to the last.
static double LoudPitch(const std::vector<std::int16_t>& pcm) {
  const int threshold = Peak(pcm) / 10;
  auto loud = [threshold](std::int16_t s) { return std::abs(int{s}) > threshold; };
  const auto first = std::find_if(pcm.begin(), pcm.end(), loud);
  // base() of the reverse iterator points one past the last loud sample, so first and last form a
  // half-open range.
  const auto last = std::find_if(pcm.rbegin(), pcm.rend(), loud).base();
  // In a silent clip no sample exceeds the threshold of 0: first is then the end and last the
  // beginning.
  if (first >= last) return 0;
  int crossings = 0;
  // A cycle changes sign twice. At 44100 samples a second, 100 changes within 4410 samples give
  // 100 / 2 * 44100 / 4410 = 500 Hz.
  for (auto it = std::next(first); it != last; ++it) crossings += (*std::prev(it) < 0) != (*it < 0);
  return crossings / 2.0 * kSampleRate / static_cast<double>(std::distance(first, last));
}

// A function-local static is built once, on the first call, so the clips are not synthesized again
// for each test.
static const std::map<std::string, std::vector<std::int16_t>, std::less<>>& AllPcm() {
  static const auto all = [] {
    std::map<std::string, std::vector<std::int16_t>, std::less<>> m;
    for (const SoundClip& clip : SoundClips())
      m[std::string(clip.name)] = SynthesizeClip(clip.name);
    return m;
  }();
  return all;
}

TEST(SoundClips, EveryClipIsItsLengthAudibleAndStartsAndEndsQuietly) {
  for (const SoundClip& clip : SoundClips()) {
    SCOPED_TRACE(std::string(clip.name));
    const std::vector<std::int16_t>& pcm = AllPcm().at(std::string(clip.name));
    ASSERT_EQ(pcm.size(), clip.samples);
    EXPECT_GT(Peak(pcm), 32767 / 20) << "below -26 dB of full scale";
    // Music is excused from the length and edge checks: its end runs on into its start, and the
    // seam has a test of its own.
    if (clip.music) continue;
    EXPECT_LT(clip.seconds(), 2.0) << "an effect is short";
    // A clip that starts or stops on a loud sample clicks.
    EXPECT_LT(std::abs(pcm.front()), 330);
    EXPECT_LT(std::abs(pcm.back()), 330);
  }
}

TEST(SoundClips, TheMusicAndThreeEffectsAtOnceStayBelowClipping) {
  int music = 0;
  std::vector<int> effects;
  for (const SoundClip& clip : SoundClips()) {
    const int peak = Peak(AllPcm().at(std::string(clip.name)));
    if (clip.music)
      music = std::max(music, peak);
    else
      effects.push_back(peak);
  }
  // Sorting through reverse iterators puts the loudest effect first, so the sum below takes the
  // three loudest. Adding peaks is the worst case, in which all of them fall on the same sample.
  std::sort(effects.rbegin(), effects.rend());
  ASSERT_GE(effects.size(), 3u);
  EXPECT_LT(music + effects[0] + effects[1] + effects[2], 32767);
  EXPECT_LT(music, effects[0]) << "effects are heard over the music";
}

TEST(SoundClips, ClicksAreShortCoinsBrightAndErrorsLow) {
  struct Case {
    const char* clip;
    double maxSeconds;
    // Both bounds are in hertz, as LoudPitch returns.
    double minPitch;
    double maxPitch;
  };
  for (const Case& c : {
           Case{"click", 0.06, 800, 4000},
           Case{"coin", 1.0, 1500, 6000},
           Case{"error", 1.0, 60, 300},
           Case{"countdown", 0.3, 500, 2000},
       }) {
    SCOPED_TRACE(c.clip);
    const SoundClip* clip = FindSoundClip(c.clip);
    ASSERT_NE(clip, nullptr);
    EXPECT_LT(clip->seconds(), c.maxSeconds);
    const double pitch = LoudPitch(AllPcm().at(c.clip));
    EXPECT_GT(pitch, c.minPitch);
    EXPECT_LT(pitch, c.maxPitch);
  }
}

TEST(SoundClips, TheMusicLoopsSeamlesslyOnWholeBeats) {
  struct Case {
    const char* clip;
    double tempo;  // beats a minute
  };
  for (const Case& c : {Case{"music", 90}, Case{"music_minigame", 120}}) {
    SCOPED_TRACE(c.clip);
    const SoundClip* clip = FindSoundClip(c.clip);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->music);
    // At 120 beats a minute, 8 seconds are 16 beats, the fewest allowed. A fraction of a beat
    // would make the rhythm stumble at each repeat.
    const double beats = clip->seconds() * c.tempo / 60;
    EXPECT_NEAR(beats, std::round(beats), 1e-9);
    EXPECT_GE(beats, 16) << "at least four bars, not a jingle on repeat";

    // The wave bends across the seam no more sharply than just either side of it: a note cut at
    // the end, or one missing its start, would jump. Bend: the second difference of three samples.
    const std::vector<std::int16_t>& pcm = AllPcm().at(c.clip);
    const std::size_t n = pcm.size();
    auto bend = [&](std::size_t i) {  // centred on sample i, round the loop
      // Adding n before subtracting 1 keeps the unsigned index from going below zero at i = 0.
      // Only bend(0) and bend(n - 1) use samples from both ends of the clip.
      return std::abs(pcm[(i + n - 1) % n] - 2 * pcm[i] + pcm[(i + 1) % n]);
    };
    // One millisecond on each side, 44 samples at 44100 a second.
    const std::size_t around = kSampleRate / 1000;
    int sharpest = 0;
    // Starting at 1 keeps the two bends across the seam out of the measure they are compared with.
    for (std::size_t i = 1; i < around; ++i)
      sharpest = std::max({sharpest, bend(i), bend(n - 1 - i)});
    ASSERT_GT(sharpest, 0) << "the seam is not silence";
    EXPECT_LE(std::max(bend(0), bend(n - 1)), 4 * sharpest);
  }
}

TEST(SoundClips, DistinctClipsSoundDifferentAndAliasesSoundLikeTheirClip) {
  const auto& all = AllPcm();
  for (auto a = all.begin(); a != all.end(); ++a) {
    // Starting after a compares each pair once and no clip with itself.
    for (auto b = std::next(a); b != all.end(); ++b) {
      // Correlation over the part both have: near 1 would be one sound twice.
      const std::size_t n = std::min(a->second.size(), b->second.size());
      double ab = 0, aa = 0, bb = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double x = a->second[i];
        const double y = b->second[i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
      }
      // Dividing by both energies makes loudness irrelevant, and the absolute value catches an
      // inverted copy too. The 1 avoids a division by zero when a clip is silent.
      EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb + 1), 0.9) << a->first << " and " << b->first;
    }
  }
  ASSERT_FALSE(ClipAliases().empty());
  for (const ClipAlias& alias : ClipAliases()) {
    EXPECT_EQ(FindSoundClip(alias.name), FindSoundClip(alias.clip)) << alias.name;
    EXPECT_EQ(SynthesizeClip(alias.name), all.at(std::string(alias.clip))) << alias.name;
  }
  EXPECT_EQ(FindSoundClip("no such clip"), nullptr);
  EXPECT_TRUE(SynthesizeClip("no such clip").empty());
}
