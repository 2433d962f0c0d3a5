// The save reader. Whatever it accepts, written back and read again, is the same record, floats
// bit for bit, and the written text is the writer's own form: writing the second record gives
// the same bytes. Whatever it refuses, it says why.
//
// It also holds the save reader against the document reader (content, prefs) on the same text:
// both must take a text as JSON alike, and where both accept it, agree on every member the
// record has. Two differences are known, and counted rather than reported (the summary line
// at exit gives the counts):
// - a number beyond the double range (1e999) in a member the record does not have: the save
//   reader skips such a member's text without converting it, the document reader refuses it;
// - a member name twice in one object: the save reader reads both into the same record (for
//   an object, the second one's members over the first one's), the document reader keeps the
//   last value whole.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"
#include "engine/json/JsonNumbers.h"
#include "engine/json/JsonText.h"
#include "state/SaveJson.h"

using Json = nlohmann::ordered_json;

namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Every float of a record, in member order, as its bits: == holds 0.0 and -0.0 to be the same.
struct FloatBits {
  std::vector<std::uint32_t> bits;

  template <class T>
  void operator()(const char*, const T& value) {
    Add(value);
  }
  template <class T>
  void Add(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
      std::uint32_t b = 0;
      std::memcpy(&b, &value, sizeof b);
      bits.push_back(b);
    } else if constexpr (IsVector<T>::value) {
      for (const auto& element : value) Add(element);
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
      T::Members(value, *this);
    }
  }
};

std::vector<std::uint32_t> BitsOf(const SaveGame& record) {
  FloatBits floats;
  floats.Add(record);
  return floats.bits;
}

struct Noted {
  long hugeNumberInIgnoredMember = 0;
  long duplicateMember = 0;
  ~Noted() {
    std::fprintf(stderr,
                 "save and document readers: %ld texts differ on a huge number in an ignored "
                 "member, %ld on a duplicate member name\n",
                 hugeNumberInIgnoredMember, duplicateMember);
  }
};
Noted noted;

// Whether an object of the text (which the document reader accepted) names a member twice.
bool HasDuplicateMember(std::string_view text) {
  std::vector<std::set<std::string>> open;
  bool duplicate = false;
  const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second)
      duplicate = true;
    return true;
  };
  (void)Json::parse(text, watch, false);
  return duplicate;
}

float AsFloat(const Json& number) {
  const std::optional<float> f = FloatFromParsedDouble(number.get<double>());
  return f ? *f : 0.0f;
}

bool SameFloat(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The defaults of every member as the writer gives them, with one default element in each list
// for the members of list elements.
struct OneOfEach {
  template <class T>
  void operator()(const char*, T& value) {
    if constexpr (IsVector<T>::value) value.emplace_back();
  }
};

const Json& Defaults() {
  static const Json defaults = [] {
    SaveGame record;
    OneOfEach add;
    SaveGame::Members(record, add);
    return *ParseJsonText(SaveGameToJson(record), nullptr);
  }();
  return defaults;
}

// written: the record as the writer gave it, read as a document; given: the input text's
// document; defaults: the writer's defaults at the same place. Every member of the record holds
// the value the text gives it, or its default where the text has none.
bool Agree(const Json& written, const Json& given, const Json& defaults) {
  if (written.is_object()) {
    if (!given.is_object()) return false;
    for (const auto& [name, value] : written.items()) {
      const auto it = given.find(name);
      const Json& fallback = defaults.at(name);
      if (it != given.end() ? !Agree(value, *it, fallback)
                            : value != (value.is_array() ? Json::array() : fallback))
        return false;
    }
    return true;
  }
  if (written.is_array()) {
    if (!given.is_array() || written.size() != given.size()) return false;
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (!Agree(written[i], given[i], defaults.at(0))) return false;
    }
    return true;
  }
  if (written.is_number_float()) {
    if (!given.is_number()) return false;
    // The document reader's integers have no negative zero ("-0" reads 0) where the save reader
    // keeps the sign in a float member: for an integer literal the two agree on the value.
    if (given.is_number_integer()) return AsFloat(written) == AsFloat(given);
    return SameFloat(AsFloat(written), AsFloat(given));
  }
  if (written.is_number()) {
    return given.is_number_integer() && written.get<std::int64_t>() == given.get<std::int64_t>();
  }
  return written == given;
}

void CompareWithDocumentReader(std::string_view text, const std::optional<SaveGame>& record,
                               const std::string& saveError) {
  std::string documentError;
  const std::optional<Json> document = ParseJsonText(text, &documentError);
  if (record && !document) {
    if (documentError.find("outside the range of a number") != std::string::npos) {
      ++noted.hugeNumberInIgnoredMember;
      return;
    }
    Broken("the save reader accepts a text the document reader refuses: " + documentError);
  }
  if (!record && document && saveError.rfind("parse error", 0) == 0)
    Broken("the save reader finds a syntax error where the document reader finds none: " +
           saveError);
  if (!record || !document) return;
  const std::optional<Json> written = ParseJsonText(SaveGameToJson(*record), nullptr);
  if (!written) Broken("the document reader refuses the save writer's text");
  if (Agree(*written, *document, Defaults())) return;
  if (HasDuplicateMember(text)) {
    ++noted.duplicateMember;
    return;
  }
  Broken("the save reader and the document reader read different values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = InputText(data, size);
  std::string error;
  const std::optional<SaveGame> record = SaveGameFromJson(text, &error);
  CompareWithDocumentReader(text, record, error);
  if (!record) {
    if (error.empty()) Broken("a refused text without a reason");
    return 0;
  }

  const std::string written = SaveGameToJson(*record);
  // One object on one line: every control character of a text is escaped.
  if (written.empty() || written.front() != '{' || written.back() != '}' ||
      std::any_of(written.begin(), written.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
    Broken("the writer's text is not one object on one line: " + written);
  std::string againError;
  const std::optional<SaveGame> again = SaveGameFromJson(written, &againError);
  if (!again) Broken("the writer's text does not read: " + againError + "\n" + written);
  if (!(*again == *record) || BitsOf(*again) != BitsOf(*record))
    Broken("written and read again, the record differs:\n" + written);
  if (SaveGameToJson(*again) != written) Broken("the record read again writes other text");

  // A store writes over the text of its last save, which may be longer.
  std::string buffer(written.size() + 7, 'x');
  const std::size_t length = WriteSaveGameJson(*record, buffer);
  if (std::string_view(buffer).substr(0, length) != written)
    Broken("written over an older text, the record gives other text");
  return 0;
}
