/*
 * Runs the game's real OpenAL output and checks it through what it reports of each source's voice:
 * clip, gain, looping, playing or waiting. The first tests drive the output directly with source
 * ids of their own, covering the fallback without a device, replacement, volumes, the limited pool
 * and unknown clips. Another delays the making of clips and calls Prepare until they are ready.
 * The last puts the output under an engine, so that AudioSource components issue the calls.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "art/sound/GameSounds.h"
#include "art/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "render/audio/OpenAlOutput.h"
#include "support/EngineFixture.h"

// OpenAL's null device mixes real sources and buffers and needs no sound card. OpenAL reads its
// driver list once, at its first call: set here before any test runs, unless the run set it.
static const bool kNullDevice = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

// EXPECT rather than ASSERT, because a fatal assertion can only return from a void function. The
// check passes when ALSOFT_DRIVERS was already set too, since setenv then leaves the value alone
// and still returns 0.
static std::unique_ptr<AudioOutput> NullDeviceOutput(Log& log) {
  EXPECT_TRUE(kNullDevice);
  return CreateOpenAlOutput(log, GameSounds());
}

class OpenAlOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    made = NullDeviceOutput(log);
    // The factory returns an output even when no device opens, so a non-null pointer proves
    // nothing; only the cast tells the real output from the silent one.
    al = dynamic_cast<OpenAlOutput*>(made.get());
    ASSERT_NE(al, nullptr) << "OpenAL's null device did not open";
    ASSERT_TRUE(log.lines().empty()) << log.lines().front();
  }
  // Declared before the output that is given it, so it is destroyed after it. The raw pointer
  // below is a view of the object that made owns.
  MemoryLog log;
  std::unique_ptr<AudioOutput> made;
  OpenAlOutput* al = nullptr;
};

TEST(OpenAlOutputSilent, WithNoDeviceItPlaysSilentlyAfterOneLogLine) {
  MemoryLog log;
  std::unique_ptr<AudioOutput> out = CreateOpenAlOutput(log, GameSounds(), "no such sound device");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(dynamic_cast<OpenAlOutput*>(out.get()), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("silently")) << log.lines()[0];

  // None of these calls may add a log line, not even an unknown clip or the stop of source 3,
  // which never played.
  out->Play(1, {"music", "Music", 1, true});
  out->Play(2, {"no such clip", "Door", 1, false});
  out->SetVolume(1, 0.5f);
  out->SetMasterVolume(0);
  out->Stop(1);
  out->Stop(3);
  EXPECT_EQ(log.lines().size(), 1u);
  // Sources still end when their clip would have.
  EXPECT_EQ(out->ClipLength("ClickButton"), FindSoundClip("click")->seconds());
  EXPECT_EQ(out->ClipLength("music"), FindSoundClip("music")->seconds());
}

TEST_F(OpenAlOutputTest, PlaysReplacesStopsAndSetsVolumes) {
  al->Play(1, {"music", "Music", 0.5f, true});
  auto music = al->VoiceOf(1);
  ASSERT_TRUE(music);
  EXPECT_EQ(music->clip, "music");
  EXPECT_TRUE(music->playing);
  EXPECT_TRUE(music->looping);
  EXPECT_FLOAT_EQ(music->gain, 0.5f);

  al->SetVolume(1, 0.2f);
  EXPECT_FLOAT_EQ(al->VoiceOf(1)->gain, 0.2f);
  al->SetVolume(1, 3);
  EXPECT_FLOAT_EQ(al->VoiceOf(1)->gain, 1) << "never louder than the clip";

  // Playing again on the same id replaces both clip and loop flag. The scene's name BuyShopItem is
  // reported as the clip it maps to, buy.
  al->Play(1, {"BuyShopItem", "Music", 1, false});
  EXPECT_EQ(al->VoiceOf(1)->clip, "buy");
  EXPECT_FALSE(al->VoiceOf(1)->looping);
  // A stopped source still reports a voice, one that is not playing; a source that never played
  // reports none.
  al->Stop(1);
  EXPECT_FALSE(al->VoiceOf(1)->playing);
  EXPECT_FALSE(al->VoiceOf(2)) << "a source that never played has no voice";

  al->SetMasterVolume(0);
  EXPECT_FLOAT_EQ(al->masterGain(), 0);
  al->SetMasterVolume(0.8f);
  EXPECT_FLOAT_EQ(al->masterGain(), 0.8f);
}

TEST_F(OpenAlOutputTest, ManySourcesShareASmallPoolAndTheMusicKeepsItsVoice) {
  al->Play(1, {"music", "Music", 1, true});
  // Ten seconds of sound each, played once: long enough to be sounding still when checked.
  for (AudioSourceId id = 2; id <= 100; ++id) al->Play(id, {"music", "Radio", 1, false});
  EXPECT_EQ(al->voiceCount(), OpenAlOutput::kMaxVoices);
  EXPECT_TRUE(al->VoiceOf(1)->playing) << "the loop was spared";
  EXPECT_TRUE(al->VoiceOf(100)->playing) << "the newest sound is heard";
  EXPECT_FALSE(al->VoiceOf(2)) << "the oldest one-shot gave its voice up";

  // Stopped voices go to the next sources before any is cut.
  for (AudioSourceId id = 90; id <= 100; ++id) al->Stop(id);
  // Ids 90 to 100 gave up eleven voices and ids 200 to 210 ask for eleven, so the pool is full
  // again without cutting source 89.
  for (AudioSourceId id = 200; id < 211; ++id) al->Play(id, {"music", "Radio", 1, false});
  EXPECT_EQ(al->voiceCount(), OpenAlOutput::kMaxVoices);
  EXPECT_TRUE(al->VoiceOf(89)->playing);
  EXPECT_TRUE(al->VoiceOf(210)->playing);
}

TEST_F(OpenAlOutputTest, AnUnknownClipSilencesItsSourceAndIsLoggedOnce) {
  al->Play(1, {"music", "Music", 1, true});
  // The unknown clip still replaces the music on source 1 instead of leaving it sounding. Source 2
  // then asks for the same clip, and the log must stay at one line.
  al->Play(1, {"creak", "Door", 1, false});
  EXPECT_FALSE(al->VoiceOf(1)->playing);
  al->Play(2, {"creak", "Door", 1, false});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("creak"), std::string::npos);
}

// Clips made later: a source that plays one not made yet waits for it, as it was told.
TEST(OpenAlOutputLater, SourcesWaitForTheirClipsAndPlayAsToldOnceMade) {
  ASSERT_TRUE(kNullDevice);
  MemoryLog log;
  std::unique_ptr<AudioOutput> made = CreateOpenAlOutput(log, GameSounds(), ClipMaking::kInSteps);
  auto* al = dynamic_cast<OpenAlOutput*>(made.get());
  ASSERT_NE(al, nullptr);
  EXPECT_FALSE(al->clipsMade());
  EXPECT_EQ(al->ClipLength("music"), FindSoundClip("music")->seconds()) << "known before made";

  // Three sources wait in different states: one to play, one paused and one stopped. Each must
  // come out in its own state once its clip exists.
  al->Play(1, {"music", "Music", 0.5f, true});
  al->Play(2, {"ClickButton", "Click", 1, false});
  al->Pause(2);
  al->Play(3, {"BuyShopItem", "Buy", 1, false});
  al->Stop(3);
  EXPECT_TRUE(al->VoiceOf(1)->waiting);
  EXPECT_FALSE(al->VoiceOf(1)->playing);

  al->Prepare();
  EXPECT_TRUE(al->VoiceOf(1)->playing) << "what a source waits for is made first";
  EXPECT_TRUE(al->VoiceOf(1)->looping);
  EXPECT_FLOAT_EQ(al->VoiceOf(1)->gain, 0.5f);
  // The bound makes a clip that never gets made fail the next assertion instead of hanging the
  // run.
  for (int i = 0; i < 1000 && !al->clipsMade(); ++i) al->Prepare();
  ASSERT_TRUE(al->clipsMade());
  EXPECT_FALSE(al->VoiceOf(2)->playing) << "paused while waiting";
  EXPECT_FALSE(al->VoiceOf(2)->waiting);
  al->Resume(2);
  EXPECT_TRUE(al->VoiceOf(2)->playing);
  EXPECT_FALSE(al->VoiceOf(3)->playing) << "stopped while waiting";
  EXPECT_TRUE(log.lines().empty());

  std::unique_ptr<AudioOutput> threaded =
      CreateOpenAlOutput(log, GameSounds(), ClipMaking::kOnThread);
  auto* onThread = dynamic_cast<OpenAlOutput*>(threaded.get());
  ASSERT_NE(onThread, nullptr);
  onThread->Play(1, {"music", "Music", 1, true});
  // At 10 ms a turn this gives the thread at least ten seconds. Prepare is called here as well,
  // between the waits.
  for (int i = 0; i < 1000 && !onThread->clipsMade(); ++i) {
    onThread->Prepare();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(onThread->clipsMade());
  EXPECT_TRUE(onThread->VoiceOf(1)->playing);
}

// The engine's sources through the output: a source stops playing when its sound has ended.
class OpenAlSourceTest : public EngineFixture {
 protected:
  OpenAlSourceTest() : output(NullDeviceOutput(log)) { platform.audio = output.get(); }
  // The engine belongs to the base class, whose members outlive this class's own. Resetting it
  // here ends it while the output that the platform points to still exists.
  ~OpenAlSourceTest() override { engine.reset(); }
  std::unique_ptr<AudioOutput> output;
};

TEST_F(OpenAlSourceTest, ASourceIsPlayingForItsClipsLengthAndFallsSilentWhenHidden) {
  auto* al = dynamic_cast<OpenAlOutput*>(output.get());
  ASSERT_NE(al, nullptr);
  Scene& s = Load([](Scene& sc) {
    auto* click = sc.CreateObject("ClickButton")->AddComponent<AudioSource>();
    click->clip = "ClickButton";
    // Off, so that the click starts only at the explicit Play below; the music keeps the default
    // and starts by itself.
    click->playOnAwake = false;
    auto* music = sc.CreateObject("Music")->AddComponent<AudioSource>();
    music->clip = "music";
    music->loop = true;
  });
  auto* click = s.Find("ClickButton")->GetComponent<AudioSource>();
  click->Play();
  EXPECT_TRUE(click->isPlaying());
  EXPECT_EQ(al->VoiceOf(click->id())->clip, "click");
  // The extra 0.02 s carries the time past the clip's end rather than exactly onto it.
  Seconds(FindSoundClip("click")->seconds() + 0.02);
  EXPECT_FALSE(click->isPlaying()) << "a click lasts under 60 ms";

  const AudioSourceId music = s.Find("Music")->GetComponent<AudioSource>()->id();
  EXPECT_TRUE(al->VoiceOf(music)->playing) << "played on awake";
  // The music loops and would not end by itself, so its silence must come from the object being
  // hidden.
  s.Find("Music")->SetActive(false);
  EXPECT_FALSE(al->VoiceOf(music)->playing);
}
