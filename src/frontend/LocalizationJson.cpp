#include "frontend/LocalizationJson.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/resources/JsonText.h"

// Fills the record straight from the parser's events. No document tree is built: a table of a few
// thousand entries is read on every main scene load, and the depth-filtering tree builder rescans
// the whole list after each entry.
class LocalizationReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit LocalizationReader(int maxDepth) : maxDepth_(maxDepth) {}

  LocalizationData data;

  // The first fault, in the order a reader of the whole document would name it.
  std::string Error() const {
    if (!syntaxError_.empty()) return syntaxError_;
    if (!rootError_.empty()) return rootError_;
    if (!itemsSeen_) return "items is not a list";
    return itemsError_;
  }

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool) override { return Scalar(nullptr); }
  bool number_integer(number_integer_t) override { return Scalar(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(nullptr); }
  bool string(string_t& text) override { return Scalar(&text); }
  bool binary(binary_t&) override { return Scalar(nullptr); }
  bool start_object(std::size_t) override { return Open(Kind::Object); }
  bool start_array(std::size_t) override { return Open(Kind::Array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    member_ = Member::Other;
    if (frames_.back() == Frame::Root && name == "items") member_ = Member::Items;
    if (frames_.back() == Frame::Entry && name == "key") member_ = Member::Key;
    if (frames_.back() == Frame::Entry && name == "value") member_ = Member::Value;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    syntaxError_ = e.what();
    return false;
  }

 private:
  enum class Kind { Scalar, Object, Array };
  enum class Frame { Root, Items, Entry, Ignored };
  enum class Member { Other, Items, Key, Value };
  struct Slot {
    bool isText = false;
    std::string text;
  };

  // A value met at the current place (text set when it is a text); gives what a container opened
  // here is.
  Frame Place(Kind kind, string_t* text) {
    if (frames_.empty()) {
      if (kind != Kind::Object) rootError_ = "not a JSON object";
      return kind == Kind::Object ? Frame::Root : Frame::Ignored;
    }
    switch (frames_.back()) {
      case Frame::Root:
        if (member_ != Member::Items) return Frame::Ignored;
        // A later "items" replaces an earlier one, as it would in a parsed document.
        itemsSeen_ = true;
        itemsError_ = kind == Kind::Array ? "" : "items is not a list";
        data.items.clear();
        index_ = 0;
        return kind == Kind::Array ? Frame::Items : Frame::Ignored;
      case Frame::Items:
        if (kind != Kind::Object && itemsError_.empty()) {
          itemsError_ = "items[" + std::to_string(index_) + "] is not an object";
        }
        ++index_;
        key_ = {};
        value_ = {};
        return kind == Kind::Object ? Frame::Entry : Frame::Ignored;
      case Frame::Entry:
        if (member_ == Member::Key || member_ == Member::Value) {
          Slot& slot = member_ == Member::Key ? key_ : value_;
          slot.isText = text != nullptr;
          // Copied, not moved: the parser's buffer keeps its size for the next text.
          if (text) slot.text = *text;
        }
        return Frame::Ignored;
      case Frame::Ignored:
        return Frame::Ignored;
    }
    return Frame::Ignored;
  }

  bool Scalar(string_t* text) {
    Place(Kind::Scalar, text);
    return true;
  }

  bool Open(Kind kind) {
    if (static_cast<int>(frames_.size()) >= maxDepth_) {
      syntaxError_ = "nesting deeper than " + std::to_string(maxDepth_) + " levels";
      return false;
    }
    frames_.push_back(Place(kind, nullptr));
    return true;
  }

  bool Close() {
    if (frames_.back() == Frame::Entry && itemsError_.empty()) {
      const std::string at = "items[" + std::to_string(index_ - 1) + "].";
      if (!key_.isText) {
        itemsError_ = at + "key is not a text";
      } else if (!value_.isText) {
        itemsError_ = at + "value is not a text";
      } else {
        data.items.push_back({std::move(key_.text), std::move(value_.text)});
      }
    }
    frames_.pop_back();
    return true;
  }

  const int maxDepth_;
  std::vector<Frame> frames_;
  Member member_ = Member::Other;
  bool itemsSeen_ = false;
  std::size_t index_ = 0;
  Slot key_;
  Slot value_;
  std::string syntaxError_;
  std::string rootError_;
  std::string itemsError_;
};

LocalizationData ParseLocalizationData(std::string_view text, const std::string& source) {
  LocalizationReader reader(kJsonMaxDepth);
  nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
  const std::string error = reader.Error();
  if (!error.empty()) throw std::runtime_error("Language file " + source + ": " + error);
  return std::move(reader.data);
}
