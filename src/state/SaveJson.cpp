#include "state/SaveJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

// Stands for any visitor in the test of whether a type is a record.
struct SaveAnyVisitor {
  template <class... A>
  void operator()(A&&...) {}
};

template <class T>
concept SaveRecord = requires(T& record, SaveAnyVisitor& visitor) { T::Members(record, visitor); };

template <class T>
struct IsSaveList : std::false_type {};
template <class E, class A>
struct IsSaveList<std::vector<E, A>> : std::true_type {};

// ---------------------------------------------------------------- writing

// Bytes of the text that the JSON writer copies unchanged.
static constexpr std::array<bool, 256> kPlainJsonByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();
static bool IsPlainAscii(unsigned char c) { return kPlainJsonByte[c]; }

// Whether every byte is plain, eight at a time: the scan of the texts was most of a large save.
static bool AllPlain(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  // Exact for "some byte of v is zero" and "some byte of v is below n" (n <= 128).
  const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
  const auto hasBelow = [](std::uint64_t v, std::uint64_t n) { return (v - kOnes * n) & ~v & kHigh; };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, text.data() + i, 8);
    if ((w & kHigh) | hasBelow(w, 0x20) | hasZero(w ^ (kOnes * '"')) | hasZero(w ^ (kOnes * '\\'))) {
      return false;
    }
  }
  for (; i < text.size(); ++i) {
    if (!IsPlainAscii(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Writes through a raw pointer into the string, making room before each piece: a large record is
// tens of thousands of small pieces, and checked appends made up most of the time of a save.
class SaveTextOut {
 public:
  // Writes from byte `start` of out on, over whatever is there; out grows as needed.
  SaveTextOut(std::string& out, std::size_t start) : out_(out) {
    if (out_.size() < start + 256) out_.resize(start + 256);
    Point(start);
  }
  SaveTextOut(const SaveTextOut&) = delete;
  SaveTextOut& operator=(const SaveTextOut&) = delete;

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
  void Integer(std::int32_t value) {
    Room(11);
    p_ = std::to_chars(p_, end_, value).ptr;
  }
  void String(const std::string& text) {
    if (AllPlain(text)) {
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

template <class T>
static void WriteValue(const T& value, SaveTextOut& out);

// Visits the members of one record and writes them as "name":value pairs.
class SaveMemberWriter {
 public:
  explicit SaveMemberWriter(SaveTextOut& out) : out_(out) {}

  template <std::size_t N, class T>
  void operator()(const char (&name)[N], const T& member) {
    out_.Key(name, first_);
    first_ = false;
    WriteValue(member, out_);
  }

 private:
  SaveTextOut& out_;
  bool first_ = true;
};

template <class T>
static void WriteValue(const T& value, SaveTextOut& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Room(5);
    out.Put(value ? "true" : "false", value ? 4 : 5);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    out.Integer(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (IsSaveList<T>::value) {
    out.Room(2);
    out.Put('[');
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) {
        out.Room(1);
        out.Put(',');
      }
      WriteValue(value[i], out);
    }
    out.Room(1);
    out.Put(']');
  } else if constexpr (SaveRecord<T>) {
    out.Room(1);
    out.Put('{');
    SaveMemberWriter writer(out);
    T::Members(value, writer);
    out.Room(1);
    out.Put('}');
  } else {
    static_assert(sizeof(T) == 0, "a save record member of a type the file cannot hold");
  }
}

// The length of the valid UTF-8 sequence at the start of s (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
static std::size_t Utf8SequenceLength(std::string_view s) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) {
    return i < s.size() && at(i) >= lo && at(i) <= hi;
  };
  const unsigned lead = at(0);
  if (lead >= 0xC2 && lead <= 0xDF) return inRange(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = lead == 0xED ? 0x9F : 0xBF;
    return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;
    return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// ---------------------------------------------------------------- reading

// The place of a failure (member names and list positions) is gathered inner first on the way
// out and joined only then, so that a read that succeeds builds no path texts.
struct SaveReadFailure {
  std::vector<std::string> innerFirst;  // "count", "[1]", "liquids"
  std::string what;
  bool syntax = false;  // not JSON at all: the place in the record means nothing
  void Within(std::string_view name) { innerFirst.emplace_back(name); }
  void AtIndex(std::size_t index) {
    std::string part = "[";  // appended, not "[" + text: GCC 12 misreads that at -O2 (-Wrestrict)
    part += std::to_string(index);
    part += ']';
    innerFirst.push_back(std::move(part));
  }
  std::string Text() const {
    if (syntax || innerFirst.empty()) return what;
    std::string where;
    for (auto part = innerFirst.rbegin(); part != innerFirst.rend(); ++part) {
      if (!where.empty() && part->front() != '[') where += '.';
      where += *part;
    }
    return where + ": " + what;
  }
};

// A strict JSON reader (RFC 8259) that the record readers pull values from, so that the file
// goes straight into the records with no document tree in between: a large file loads in a few
// milliseconds, where building a tree first took tens.
class SaveJsonReader {
 public:
  SaveJsonReader(std::string_view text, SaveReadFailure& failure)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), failure_(failure) {}

  SaveReadFailure& failure() { return failure_; }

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

  bool Syntax(std::string_view what) {
    failure_.syntax = true;
    failure_.what = "parse error at byte " + std::to_string(p_ - begin_) + ": ";
    failure_.what += what;
    return false;
  }
  bool Enter() {
    if (++depth_ <= kSaveJsonMaxDepth) return true;
    failure_.syntax = true;
    failure_.what = "nesting deeper than " + std::to_string(kSaveJsonMaxDepth) + " levels";
    return false;
  }
  void Leave() { --depth_; }

  // After a value of an object or a list: true when another one follows, false at the close (or
  // on a syntax error, with *ok false).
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

  // A string at p_ (a quote). Its text goes to out, or, when it holds no escapes, *raw points
  // into the text instead and out is untouched.
  bool String(std::string& out, std::string_view* raw = nullptr) {
    Take();
    const char* run = p_;
    bool decoded = false;
    for (;;) {
      while (p_ < end_ && IsPlainAscii(static_cast<unsigned char>(*p_))) ++p_;
      if (p_ == end_) return Syntax("the text ends inside a string");
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c >= 0x80) {
        const std::size_t n = Utf8SequenceLength(std::string_view(p_, static_cast<std::size_t>(end_ - p_)));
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

  // A number at p_; integral when it has neither a fraction nor an exponent.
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

  // true, false or null at p_.
  bool Literal(std::string_view& word) {
    for (const std::string_view w : {"true", "false", "null"}) {
      if (static_cast<std::size_t>(end_ - p_) >= w.size() && std::string_view(p_, w.size()) == w) {
        p_ += w.size();
        word = w;
        return true;
      }
    }
    return Syntax("unexpected character");
  }

  // Reads the next value and forgets it, as for a member the record does not have.
  bool Skip() {
    const int c = Peek();
    if (c == '"') return String(scratch_);
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      if (!Enter()) return false;
      Take();
      if (Peek() == close) {
        Take();
        Leave();
        return true;
      }
      bool ok = true;
      do {
        if (close == '}') {
          if (Peek() != '"') return Syntax("expected a member name");
          if (!String(scratch_)) return false;
          if (Peek() != ':') return Syntax("expected ':'");
          Take();
        }
        if (!Skip()) return false;
      } while (Next(close, ok));
      return ok;
    }
    std::string_view token;
    bool integral = false;
    if (c == '-' || (c >= '0' && c <= '9')) return Number(token, integral);
    if (c == -1) return Syntax("the text ends where a value belongs");
    return Literal(token);
  }

  // What the next value is, for a message that it is of the wrong type; false on a syntax error.
  bool Describe(std::string& what) {
    const int c = Peek();
    std::string_view token;
    bool integral = false;
    if (c == '"') {
      what = "a string";
    } else if (c == '[') {
      what = "a list";
    } else if (c == '{') {
      what = "an object";
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      if (!Number(token, integral)) return false;
      what = token;
    } else if (c == -1) {
      return Syntax("the text ends where a value belongs");
    } else {
      if (!Literal(token)) return false;
      what = token;
    }
    return true;
  }

  bool WrongType(const char* expected) {
    std::string found;
    if (!Describe(found)) return false;
    failure_.what = std::string("expected ") + expected + ", found " + found;
    return false;
  }

  std::string& keyBuffer() { return key_; }

 private:
  bool Digits() {
    const char* start = p_;
    while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }

  bool Hex4(unsigned& value) {
    if (end_ - p_ < 4) return Syntax("a \\u escape cut short");
    value = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      const char h = *p_;
      const unsigned digit = h >= '0' && h <= '9'   ? static_cast<unsigned>(h - '0')
                             : h >= 'a' && h <= 'f' ? static_cast<unsigned>(h - 'a' + 10)
                             : h >= 'A' && h <= 'F' ? static_cast<unsigned>(h - 'A' + 10)
                                                    : 16;
      if (digit == 16) return Syntax("a \\u escape with a character that is not hexadecimal");
      value = value * 16 + digit;
    }
    return true;
  }

  // The escape at p_ (a backslash), decoded onto out.
  bool Escape(std::string& out) {
    ++p_;
    if (p_ == end_) return Syntax("the text ends inside a string");
    const char e = *p_++;
    switch (e) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return Syntax("an unknown escape in a string");
    }
    unsigned code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Syntax("a lone low surrogate in a string");
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Syntax("a lone high surrogate in a string");
      p_ += 2;
      if (!Hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Syntax("a lone high surrogate in a string");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(code, out);
    return true;
  }

  static void AppendUtf8(unsigned code, std::string& out) {
    const auto byte = [](unsigned b) { return static_cast<char>(b); };
    if (code < 0x80) {
      out += byte(code);
    } else if (code < 0x800) {
      out += byte(0xC0 | (code >> 6));
      out += byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += byte(0xE0 | (code >> 12));
      out += byte(0x80 | ((code >> 6) & 0x3F));
      out += byte(0x80 | (code & 0x3F));
    } else {
      out += byte(0xF0 | (code >> 18));
      out += byte(0x80 | ((code >> 12) & 0x3F));
      out += byte(0x80 | ((code >> 6) & 0x3F));
      out += byte(0x80 | (code & 0x3F));
    }
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  SaveReadFailure& failure_;
  int depth_ = 0;
  std::string scratch_;  // strings that are read only to be skipped
  std::string key_;      // a member name that holds escapes
};

template <class T>
static bool ReadValue(SaveJsonReader& in, T& value);

// Visits the members of one record and reads the value into the one named by the file's member.
class SaveMemberReader {
 public:
  SaveMemberReader(SaveJsonReader& in, std::string_view key) : in_(in), key_(key) {}

  template <std::size_t N, class T>
  void operator()(const char (&name)[N], T& member) {
    // After a match, key_ may point into a buffer that the member's own value reused.
    if (matched_ || key_ != std::string_view(name, N - 1)) return;
    matched_ = true;
    if (!ReadValue(in_, member)) {
      in_.failure().Within(std::string_view(name, N - 1));
      failed_ = true;
    }
  }

  bool matched() const { return matched_; }
  bool failed() const { return failed_; }

 private:
  SaveJsonReader& in_;
  std::string_view key_;
  bool matched_ = false;
  bool failed_ = false;
};

template <class T>
static bool ReadValue(SaveJsonReader& in, T& value) {
  const int c = in.Peek();
  if constexpr (std::is_same_v<T, bool>) {
    if (c != 't' && c != 'f') return in.WrongType("true or false");
    std::string_view word;
    if (!in.Literal(word)) return false;
    value = word == "true";
    return true;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    if (c != '-' && (c < '0' || c > '9')) return in.WrongType("an integer");
    std::string_view token;
    bool integral = false;
    if (!in.Number(token, integral)) return false;
    if (!integral) {
      in.failure().what = "expected an integer, found " + std::string(token);
      return false;
    }
    std::int64_t wide = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), wide);
    if (ec != std::errc() || wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max()) {
      in.failure().what = std::string(token) + " is outside the 32-bit integer range";
      return false;
    }
    value = static_cast<std::int32_t>(wide);
    return true;
  } else if constexpr (std::is_same_v<T, float>) {
    if (c != '-' && (c < '0' || c > '9')) return in.WrongType("a number");
    std::string_view token;
    bool integral = false;
    if (!in.Number(token, integral)) return false;
    double d = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
    const std::optional<float> f = ec == std::errc() ? FloatFromParsedDouble(d) : std::nullopt;
    if (!f) {
      in.failure().what = std::string(token) + " is outside the 32-bit floating-point range";
      return false;
    }
    value = *f;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (c != '"') return in.WrongType("a string");
    return in.String(value);
  } else if constexpr (IsSaveList<T>::value) {
    if (c != '[') return in.WrongType("a list");
    if (!in.Enter()) return false;
    in.Take();
    value.clear();
    if (in.Peek() == ']') {
      in.Take();
      in.Leave();
      return true;
    }
    bool ok = true;
    do {
      value.emplace_back();
      if (!ReadValue(in, value.back())) {
        in.failure().AtIndex(value.size() - 1);
        return false;
      }
    } while (in.Next(']', ok));
    return ok;
  } else if constexpr (SaveRecord<T>) {
    if (c != '{') return in.WrongType("an object");
    if (!in.Enter()) return false;
    in.Take();
    if (in.Peek() == '}') {
      in.Take();
      in.Leave();
      return true;
    }
    bool ok = true;
    do {
      if (in.Peek() != '"') return in.Syntax("expected a member name");
      std::string_view key;
      if (!in.String(in.keyBuffer(), &key)) return false;
      if (in.Peek() != ':') return in.Syntax("expected ':'");
      in.Take();
      SaveMemberReader reader(in, key);
      T::Members(value, reader);
      if (reader.failed()) return false;
      if (!reader.matched() && !in.Skip()) return false;  // a member this record does not have
    } while (in.Next('}', ok));
    return ok;
  } else {
    static_assert(sizeof(T) == 0, "a save record member of a type the file cannot hold");
  }
}

// Whether the shortest text of f reads as exactly d.
static bool ShortestTextReadsAs(float f, double d) {
  std::string text;
  AppendFloatText(f, text);
  double back = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
  return parsed.ec == std::errc() && back == d;
}

// ---------------------------------------------------------------- the pieces

void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Copy a run of plain characters at once.
    std::size_t run = i;
    while (run < text.size() && IsPlainAscii(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;

    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      if (const std::size_t n = Utf8SequenceLength(text.substr(i))) {
        out.append(text.data() + i, n);
        i += n;
      } else {
        out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escaped, sizeof escaped);
      }
    }
    ++i;
  }
  out += '"';
}

void AppendFloatText(float value, std::string& out) {
  if (std::isnan(value)) {
    value = 0;
  } else if (std::isinf(value)) {
    value = std::copysign(std::numeric_limits<float>::max(), value);
  }
  // The fewest significant digits that read back as the same float ("d.ddde+XX"), laid out in
  // fixed notation. (Fixed notation straight from to_chars would print large floats with all the
  // digits of their exact value: 1e20 as 100000002004087734272.)
  char sci[32];
  const auto [sciEnd, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
  const char* p = sci;
  if (*p == '-') out += *p++;
  char digits[16];
  int count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), sciEnd, exponent);
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits, static_cast<std::size_t>(count));
  } else if (exponent + 1 >= count) {
    out.append(digits, static_cast<std::size_t>(count));
    out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    out += ".0";
  } else {
    out.append(digits, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out.append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
  }
}

std::optional<float> FloatFromParsedDouble(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  float f = static_cast<float>(value);
  if (!std::isfinite(f)) return std::nullopt;
  if (static_cast<double>(f) != value) {
    // Decimal text -> double -> float rounds twice. That differs from rounding the text straight
    // to a float only when the double lies exactly halfway between two floats (the text was just
    // above or below the middle, and the double lost which). Of the two, take the one whose
    // shortest text reads as that double: the one the writer meant. (Among all floats this
    // happens for 7.038531e-26 and its negative.)
    const float other =
        std::nextafter(f, value > f ? std::numeric_limits<float>::infinity()
                                    : -std::numeric_limits<float>::infinity());
    if (std::isfinite(other) &&
        static_cast<double>(f) + static_cast<double>(other) == 2 * value &&
        !ShortestTextReadsAs(f, value) && ShortestTextReadsAs(other, value)) {
      f = other;
    }
  }
  return f;
}

// ---------------------------------------------------------------- the record

void AppendSaveGameJson(const SaveGame& record, std::string& out) {
  SaveTextOut text(out, out.size());
  WriteValue(record, text);
  out.resize(text.End());
}

std::size_t WriteSaveGameJson(const SaveGame& record, std::string& buffer) {
  SaveTextOut text(buffer, 0);
  WriteValue(record, text);
  return text.End();
}

std::string SaveGameToJson(const SaveGame& record) {
  std::string out;
  // About 90 bytes per stock entry (a UUID, a product name, an amount) and 400 for the rest.
  out.reserve(400 + 90 * (record.liquids.size() + record.vapes.size()) +
              40 * (record.organizationsSaves.size() + record.characterSaves.size()));
  AppendSaveGameJson(record, out);
  return out;
}

std::optional<SaveGame> SaveGameFromJson(std::string_view text, std::string* error) {
  SaveReadFailure failure;
  SaveJsonReader in(text, failure);
  in.SkipByteOrderMark();
  SaveGame record;
  std::string found;
  bool ok = false;
  if (in.Peek() != '{') {
    if (in.Describe(found)) failure.what = "the text holds " + found + ", not an object";
  } else {
    ok = ReadValue(in, record) && (in.AtEnd() || in.Syntax("text after the object"));
  }
  if (!ok) {
    if (error) *error = failure.Text();
    return std::nullopt;
  }
  return record;
}
