/*
 * Drives a simulated advert network through the engine's frames and checks which answers reach the
 * listeners, in what order and in which frame. The recorder turns each callback into a line of
 * text that starts with the frame count, so one list comparison covers both timing and content.
 * Requests only queue; the answers come in a later frame, either by themselves or, in manual mode,
 * after the test has scripted them. The last test swaps in component listeners that ask again,
 * throw or are destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes every answer as a line with the frame it came in.
struct AnswerRecorder : AdsInitializationListener, AdsLoadListener, AdsShowListener {
  // The engine is borrowed and read at each note, so it must outlive the recorder's use.
  explicit AnswerRecorder(const Engine* e) : engine(e) {}
  void Note(const std::string& what) {
    lines.push_back(std::to_string(engine->time().frameCount) + " " + what);
  }
  void OnInitializationComplete() override { Note("init complete"); }
  void OnInitializationFailed(AdsInitializationError e, const std::string& m) override {
    // The error's name comes first, then the free message; a load failure with NoFill and "no
    // fill" ends in "no-fill no fill".
    Note(std::string("init failed ") + AdsErrorName(e) + " " + m);
  }
  void OnAdLoaded(const std::string& u) override { Note("loaded " + u); }
  void OnAdFailedToLoad(const std::string& u, AdsLoadError e, const std::string& m) override {
    Note("load failed " + u + " " + AdsErrorName(e) + " " + m);
  }
  void OnShowFailure(const std::string& u, AdsShowError e, const std::string&) override {
    Note("show failed " + u + " " + AdsErrorName(e));
  }
  void OnShowStart(const std::string& u) override { Note("start " + u); }
  void OnShowClick(const std::string& u) override { Note("click " + u); }
  void OnShowComplete(const std::string& u, AdsShowCompletionState s) override {
    Note("complete " + u + " " + AdsCompletionName(s));
  }
  const Engine* engine;
  std::vector<std::string> lines;
};

class SimulatedAdNetworkTest : public EngineFixture {
 protected:
  SimulatedAdNetworkTest() {
    // The network must be in the platform before the scene runs, as the engine's frames are what
    // make it answer.
    platform.ads = &network;
    Load([](Scene&) {});
  }
  // Initialised and with the unit loaded, the answers forgotten.
  void Ready(const std::string& unit) {
    // This uses up one frame, so tests that call it see their own answers from the next frame
    // number on.
    network.Initialize("game", true, &recorder);
    network.Load(unit, &recorder);
    Frames(1);
    recorder.lines.clear();
  }
  SimulatedAdNetwork network{&log};
  AnswerRecorder recorder{engine.get()};
};

TEST_F(SimulatedAdNetworkTest, AnswersByItselfAtTheNextFrameAndEndsAShowAfterFiveSeconds) {
  network.Initialize("game", true, &recorder);
  network.Load("Unit", &recorder);
  EXPECT_THAT(recorder.lines, IsEmpty()) << "nothing is answered inside a request";
  Frames(1);
  network.Show("Unit", &recorder);
  Frames(1);
  EXPECT_EQ(network.showing()->adUnitId, "Unit");
  EXPECT_TRUE(network.showing()->testMode);
  // The show starts in frame 2 and five seconds are 300 frames, so it is still up in frame 301 and
  // completes in frame 302.
  Frames(299);  // 4.98 s on screen
  EXPECT_TRUE(network.showing());
  Frames(1);
  EXPECT_FALSE(network.showing());
  EXPECT_THAT(recorder.lines, ElementsAre("1 init complete", "1 loaded Unit", "2 start Unit",
                                          "302 complete Unit completed"));
  EXPECT_THAT(network.loadedUnits(), IsEmpty()) << "a shown advert is used up";
}

TEST_F(SimulatedAdNetworkTest, RefusesShowsThatCannotRun) {
  network.Show("Early", &recorder);
  Frames(1);
  // The refusal also waits for the frame and is not given inside Show.
  EXPECT_THAT(recorder.lines, ElementsAre("1 show failed Early not-initialized"));
  Ready("Unit");
  network.Show("Other", &recorder);  // never loaded
  // Requests are answered in the order they were made: this one starts, so the next finds a show
  // already on screen within the same frame.
  network.Show("Unit", &recorder);
  network.Show("Unit", &recorder);  // the first is on screen
  Frames(1);
  EXPECT_THAT(recorder.lines, ElementsAre("3 show failed Other not-ready", "3 start Unit",
                                          "3 show failed Unit already-showing"));
  EXPECT_FALSE(network.Click() && network.Close() && network.Close());
}

TEST_F(SimulatedAdNetworkTest, CloseSkipsAndClickIsTold) {
  Ready("Unit");
  network.Show("Unit", &recorder);
  // The show starts in frame 2 and 60 frames end at 61, so the click and the close are both told
  // in frame 62.
  Frames(60);
  EXPECT_TRUE(network.Click());
  EXPECT_TRUE(network.Close());
  // The advert leaves the screen at once, although the listener hears of it a frame later.
  EXPECT_FALSE(network.showing());
  Frames(1);
  EXPECT_THAT(recorder.lines,
              ElementsAre("2 start Unit", "62 click Unit", "62 complete Unit skipped"));
  EXPECT_FALSE(network.Close()) << "nothing is on screen";
}

TEST_F(SimulatedAdNetworkTest, ManualModeWaitsForScriptedAnswers) {
  network.SetManual(true);
  network.Initialize("game-id", false, &recorder);
  network.Load("A", &recorder);
  network.Load("B", &recorder);
  network.Show("A", &recorder);
  Frames(600);
  EXPECT_THAT(recorder.lines, IsEmpty());
  EXPECT_EQ(network.Describe(),
            "mode manual\ninitialization asked\nloaded none\nshowing none\n"
            "waiting init \"game-id\"\nwaiting load A\nwaiting load B\nwaiting show A\n");

  // An empty result means that the answer was accepted; otherwise the result holds a text saying
  // why not. The argument works the same way round: no error stands for success.
  EXPECT_EQ(network.AnswerInitialization(std::nullopt), std::nullopt);
  // Each load answer goes to the oldest waiting load, so A fails here and the next line lets B
  // load.
  EXPECT_EQ(network.AnswerLoad(AdsLoadError::NoFill, "no fill"), std::nullopt);
  EXPECT_EQ(network.AnswerLoad(std::nullopt), std::nullopt);
  // A scripted start goes through even though the load of A was answered with a failure.
  EXPECT_EQ(network.AnswerShow(SimulatedAdNetwork::ShowAnswer::Start), std::nullopt);
  Frames(1);
  Frames(600);  // a manual show waits for its end, whatever its time
  // The time left stops at zero instead of going negative or ending the show.
  EXPECT_EQ(network.showing()->secondsLeft, 0);
  EXPECT_EQ(
      network.AnswerShow(SimulatedAdNetwork::ShowAnswer::Complete, AdsShowCompletionState::Skipped),
      std::nullopt);
  Frames(1);
  // The first four answers were scripted after frame 600 and arrive together in 601. Another 600
  // frames lead to 1201, so the scripted end arrives in 1202.
  EXPECT_THAT(recorder.lines,
              ElementsAre("601 init complete", "601 load failed A no-fill no fill", "601 loaded B",
                          "601 start A", "1202 complete A skipped"));
  EXPECT_THAT(network.Describe(), HasSubstr("initialization complete game \"game-id\"\n"));

  EXPECT_THAT(*network.AnswerLoad(std::nullopt), HasSubstr("no load waits"));
  EXPECT_THAT(*network.AnswerShow(SimulatedAdNetwork::ShowAnswer::Click), HasSubstr("no show"));
  EXPECT_THAT(*network.AnswerInitialization(AdsInitializationError::InternalError),
              HasSubstr("no initialisation"));
}

TEST_F(SimulatedAdNetworkTest, BackToAutomaticAnswersWhatWaits) {
  network.SetManual(true);
  network.Initialize("game", true, &recorder);
  Frames(5);
  // The request made in manual mode is kept over the switch and answered in the next frame, the
  // sixth.
  network.SetManual(false);
  Frames(1);
  EXPECT_THAT(recorder.lines, ElementsAre("6 init complete"));
}

// A listener component that asks again inside its answer, or throws.
class ReloadingListener : public ComponentOf<ReloadingListener>, public AdsLoadListener {
 public:
  void OnAdLoaded(const std::string& unit) override {
    // Counted before the throw, so a failing listener still shows that it was called.
    ++loads;
    if (fail) throw std::runtime_error("broken " + unit);
    // Asks from inside the answer, which must not be answered in the same pass or the loop would
    // have no end.
    network->Load(unit, this);
  }
  void OnAdFailedToLoad(const std::string&, AdsLoadError, const std::string&) override {}
  SimulatedAdNetwork* network = nullptr;
  bool fail = false;
  int loads = 0;
};

TEST_F(SimulatedAdNetworkTest, ListenersGoneOrFailingDoNotStopTheOthers) {
  Ready("Unit");
  GameObject* holder = engine->scene()->CreateObject("Holder");
  auto* asker = holder->AddComponent<ReloadingListener>();
  asker->network = &network;
  network.Load("Unit", asker);
  Frames(3);
  // Frames 2, 3 and 4 bring one answer each, and the last of them leaves another request waiting.
  EXPECT_EQ(asker->loads, 3) << "a request made in an answer is answered a frame later";

  auto* failing = engine->scene()->CreateObject("Failing")->AddComponent<ReloadingListener>();
  failing->fail = true;
  network.Load("Unit", failing);
  // Queued after the failing listener, so its line proves that the exception did not stop the
  // answers behind it.
  network.Load("Unit", &recorder);
  // The asker still has a request waiting when its object goes; its pointer must not be used after
  // the next frame.
  engine->scene()->Destroy(holder);
  Frames(1);
  EXPECT_EQ(failing->loads, 1);
  EXPECT_THAT(recorder.lines, ElementsAre("5 loaded Unit"));
  EXPECT_TRUE(log.Contains("ReloadingListener.OnAdLoaded on \"Failing\": broken Unit"));
  Frames(2);
  // A request whose listener threw counts as answered and is not tried again.
  EXPECT_EQ(failing->loads, 1);
}
