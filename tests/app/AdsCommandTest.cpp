/*
 * Runs ads script lines against a simulated network in manual mode, where a started initialisation
 * waits for a line to answer it. One test follows accepted answers through to the listener; the
 * other sends lines that must be refused and then checks that the initialisation is still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AdsCommand.h"
#include "app/ScriptDriver.h"
#include "engine/ads/SimulatedAdNetwork.h"

using ::testing::HasSubstr;

// Keeps the message of the last failed initialisation.
struct FailureMessage : AdsInitializationListener {
  void OnInitializationComplete() override { message = "complete"; }
  void OnInitializationFailed(AdsInitializationError e, const std::string& m) override {
    message = std::string(AdsErrorName(e)) + ":" + m;
  }
  std::string message;
};

// Returns nothing on success and the error text otherwise; what the command prints is dropped. The
// line needs at least one word, because erasing from an empty vector is undefined.
static std::optional<std::string> RunAds(SimulatedAdNetwork& network, const std::string& line) {
  std::vector<std::string> words = SplitCommandLine(line);
  words.erase(words.begin());  // "ads"
  std::string out;
  return RunAdsCommand(network, words, out);
}

TEST(AdsCommand, AnswersCarryTheirKindAndTheRestOfTheLineAsTheMessage) {
  struct Case {
    const char* line;
    const char* received;
  };
  // Unquoted words are joined again with single spaces, so the double space in the third line
  // disappears. A kind without a message leaves nothing after the colon.
  for (Case c : {Case{"ads answer init complete", "complete"},
                 Case{"ads answer init failed internal \"no network\"", "internal:no network"},
                 Case{"ads answer init failed ad-blocker blocked by  the user",
                      "ad-blocker:blocked by the user"},
                 Case{"ads answer init failed other", "other:"}}) {
    SimulatedAdNetwork network(nullptr);
    network.SetManual(true);
    FailureMessage listener;
    network.Initialize("game", true, &listener);
    ASSERT_EQ(RunAds(network, c.line), std::nullopt) << c.line;
    network.DeliverAnswers(0);
    EXPECT_EQ(listener.message, c.received) << c.line;
  }
}

TEST(AdsCommand, MalformedOrUnanswerableCommandsSayWhy) {
  // All cases share this network, so a line that was wrongly accepted could change what the later
  // ones meet.
  SimulatedAdNetwork network(nullptr);
  network.SetManual(true);
  FailureMessage listener;
  network.Initialize("game", true, &listener);
  struct Case {
    const char* line;
    const char* error;
  };
  for (Case c : {Case{"ads answer init failed", "names its kind"},
                 Case{"ads answer init failed offline", "no init failure is called offline"},
                 Case{"ads answer show complete finished", "completed, skipped or other"},
                 Case{"ads answer show start", "no show waits"},
                 Case{"ads answer load loaded", "no load waits"}, Case{"ads answer ping", "usage"},
                 Case{"ads close", "no advert is on screen"}, Case{"ads manual now", "usage"}}) {
    const std::optional<std::string> error = RunAds(network, c.line);
    ASSERT_TRUE(error) << c.line;
    EXPECT_THAT(*error, HasSubstr(c.error)) << c.line;
  }
  EXPECT_THAT(network.Describe(), HasSubstr("waiting init")) << "no error answered anything";
}
