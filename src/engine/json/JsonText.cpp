/*
 * Builds an ordered JSON document from text by pulling values out of JsonReader. ReadValue
 * recurses through lists and objects and fills each element in place, so a failure at any level
 * returns false up to ParseJsonText, which drops the partial document and hands out the message.
 */
#include "engine/json/JsonText.h"

#include <charconv>
#include <cstdint>
#include <utility>

using Json = nlohmann::ordered_json;

// Integers stay exact where 64 bits hold them: signed with a minus, unsigned without. A larger
// one, such as 18446744073709551616, falls through to double.
static bool ReadNumber(JsonReader& in, Json& out) {
  std::string_view token;
  bool integral = false;
  if (!in.Number(token, integral)) return false;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (integral) {
    if (token.front() == '-') {
      std::int64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc()) {
        out = value;
        return true;
      }
    } else {
      std::uint64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc()) {
        out = value;
        return true;
      }
    }
  }
  double value = 0;
  // Text such as 1e999 is refused rather than stored as infinity.
  if (std::from_chars(first, last, value).ec != std::errc()) {
    in.failure().what = std::string(token) + " is outside the range of a number";
    return false;
  }
  out = value;
  return true;
}

// Depth is bounded by the reader, so the recursion is too.
static bool ReadValue(JsonReader& in, Json& out) {
  const int c = in.Peek();
  if (c == '"') {
    std::string text;
    if (!in.String(text)) return false;
    out = std::move(text);
    return true;
  }
  if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber(in, out);
  if (c == '{' || c == '[') {
    const char close = c == '{' ? '}' : ']';
    if (!in.Enter()) return false;
    in.Take();
    out = close == '}' ? Json::object() : Json::array();
    if (in.Peek() == close) {
      in.Take();
      in.Leave();
      return true;
    }
    bool ok = true;
    std::string key;
    do {
      if (close == ']') {
        out.push_back(Json());
        if (!ReadValue(in, out.back())) return false;
        // In a do-while, continue still evaluates the condition, so Next runs after list elements
        // too.
        continue;
      }
      std::string_view name;
      if (!in.MemberName(key, name)) return false;
      // MemberName has refused repeats, so this always adds a new member.
      if (!ReadValue(in, out[std::string(name)])) return false;
    } while (in.Next(close, ok));
    return ok;
  }
  if (c == -1) return in.Syntax("the text ends where a value belongs");
  std::string_view word;
  if (!in.Literal(word)) return false;
  if (word == "null") {
    out = nullptr;
  } else {
    out = word == "true";
  }
  return true;
}

std::optional<Json> ParseJsonText(std::string_view text, std::string* error) {
  JsonReadFailure failure;
  JsonReader in(text, failure);
  in.SkipByteOrderMark();
  Json document;
  // Syntax returns false, so trailing text records its error and makes the condition true.
  if (!ReadValue(in, document) || (!in.AtEnd() && !in.Syntax("text after the value"))) {
    if (error) *error = failure.Text();
    return std::nullopt;
  }
  return document;
}
