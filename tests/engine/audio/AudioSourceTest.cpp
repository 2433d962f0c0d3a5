/*
 * Checks an audio source's playing state against scene time, and the plays, stops and volumes that
 * reach the output. The fixture hands the platform a recording output that knows the length of one
 * clip; a test then builds its scene with Load and moves time on with Seconds or Frames. One test
 * takes the output away, and another drives the recorder without a scene.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "support/EngineFixture.h"

// The source belongs to the new object, so the returned pointer is good only while the scene
// lives.
static AudioSource* Source(Scene& s, const std::string& object, const std::string& clip,
                           bool playOnAwake = false) {
  auto* src = s.CreateObject(object)->AddComponent<AudioSource>();
  src->clip = clip;
  src->playOnAwake = playOnAwake;
  return src;
}

class AudioSourceTest : public EngineFixture {
 protected:
  AudioSourceTest() {
    platform.audio = &output;
    // Only "coin" has a known length; other names fall back to 1 s.
    output.clips.Set("coin", 0.5);
  }
  // The scene stops its sources as it goes: it must go before the output.
  ~AudioSourceTest() override { engine.reset(); }
  // Members of this class are destroyed before those of the base, which is why the destructor has
  // to reset the engine itself.
  RecordingAudioOutput output;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfSceneTimeUnlessStoppedOrLooping) {
  Scene& s = Load([](Scene& sc) {
    Source(sc, "Jar", "coin");
    Source(sc, "Radio", "music")->loop = true;
    Source(sc, "Door", "creak");
  });
  auto* coin = s.Find("Jar")->GetComponent<AudioSource>();
  EXPECT_FALSE(coin->isPlaying()) << "playOnAwake is off";
  coin->Play();
  EXPECT_TRUE(coin->isPlaying());
  Seconds(0.3);
  EXPECT_TRUE(coin->isPlaying());
  EXPECT_NEAR(coin->time(), 0.3, 1e-6);
  Seconds(0.3);
  EXPECT_FALSE(coin->isPlaying()) << "a 0.5 s clip";

  coin->Play();
  Seconds(0.2);
  // Without a restart the clip would have ended by the next check, at 0.2 + 0.4 = 0.6 s of its 0.5
  // s.
  coin->Play();  // from the start again
  Seconds(0.4);
  EXPECT_TRUE(coin->isPlaying());
  coin->Stop();
  EXPECT_FALSE(coin->isPlaying());

  auto* door = s.Find("Door")->GetComponent<AudioSource>();
  door->Play();
  Seconds(0.9);
  EXPECT_TRUE(door->isPlaying()) << "an unknown clip lasts 1 s";
  Seconds(0.2);
  EXPECT_FALSE(door->isPlaying());

  auto* radio = s.Find("Radio")->GetComponent<AudioSource>();
  radio->Play();
  // Five times the fallback length, so only looping can keep it playing.
  Seconds(5.0);
  EXPECT_TRUE(radio->isPlaying());
}

TEST_F(AudioSourceTest, ASourceOnAnInactiveObjectDoesNotPlay) {
  Scene& s = Load([](Scene& sc) {
    AudioSource* src = Source(sc, "Bell", "ding", true);
    src->gameObject()->SetActive(false);
  });
  GameObject* bell = s.rootObjects()[0];
  auto* src = bell->GetComponent<AudioSource>();
  // A play asked for on an inactive object is dropped, and the output never hears of it.
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(output.plays().empty());

  bell->SetActive(true);
  EXPECT_TRUE(src->isPlaying()) << "playOnAwake when it comes on";
  bell->SetActive(false);
  EXPECT_FALSE(src->isPlaying()) << "switched off with its object";
  EXPECT_EQ(output.stops(), std::vector<std::string>{"Bell"});
}

TEST_F(AudioSourceTest, TheRecordingOutputRecordsEveryPlay) {
  Scene& s = Load([](Scene& sc) {
    Source(sc, "Music", "theme", true)->loop = true;
    Source(sc, "Jar", "coin");
  });
  ASSERT_EQ(output.plays().size(), 1u);
  EXPECT_EQ(output.plays()[0].clip, "theme");
  EXPECT_EQ(output.plays()[0].source, "Music");
  EXPECT_TRUE(output.plays()[0].loop);

  auto* coin = s.Find("Jar")->GetComponent<AudioSource>();
  coin->mute = true;
  coin->Play();
  coin->Play();
  // TakeNew returns the plays since its last call: the theme from the scene's start and two of the
  // coin. Muting does not hide a play, it only brings its volume to 0.
  auto fresh = output.TakeNew();
  ASSERT_EQ(fresh.size(), 3u);
  EXPECT_EQ(fresh[2].source, "Jar");
  EXPECT_EQ(fresh[2].volume, 0.0f) << "muted";
  EXPECT_EQ(output.PlayCount("coin"), 2);
  EXPECT_TRUE(output.TakeNew().empty());

  coin->mute = false;
  coin->volume = 0.5f;
  // The new volume is looked for after a frame has run.
  Frames(1);
  EXPECT_EQ(output.VolumeOf(coin->id()), 0.5f) << "volume changes reach the output";
}

TEST_F(AudioSourceTest, WithoutAnOutputSourcesKeepTheirState) {
  platform.audio = nullptr;
  Scene& s = Load([](Scene& sc) { Source(sc, "Jar", "coin", true); });
  auto* coin = s.Find("Jar")->GetComponent<AudioSource>();
  EXPECT_TRUE(coin->isPlaying());
  // With no output to ask, the coin's 0.5 s is unknown and the 1 s fallback applies.
  Seconds(1.1);
  EXPECT_FALSE(coin->isPlaying()) << "the default length without an output";
}

// Hours of sales play without end: the record stays bounded, the counts stay whole.
TEST(RecordingAudioOutput, KeepsTheLatestPlaysOfALongRunAndCountsThemAll) {
  RecordingAudioOutput output;
  constexpr int kPlays = 10 * static_cast<int>(RecordingAudioOutput::kKept) + 7;
  for (int i = 0; i < kPlays; ++i) {
    output.Play(static_cast<AudioSourceId>(i + 1),
                {"popup", "Popup" + std::to_string(i), 1, false});
    output.Stop(static_cast<AudioSourceId>(i + 1));
    if (i == 3) {
      // Taking the first four plays early sets a mark that must still hold once the plays before
      // it have been dropped. At the end that mark lies far behind the oldest kept play, so all
      // kept ones count as new.
      EXPECT_EQ(output.TakeNew().size(), 4u);
    }
  }
  EXPECT_EQ(output.PlayCount("popup"), kPlays);
  EXPECT_GE(output.plays().size(), RecordingAudioOutput::kKept);
  // The record may grow past kKept but must stay under twice that.
  EXPECT_LT(output.plays().size(), 2 * RecordingAudioOutput::kKept);
  EXPECT_LT(output.stops().size(), 2 * RecordingAudioOutput::kKept);
  EXPECT_EQ(output.plays().back().source, "Popup" + std::to_string(kPlays - 1));
  EXPECT_EQ(output.stops().back(), "Popup" + std::to_string(kPlays - 1));
  EXPECT_EQ(output.VolumeOf(kPlays), 1.0f);
  // -1 stands for a source the output does not know.
  EXPECT_EQ(output.VolumeOf(1), -1.0f) << "the oldest source is forgotten";
  EXPECT_EQ(output.TakeNew().size(), output.plays().size()) << "all kept plays are new";
}

// A paused clip is not playing and its own time stands still; it goes on from there.
TEST_F(AudioSourceTest, APausedClipGoesOnWhereItStood) {
  Scene& s = Load([](Scene& sc) { Source(sc, "Jar", "coin"); });
  auto* coin = s.Find("Jar")->GetComponent<AudioSource>();
  coin->Pause();
  EXPECT_FALSE(coin->isPaused()) << "nothing plays: nothing to hold";
  coin->Play();
  Seconds(0.2);
  coin->Pause();
  EXPECT_TRUE(coin->isPaused());
  EXPECT_FALSE(coin->isPlaying());
  // Longer than the whole clip, so time counted during the pause would have ended it.
  Seconds(1);
  coin->UnPause();
  EXPECT_TRUE(coin->isPlaying());
  EXPECT_NEAR(coin->time(), 0.2, 1e-6);
  // 0.2 + 0.25 = 0.45 s heard, just short of the end; the next 0.1 s passes it.
  Seconds(0.25);
  EXPECT_TRUE(coin->isPlaying());
  Seconds(0.1);
  EXPECT_FALSE(coin->isPlaying()) << "0.5 s of the clip heard";

  coin->Play();
  coin->Pause();
  coin->Stop();
  EXPECT_FALSE(coin->isPaused());
  ASSERT_FALSE(output.stops().empty());
  EXPECT_EQ(output.stops().back(), "Jar") << "a held clip is let go";
}
