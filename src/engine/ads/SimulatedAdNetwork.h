#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "engine/ads/AdsAnswerQueue.h"
#include "engine/ads/AdsListeners.h"
#include "engine/platform/AdvertService.h"

// The advert service of the desktop and of tests: a network that shows test adverts of its own.
// By itself it answers like a good connection: initialisation completes, a load succeeds and a
// show starts, each at the next frame; a started show completes after kShowSeconds of scene time,
// or as skipped when the player closes it. A show of a unit that is not loaded fails (not ready),
// and a shown unit must be loaded again. In manual mode it answers nothing by itself: requests
// wait until a script answers them (AnswerInitialization, AnswerLoad, AnswerShow), the oldest of
// their kind first. The window draws the running show from showing() and routes its close here.
class SimulatedAdNetwork final : public AdvertService {
 public:
  static constexpr double kShowSeconds = 5.0;

  explicit SimulatedAdNetwork(Log* log) : answers_(log) {}

  void Initialize(const std::string& gameId, bool testMode,
                  AdsInitializationListener* listener) override;
  void Load(const std::string& adUnitId, AdsLoadListener* listener) override;
  void Show(const std::string& adUnitId, AdsShowListener* listener) override;
  void DeliverAnswers(double sceneSeconds) override;

  enum class Initialization { NotAsked, Asked, Complete, Failed };
  struct Showing {
    std::string adUnitId;
    double secondsLeft;
    bool testMode;
  };

  void SetManual(bool manual) { manual_ = manual; }
  bool manual() const { return manual_; }
  Initialization initialization() const { return initialization_; }
  const std::set<std::string>& loadedUnits() const { return loaded_; }
  // The advert on screen: one whose show has started and not ended.
  std::optional<Showing> showing() const;

  // The player's close control on the advert on screen: it ends as skipped. False when none is on
  // screen.
  bool Close();
  // The player's tap on the advert on screen. False when none is on screen.
  bool Click();

  // Scripted answers to the oldest waiting request of their kind; an error text when none waits.
  // The answer reaches its listener at the next frame.
  std::optional<std::string> AnswerInitialization(std::optional<AdsInitializationError> failure,
                                                  const std::string& message = {});
  std::optional<std::string> AnswerLoad(std::optional<AdsLoadError> failure,
                                        const std::string& message = {});
  // A show answered with start goes on screen and waits for its end (complete or failure).
  enum class ShowAnswer { Start, Click, Complete, Failure };
  std::optional<std::string> AnswerShow(
      ShowAnswer answer, AdsShowCompletionState state = AdsShowCompletionState::Completed,
      AdsShowError error = AdsShowError::Other, const std::string& message = {});

  // The mode, the initialisation, the loaded units, the advert on screen and the waiting requests,
  // one a line.
  std::string Describe() const;

 private:
  struct InitRequest {
    std::string gameId;
    bool testMode;
    Ref<AdsInitializationListener> listener;
  };
  struct LoadRequest {
    std::string adUnitId;
    Ref<AdsLoadListener> listener;
  };
  struct ShowRequest {
    std::string adUnitId;
    Ref<AdsShowListener> listener;
    bool started = false;
    double secondsLeft = kShowSeconds;
  };

  using ShowIterator = std::deque<ShowRequest>::iterator;

  void AnswerByItself();
  void StartShow(ShowRequest& show);
  // Both return the request after the one that ended.
  ShowIterator EndShow(ShowIterator show, AdsShowCompletionState state);
  ShowIterator FailShow(ShowIterator show, AdsShowError error, const std::string& message);

  AdsAnswerQueue answers_;
  bool manual_ = false;
  Initialization initialization_ = Initialization::NotAsked;
  bool testMode_ = true;
  std::string gameId_;
  std::set<std::string> loaded_;
  std::deque<InitRequest> initRequests_;
  std::deque<LoadRequest> loadRequests_;
  std::deque<ShowRequest> showRequests_;
};
