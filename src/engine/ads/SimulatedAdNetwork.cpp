/*
 * Plays an advert network inside the process. Initialize, Load and Show merely queue requests; an
 * answer is chosen later, by AnswerByItself in automatic mode or by the Answer methods when called
 * from outside. Both ways post the listener's callback to answers_, and DeliverAnswers runs those
 * callbacks once a frame, after counting down the running shows. The initialisation state, the
 * loaded units and the queue of shows are shared by all these steps, and a show stays in its queue
 * until it ends or fails.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cstdio>

// Frame lengths are summed in floating point; a show due this much later still ends.
static constexpr double kTimeSlack = 1e-9;

void SimulatedAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                    AdsInitializationListener* listener) {
  // Asking again does not reset a finished initialisation: the state stays Complete or Failed
  // until the new request is answered.
  if (initialization_ == Initialization::NotAsked) initialization_ = Initialization::Asked;
  initRequests_.push_back({gameId, testMode, listener});
}

void SimulatedAdNetwork::Load(const std::string& adUnitId, AdsLoadListener* listener) {
  loadRequests_.push_back({adUnitId, listener});
}

void SimulatedAdNetwork::Show(const std::string& adUnitId, AdsShowListener* listener) {
  showRequests_.push_back({adUnitId, listener});
}

void SimulatedAdNetwork::DeliverAnswers(double sceneSeconds) {
  for (ShowRequest& show : showRequests_) {
    // The countdown comes before any show is started below, so a new show keeps its full time
    // until the next frame. It also runs in manual mode, where a show at zero stays until it is
    // answered or closed.
    if (show.started) show.secondsLeft = std::max(0.0, show.secondsLeft - sceneSeconds);
  }
  if (!manual_) AnswerByItself();
  // Delivery comes last, so answers chosen above reach their listeners in this same call. Requests
  // made by those listeners enter queues that AnswerByItself has already passed, and so wait a
  // frame.
  answers_.Deliver();
}

// Every request that waits now is answered; those its answers make wait for the next frame.
void SimulatedAdNetwork::AnswerByItself() {
  // Finished shows leave first; otherwise a show waiting in the same frame would fail as
  // AlreadyShowing. Both branches give the next iterator, since EndShow erases its element.
  for (auto show = showRequests_.begin(); show != showRequests_.end();) {
    show = show->started && show->secondsLeft <= kTimeSlack
               ? EndShow(show, AdsShowCompletionState::Completed)
               : show + 1;
  }
  // Initialisations are answered before loads and loads before shows, so all three requested in
  // one frame can succeed together. Each answer removes the front request, which ends these loops.
  while (!initRequests_.empty()) {
    AnswerInitialization(std::nullopt);
  }
  while (!loadRequests_.empty()) {
    if (initialization_ == Initialization::Complete) {
      AnswerLoad(std::nullopt);
    } else {
      AnswerLoad(AdsLoadError::InitializeFailed, "the advert service is not initialised");
    }
  }
  for (auto show = showRequests_.begin(); show != showRequests_.end();) {
    if (show->started) {
      ++show;
      continue;
    }
    if (initialization_ != Initialization::Complete) {
      // The checks see what this pass has already done: of two loaded units waiting together, the
      // first starts and the second fails as AlreadyShowing.
      show = FailShow(show, AdsShowError::NotInitialized, "the advert service is not initialised");
    } else if (showing()) {
      show = FailShow(show, AdsShowError::AlreadyShowing, "another advert is on screen");
    } else if (loaded_.count(show->adUnitId) == 0) {
      show =
          FailShow(show, AdsShowError::NotReady, "no advert of " + show->adUnitId + " is loaded");
    } else {
      StartShow(*show);
      ++show;
    }
  }
}

void SimulatedAdNetwork::StartShow(ShowRequest& show) {
  show.started = true;
  show.secondsLeft = kShowSeconds;
  loaded_.erase(show.adUnitId);  // a shown advert is used up
  // The unit name is copied into the callback because the request may be erased before the answer
  // is delivered.
  answers_.Post(show.listener, "OnShowStart",
                [unit = show.adUnitId](AdsShowListener& l) { l.OnShowStart(unit); });
}

// Posts before erasing, as the listener and unit are read from the element. The returned iterator
// points to the following request, for callers that go on looping.
SimulatedAdNetwork::ShowIterator SimulatedAdNetwork::EndShow(ShowIterator show,
                                                             AdsShowCompletionState state) {
  answers_.Post(
      show->listener, "OnShowComplete",
      [unit = show->adUnitId, state](AdsShowListener& l) { l.OnShowComplete(unit, state); });
  return showRequests_.erase(show);
}

SimulatedAdNetwork::ShowIterator SimulatedAdNetwork::FailShow(ShowIterator show, AdsShowError error,
                                                              const std::string& message) {
  answers_.Post(show->listener, "OnShowFailure",
                [unit = show->adUnitId, error, message](AdsShowListener& l) {
                  l.OnShowFailure(unit, error, message);
                });
  return showRequests_.erase(show);
}

std::optional<SimulatedAdNetwork::Showing> SimulatedAdNetwork::showing() const {
  for (const ShowRequest& show : showRequests_) {
    if (show.started) return Showing{show.adUnitId, show.secondsLeft, testMode_};
  }
  return std::nullopt;
}

bool SimulatedAdNetwork::Close() {
  for (auto show = showRequests_.begin(); show != showRequests_.end(); ++show) {
    if (!show->started) continue;
    // Closed before its end: skipped; after it (a manual show waiting for its answer): completed.
    EndShow(show, show->secondsLeft > kTimeSlack ? AdsShowCompletionState::Skipped
                                                 : AdsShowCompletionState::Completed);
    return true;
  }
  return false;
}

// A click leaves the show and its remaining time as they were; false means that no advert is on
// screen.
bool SimulatedAdNetwork::Click() {
  for (const ShowRequest& show : showRequests_) {
    if (!show.started) continue;
    answers_.Post(show.listener, "OnShowClick",
                  [unit = show.adUnitId](AdsShowListener& l) { l.OnShowClick(unit); });
    return true;
  }
  return false;
}

// Answers the oldest request. An empty result means success; otherwise the text says why nothing
// was answered. The game identifier and test mode are adopted here, on failure too, and not when
// Initialize is called.
std::optional<std::string> SimulatedAdNetwork::AnswerInitialization(
    std::optional<AdsInitializationError> failure, const std::string& message) {
  if (initRequests_.empty()) return std::string("no initialisation waits for an answer");
  InitRequest request = std::move(initRequests_.front());
  initRequests_.pop_front();
  gameId_ = request.gameId;
  testMode_ = request.testMode;
  if (failure) {
    initialization_ = Initialization::Failed;
    answers_.Post(request.listener, "OnInitializationFailed",
                  [error = *failure, message](AdsInitializationListener& l) {
                    l.OnInitializationFailed(error, message);
                  });
  } else {
    initialization_ = Initialization::Complete;
    answers_.Post(request.listener, "OnInitializationComplete",
                  [](AdsInitializationListener& l) { l.OnInitializationComplete(); });
  }
  return std::nullopt;
}

// The initialisation state is not consulted here; AnswerByItself checks it before choosing success
// or failure.
std::optional<std::string> SimulatedAdNetwork::AnswerLoad(std::optional<AdsLoadError> failure,
                                                          const std::string& message) {
  if (loadRequests_.empty()) return std::string("no load waits for an answer");
  LoadRequest request = std::move(loadRequests_.front());
  loadRequests_.pop_front();
  if (failure) {
    answers_.Post(request.listener, "OnAdFailedToLoad",
                  [unit = request.adUnitId, error = *failure, message](AdsLoadListener& l) {
                    l.OnAdFailedToLoad(unit, error, message);
                  });
  } else {
    // The unit is recorded before the callback runs, so a Show requested from OnAdLoaded finds it
    // loaded.
    loaded_.insert(request.adUnitId);
    answers_.Post(request.listener, "OnAdLoaded",
                  [unit = request.adUnitId](AdsLoadListener& l) { l.OnAdLoaded(unit); });
  }
  return std::nullopt;
}

std::optional<std::string> SimulatedAdNetwork::AnswerShow(ShowAnswer answer,
                                                          AdsShowCompletionState state,
                                                          AdsShowError error,
                                                          const std::string& message) {
  // Start looks for the first request not yet started; the other answers take the front one.
  // Neither initialisation nor loading is checked, so the caller alone decides the outcome.
  auto show = showRequests_.begin();
  if (answer == ShowAnswer::Start) {
    show = std::find_if(showRequests_.begin(), showRequests_.end(),
                        [](const ShowRequest& s) { return !s.started; });
  }
  if (show == showRequests_.end()) return std::string("no show waits for that answer");
  switch (answer) {
    case ShowAnswer::Start:
      StartShow(*show);
      break;
    case ShowAnswer::Click:
      answers_.Post(show->listener, "OnShowClick",
                    [unit = show->adUnitId](AdsShowListener& l) { l.OnShowClick(unit); });
      break;
    case ShowAnswer::Complete:
      EndShow(show, state);
      break;
    case ShowAnswer::Failure:
      FailShow(show, error, message);
      break;
  }
  return std::nullopt;
}

static const char* InitializationName(SimulatedAdNetwork::Initialization i) {
  switch (i) {
    case SimulatedAdNetwork::Initialization::NotAsked:
      return "not asked";
    case SimulatedAdNetwork::Initialization::Asked:
      return "asked";
    case SimulatedAdNetwork::Initialization::Complete:
      return "complete";
    case SimulatedAdNetwork::Initialization::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

// Builds a line-by-line report of the state without changing it.
std::string SimulatedAdNetwork::Describe() const {
  std::string out = manual_ ? "mode manual\n" : "mode automatic\n";
  out += "initialization ";
  out += InitializationName(initialization_);
  // The game identifier is stored when a request is answered, so before that there is none to
  // print.
  if (initialization_ == Initialization::Complete || initialization_ == Initialization::Failed) {
    out += " game \"" + gameId_ + "\"" + (testMode_ ? " test" : "");
  }
  out += "\nloaded";
  if (loaded_.empty()) out += " none";
  for (const std::string& unit : loaded_) out += " " + unit;
  out += "\n";
  if (const std::optional<Showing> s = showing()) {
    char left[32];
    // One decimal is kept: 4.26 seconds prints as 4.3.
    std::snprintf(left, sizeof left, "%.1f", s->secondsLeft);
    out += "showing " + s->adUnitId + " " + left + " s left\n";
  } else {
    out += "showing none\n";
  }
  for (const InitRequest& r : initRequests_) out += "waiting init \"" + r.gameId + "\"\n";
  for (const LoadRequest& r : loadRequests_) out += "waiting load " + r.adUnitId + "\n";
  for (const ShowRequest& r : showRequests_) {
    // A started show is left out, having been reported as showing above.
    if (!r.started) out += "waiting show " + r.adUnitId + "\n";
  }
  return out;
}
