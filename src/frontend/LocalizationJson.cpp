#include "frontend/LocalizationJson.h"

#include <stdexcept>
#include <utility>

#include "engine/json/JsonReader.h"

// Pulls the entries straight from the game's JSON reader into the record: a table of a few
// thousand entries is read on every main scene load. The whole text is read even after a fault in
// the entries, so that a text that is not JSON at all is named as such first.
class LocalizationReader {
 public:
  LocalizationReader(std::string_view text, JsonReadFailure& failure) : in_(text, failure) {}

  LocalizationData data;

  // false: the text is not JSON (the reader's failure says why).
  bool Read() {
    in_.SkipByteOrderMark();
    if (in_.Peek() != '{') {
      rootError_ = "not a JSON object";
      if (!in_.Skip()) return false;
    } else if (!Members(
                   [&](std::string_view name) { return name == "items" ? Items() : in_.Skip(); })) {
      return false;
    }
    return in_.AtEnd() || in_.Syntax("text after the value");
  }

  // The first fault in the entries, when the text is JSON.
  std::string Error() const {
    if (!rootError_.empty()) return rootError_;
    if (!itemsSeen_) return "items is not a list";
    return itemsError_;
  }

 private:
  struct Slot {
    bool isText = false;
    std::string text;
  };

  // The members of the object at the next character, each value read by member(name).
  template <class F>
  bool Members(F member) {
    if (!in_.Enter()) return false;
    in_.Take();
    if (in_.Peek() == '}') {
      in_.Take();
      in_.Leave();
      return true;
    }
    bool ok = true;
    do {
      std::string_view name;
      if (!in_.MemberName(in_.keyBuffer(), name)) return false;
      if (!member(name)) return false;
    } while (in_.Next('}', ok));
    return ok;
  }

  bool Items() {
    itemsSeen_ = true;
    itemsError_.clear();
    data.items.clear();
    if (in_.Peek() != '[') {
      itemsError_ = "items is not a list";
      return in_.Skip();
    }
    if (!in_.Enter()) return false;
    in_.Take();
    if (in_.Peek() == ']') {
      in_.Take();
      in_.Leave();
      return true;
    }
    bool ok = true;
    std::size_t index = 0;
    do {
      if (!Entry(index++)) return false;
    } while (in_.Next(']', ok));
    return ok;
  }

  bool Entry(std::size_t index) {
    const auto fault = [&](const std::string& what) {
      if (itemsError_.empty()) itemsError_ = "items[" + std::to_string(index) + "]" + what;
    };
    if (in_.Peek() != '{') {
      fault(" is not an object");
      return in_.Skip();
    }
    key_ = {};
    value_ = {};
    const bool read = Members([&](std::string_view name) {
      if (name == "key") return Text(key_);
      if (name == "value") return Text(value_);
      return in_.Skip();
    });
    if (!read) return false;
    if (!key_.isText) {
      fault(".key is not a text");
    } else if (!value_.isText) {
      fault(".value is not a text");
    } else if (itemsError_.empty()) {
      data.items.push_back({std::move(key_.text), std::move(value_.text)});
    }
    return true;
  }

  bool Text(Slot& slot) {
    slot.isText = in_.Peek() == '"';
    return slot.isText ? in_.String(slot.text) : in_.Skip();
  }

  JsonReader in_;
  bool itemsSeen_ = false;
  Slot key_;
  Slot value_;
  std::string rootError_;
  std::string itemsError_;
};

LocalizationData ParseLocalizationData(std::string_view text, const std::string& source) {
  JsonReadFailure failure;
  LocalizationReader reader(text, failure);
  const std::string error = reader.Read() ? reader.Error() : failure.Text();
  if (!error.empty()) throw std::runtime_error("Language file " + source + ": " + error);
  return std::move(reader.data);
}
