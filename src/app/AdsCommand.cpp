/*
 * Turns the words of an "ads" command into a single call on the simulated network. RunAdsCommand
 * deals with the bare command, the mode and the close control itself, and hands the rest to
 * Answer, which picks the call by the request in word 1 and the outcome in word 2. Failure answers
 * also go through ParseKind for word 3 and MessageFrom for what follows. An empty optional means
 * the command was accepted, and a command whose words don't parse returns its text before the
 * network is touched.
 */
#include "app/AdsCommand.h"

#include "engine/ads/SimulatedAdNetwork.h"

static const char* kUsage =
    "usage: ads [manual | automatic | close | answer init|load|show ANSWER [KIND] [MESSAGE]]";

// The words from first on, joined by spaces, without one pair of quotes around them.
static std::string MessageFrom(const std::vector<std::string>& args, std::size_t first) {
  // Stays empty when first is past the last word, so a failure without MESSAGE passes an empty
  // one.
  std::string text;
  for (std::size_t i = first; i < args.size(); ++i) {
    if (!text.empty()) text += ' ';
    text += args[i];
  }
  // A lone quote is both front and back; the length test keeps it as text. The words "no and fill"
  // join to "no fill" in quotes and lose the pair.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  return text;
}

// The type of kind selects the ParseAdsError overload, so init, load and show each accept their
// own failure names. Reads args[1] unchecked: Answer has already made sure of three words.
template <class Kind>
static std::optional<std::string> ParseKind(const std::vector<std::string>& args, Kind& kind) {
  if (args.size() < 4)
    return std::string("a failure names its kind: ads answer ") + args[1] +
           " failed KIND [MESSAGE]";
  if (!ParseAdsError(args[3], kind)) return "no " + args[1] + " failure is called " + args[3];
  return std::nullopt;
}

static std::optional<std::string> Answer(SimulatedAdNetwork& network,
                                         const std::vector<std::string>& args) {
  if (args.size() < 3) return std::string(kUsage);
  const std::string& kind = args[1];
  const std::string& answer = args[2];
  using ShowAnswer = SimulatedAdNetwork::ShowAnswer;
  if (kind == "init") {
    // The exact count sends "complete" with extra words on to the list of valid answers below.
    if (answer == "complete" && args.size() == 3) return network.AnswerInitialization(std::nullopt);
    if (answer != "failed") return std::string("init answers: complete, failed KIND [MESSAGE]");
    AdsInitializationError error{};
    if (auto e = ParseKind(args, error)) return e;
    return network.AnswerInitialization(error, MessageFrom(args, 4));
  }
  if (kind == "load") {
    if (answer == "loaded" && args.size() == 3) return network.AnswerLoad(std::nullopt);
    if (answer != "failed") return std::string("load answers: loaded, failed KIND [MESSAGE]");
    AdsLoadError error{};
    if (auto e = ParseKind(args, error)) return e;
    return network.AnswerLoad(error, MessageFrom(args, 4));
  }
  if (kind == "show") {
    if (answer == "start" && args.size() == 3) return network.AnswerShow(ShowAnswer::Start);
    if (answer == "click" && args.size() == 3) return network.AnswerShow(ShowAnswer::Click);
    if (answer == "complete" && args.size() == 4) {
      AdsShowCompletionState state{};
      if (!ParseAdsCompletion(args[3], state))
        return std::string("a show completes as completed, skipped or other");
      return network.AnswerShow(ShowAnswer::Complete, state);
    }
    if (answer == "failed") {
      AdsShowError error{};
      if (auto e = ParseKind(args, error)) return e;
      // The empty braces fill the completion state's place, which a failure has no value for.
      return network.AnswerShow(ShowAnswer::Failure, {}, error, MessageFrom(args, 4));
    }
    return std::string(
        "show answers: start, click, complete completed|skipped|other, failed KIND [MESSAGE]");
  }
  return std::string("ads answer takes init, load or show");
}

std::optional<std::string> RunAdsCommand(SimulatedAdNetwork& network,
                                         const std::vector<std::string>& args, std::string& out) {
  if (args.empty()) {
    out = network.Describe();
    return std::nullopt;
  }
  const std::string& verb = args[0];
  if ((verb == "manual" || verb == "automatic") && args.size() == 1) {
    network.SetManual(verb == "manual");
    return std::nullopt;
  }
  if (verb == "close" && args.size() == 1) {
    if (!network.Close()) return std::string("no advert is on screen");
    return std::nullopt;
  }
  if (verb == "answer") return Answer(network, args);
  return std::string(kUsage);
}
