#pragma once
// The one JSON reader of the game: save, prefs, language tables and content are all read with it.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/json/JsonBytes.h"

// Deeper nesting than this makes a text unreadable. Readers of JSON descend by recursion, as do
// the walks of what they build, so the stack they use must be bounded; the deepest file the game
// has (content: an object, its children, their components) nests seven levels and a save three,
// which leaves room to spare.
inline constexpr int kJsonMaxDepth = 16;

// Why a text could not be read, and where. The place (member names and list positions) is
// gathered inner first on the way out and joined only then, so that a read that succeeds builds
// no path texts.
struct JsonReadFailure {
  std::vector<std::string> innerFirst;  // "count", "[1]", "liquids"
  std::string what;
  bool syntax = false;  // not JSON at all: the place in the document means nothing

  void Within(std::string_view name) { innerFirst.emplace_back(name); }
  void AtIndex(std::size_t index);
  // "liquids[1].count: expected an integer, found a string"
  std::string Text() const;
};

// A strict JSON reader (RFC 8259, UTF-8) that callers pull values from, so that a text goes
// straight into the caller's records with no document tree in between: a large save loads in a
// few milliseconds, where building a tree first took tens. Every method that can fail returns
// false and fills failure().
class JsonReader {
 public:
  JsonReader(std::string_view text, JsonReadFailure& failure)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), failure_(failure) {}

  JsonReadFailure& failure() { return failure_; }

  // The next character after white space, or -1 at the end.
  int Peek() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    return p_ < end_ ? static_cast<unsigned char>(*p_) : -1;
  }
  void Take() { ++p_; }
  bool AtEnd() { return Peek() == -1; }
  void SkipByteOrderMark() {
    if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
  }

  // Fails with "parse error at byte N: what".
  bool Syntax(std::string_view what);
  // Around the values of an object or a list: refuses nesting deeper than kJsonMaxDepth.
  bool Enter() {
    if (++depth_ > kJsonMaxDepth) return TooDeep();
    OpenNames();
    return true;
  }
  void Leave() { --depth_; }

  // After a value of an object or a list: true when another one follows, false at the close (or
  // on a syntax error, with ok false).
  bool Next(char close, bool& ok) {
    const int c = Peek();
    if (c == ',') {
      Take();
      return true;
    }
    if (c == close) {
      Take();
      Leave();
      return false;
    }
    ok = Syntax(close == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
    return false;
  }

  // A string at the next character (a quote). Its text goes to out, or, when it holds no
  // escapes and raw is given, *raw points into the text instead and out is untouched.
  bool String(std::string& out, std::string_view* raw = nullptr) {
    Take();
    const char* run = p_;
    bool decoded = false;
    for (;;) {
      while (p_ < end_ && IsPlainJsonByte(static_cast<unsigned char>(*p_))) ++p_;
      if (p_ == end_) return Syntax("the text ends inside a string");
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c >= 0x80) {
        const std::size_t n =
            Utf8SequenceLength(std::string_view(p_, static_cast<std::size_t>(end_ - p_)));
        if (n == 0) return Syntax("a string that is not UTF-8");
        p_ += n;
        continue;
      }
      if (c < 0x20) return Syntax("a control character in a string");
      // A backslash: what came before goes out as it is, then the escaped character.
      if (!decoded) {
        out.clear();
        decoded = true;
      }
      out.append(run, p_);
      if (!Escape(out)) return false;
      run = p_;
    }
    if (!decoded && raw) {
      *raw = std::string_view(run, static_cast<std::size_t>(p_ - run));
    } else {
      if (!decoded) out.clear();
      out.append(run, p_);
      if (raw) *raw = out;
    }
    Take();
    return true;
  }

  // A number at the next character (a minus or a digit); integral when it has neither a
  // fraction nor an exponent. token is its text, which the caller converts to its own type.
  bool Number(std::string_view& token, bool& integral) {
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    if (p_ < end_ && *p_ == '0') {
      ++p_;
    } else if (!Digits()) {
      return Syntax("invalid number");
    }
    integral = true;
    if (p_ < end_ && *p_ == '.') {
      integral = false;
      ++p_;
      if (!Digits()) return Syntax("invalid number");
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      integral = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return Syntax("invalid number");
    }
    token = std::string_view(start, static_cast<std::size_t>(p_ - start));
    return true;
  }

  // true, false or null at the next character.
  bool Literal(std::string_view& word);

  // Reads the next value and forgets it, as for a member the caller does not have.
  bool Skip();

  // What the next value is ("a string", "a list", "an object", or the text of a number or a
  // literal), for a message that it is of the wrong type; false on a syntax error.
  bool Describe(std::string& what);

  // Fails with "expected EXPECTED, found WHAT THE NEXT VALUE IS".
  bool WrongType(const char* expected);

  // A member name and its ':' at the next character, inside an object just entered. A name the
  // object already has makes the text unreadable, for every reader alike: the game never writes
  // one twice, and readers that kept the first, the last or a merge of both would each read such
  // a file differently. The name goes to name (into the text, or into buffer when it holds
  // escapes).
  bool MemberName(std::string& buffer, std::string_view& name);

  // A buffer for member names that hold escapes.
  std::string& keyBuffer() { return key_; }

 private:
  bool Digits() {
    const char* start = p_;
    while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }
  bool TooDeep();
  void OpenNames();
  bool Hex4(unsigned& value);
  bool Escape(std::string& out);

  const char* begin_;
  const char* p_;
  const char* end_;
  JsonReadFailure& failure_;
  int depth_ = 0;
  std::string scratch_;  // strings that are read only to be skipped
  std::string key_;
  // The member names of each open object, by depth: a few compared in turn (their strings keep
  // their memory from object to object), more in a set, so that a huge object stays linear.
  struct MemberNames {
    std::vector<std::string> few;
    std::size_t count = 0;
    std::unordered_set<std::string> many;
    bool spilled = false;
  };
  std::vector<MemberNames> names_;
};
