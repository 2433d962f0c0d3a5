#pragma once
// The exact JSON writer: pieces laid out in the order they are given, no white space, strings as
// AppendJsonString writes them and floats as AppendFloatText does.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/json/JsonBytes.h"
#include "engine/json/JsonNumbers.h"
#include "engine/json/JsonString.h"

// Whether every byte is plain, eight at a time: the scan of the texts was most of a large save.
inline bool AllPlainJsonBytes(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  // Exact for "some byte of v is zero" and "some byte of v is below n" (n <= 128).
  const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  const auto hasBelow = [](std::uint64_t v, std::uint64_t n) {
    return (v - kOnes * n) & ~v & kHigh;
  };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, text.data() + i, 8);
    if ((w & kHigh) | hasBelow(w, 0x20) | hasZero(w ^ (kOnes * '"')) |
        hasZero(w ^ (kOnes * '\\'))) {
      return false;
    }
  }
  for (; i < text.size(); ++i) {
    if (!IsPlainJsonByte(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Writes through a raw pointer into the string, making room before each piece: a large document
// is tens of thousands of small pieces, and checked appends made up most of the time of a save.
class JsonTextOut {
 public:
  // Writes from byte `start` of out on, over whatever is there; out grows as needed.
  JsonTextOut(std::string& out, std::size_t start) : out_(out) {
    if (out_.size() < start + 256) out_.resize(start + 256);
    Point(start);
  }
  JsonTextOut(const JsonTextOut&) = delete;
  JsonTextOut& operator=(const JsonTextOut&) = delete;

  // Where the text written ends.
  std::size_t End() const { return static_cast<std::size_t>(p_ - out_.data()); }

  void Room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) Grow(n);
  }
  // Only after Room. Pieces are laid out through a local pointer: a store through a char pointer
  // may alias p_, which would make the compiler reload it after every byte.
  void Put(char c) { *p_++ = c; }
  void Put(const char* text, std::size_t n) {
    char* at = p_;
    std::memcpy(at, text, n);
    p_ = at + n;
  }
  // ,"name": or "name": (member names are plain identifiers: nothing to escape).
  template <std::size_t N>
  void Key(const char (&name)[N], bool first) {
    Room(N + 3);
    char* at = p_;
    if (!first) *at++ = ',';
    *at++ = '"';
    std::memcpy(at, name, N - 1);
    at += N - 1;
    *at++ = '"';
    *at++ = ':';
    p_ = at;
  }
  void Boolean(bool value) {
    Room(5);
    Put(value ? "true" : "false", value ? 4 : 5);
  }
  void Integer(std::int32_t value) {
    Room(11);
    p_ = std::to_chars(p_, end_, value).ptr;
  }
  void String(const std::string& text) {
    if (AllPlainJsonBytes(text)) {
      Room(text.size() + 2);  // the usual case: a UUID or a product name
      char* at = p_;
      *at++ = '"';
      std::memcpy(at, text.data(), text.size());
      at += text.size();
      *at++ = '"';
      p_ = at;
      return;
    }
    Text([&](std::string& piece) { AppendJsonString(text, piece); });
  }
  void Float(float value) {
    Text([&](std::string& piece) { AppendFloatText(value, piece); });
  }

 private:
  template <class F>
  void Text(F append) {
    scratch_.clear();
    append(scratch_);
    Room(scratch_.size());
    Put(scratch_.data(), scratch_.size());
  }
  void Grow(std::size_t n) {
    const std::size_t used = End();
    out_.resize(std::max(out_.size() * 2, used + n));
    Point(used);
  }
  void Point(std::size_t used) {
    p_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }

  std::string& out_;
  char* p_ = nullptr;
  char* end_ = nullptr;
  std::string scratch_;
};
