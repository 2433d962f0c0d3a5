/*
 * Checks and decodes JSON text at a single cursor that only moves forward, and turns failures into
 * messages. A false return means failure_ is filled and the caller should unwind at once, as depth
 * and cursor are not restored. Enter clears the name list of the new depth, MemberName fills it,
 * and Next leaves that depth at the close.
 */
#include "engine/json/JsonReader.h"

void JsonReadFailure::AtIndex(std::size_t index) {
  std::string part = "[";  // appended, not "[" + text: GCC 12 misreads that at -O2 (-Wrestrict)
  part += std::to_string(index);
  part += ']';
  innerFirst.push_back(std::move(part));
}

std::string JsonReadFailure::Text() const {
  if (syntax || innerFirst.empty()) return what;
  std::string where;
  for (auto part = innerFirst.rbegin(); part != innerFirst.rend(); ++part) {
    if (!where.empty() && part->front() != '[') where += '.';
    where += *part;
  }
  return where + ": " + what;
}

// The offset counts bytes from the start of the text, a skipped byte order mark included, and
// names where p_ stands now, so callers must fail before moving on.
bool JsonReader::Syntax(std::string_view what) {
  failure_.syntax = true;
  failure_.what = "parse error at byte " + std::to_string(p_ - begin_) + ": ";
  failure_.what += what;
  return false;
}

bool JsonReader::TooDeep() {
  failure_.syntax = true;
  failure_.what = "nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels";
  return false;
}

// Enter has already raised depth_, so the outermost container uses slot 1, and the deepest needs
// kJsonMaxDepth + 1 slots. Sizing them all at once means that later containers never move the
// lists.
void JsonReader::OpenNames() {
  if (names_.size() <= static_cast<std::size_t>(depth_)) names_.resize(kJsonMaxDepth + 1);
  MemberNames& open = names_[static_cast<std::size_t>(depth_)];
  // Strings beyond count are left over from an earlier object and must not be compared.
  open.count = 0;
  if (open.spilled) {
    open.many.clear();
    open.spilled = false;
  }
}

// When the name holds escapes it is a view of buffer, so it lasts only until buffer is used again.
bool JsonReader::MemberName(std::string& buffer, std::string_view& name) {
  if (Peek() != '"') return Syntax("expected a member name");
  if (!String(buffer, &name)) return false;
  if (Peek() != ':') return Syntax("expected ':'");
  Take();
  constexpr std::size_t kFew = 16;
  MemberNames& seen = names_[static_cast<std::size_t>(depth_)];
  bool twice = false;
  if (!seen.spilled) {
    // The first 16 names are compared one by one. A new 17th name copies those into the set and
    // then joins them there; from then on few is not consulted.
    for (std::size_t i = 0; i < seen.count && !twice; ++i) twice = seen.few[i] == name;
    if (!twice && seen.count < kFew) {
      if (seen.few.size() == seen.count) seen.few.emplace_back();
      seen.few[seen.count++].assign(name);
      return true;
    }
    if (!twice) {
      seen.many.insert(seen.few.begin(), seen.few.end());
      seen.spilled = true;
    }
  }
  // One emplace both tests and records the name.
  if (!twice) twice = !seen.many.emplace(name).second;
  if (!twice) return true;
  constexpr std::size_t kShown = 60;
  failure_.what = "the member \"";
  failure_.what += name.substr(0, kShown);
  failure_.what += name.size() > kShown ? "...\" appears twice" : "\" appears twice";
  return false;
}

// Matches only the start of the word: "truex" yields true and leaves the x for the caller's Next
// or AtEnd to refuse.
bool JsonReader::Literal(std::string_view& word) {
  for (const std::string_view w : {"true", "false", "null"}) {
    if (static_cast<std::size_t>(end_ - p_) >= w.size() && std::string_view(p_, w.size()) == w) {
      p_ += w.size();
      word = w;
      return true;
    }
  }
  return Syntax("unexpected character");
}

// Skipped values are still checked in full, repeated names and depth included.
bool JsonReader::Skip() {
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
      std::string_view name;
      // name may point into scratch_, which the nested Skip overwrites; that does no harm, as it
      // is not used again.
      if (close == '}' && !MemberName(scratch_, name)) return false;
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

// Numbers and literals are consumed, while strings, lists and objects are named from their first
// character and left unread.
bool JsonReader::Describe(std::string& what) {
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

bool JsonReader::WrongType(const char* expected) {
  std::string found;
  // A malformed number or literal keeps its syntax error instead of a type message.
  if (!Describe(found)) return false;
  failure_.what = std::string("expected ") + expected + ", found " + found;
  return false;
}

bool JsonReader::Hex4(unsigned& value) {
  if (end_ - p_ < 4) return Syntax("a \\u escape cut short");
  value = 0;
  for (int i = 0; i < 4; ++i, ++p_) {
    const char h = *p_;
    const unsigned digit = h >= '0' && h <= '9'   ? static_cast<unsigned>(h - '0')
                           : h >= 'a' && h <= 'f' ? static_cast<unsigned>(h - 'a' + 10)
                           : h >= 'A' && h <= 'F' ? static_cast<unsigned>(h - 'A' + 10)
                                                  : 16;
    // p_ still stands on the offending character, so the reported byte is its own.
    if (digit == 16) return Syntax("a \\u escape with a character that is not hexadecimal");
    value = value * 16 + digit;
  }
  return true;
}

// Splits the code into groups of six bits behind a lead byte: U+20AC becomes E2 82 AC. Escape
// refuses lone surrogates before calling this.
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

// Entered with p_ on the backslash and left with p_ just past the escape, where String starts its
// next run.
bool JsonReader::Escape(std::string& out) {
  ++p_;
  if (p_ == end_) return Syntax("the text ends inside a string");
  const char e = *p_++;
  switch (e) {
    case '"':
      out += '"';
      return true;
    case '\\':
      out += '\\';
      return true;
    case '/':
      out += '/';
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      break;
    default:
      return Syntax("an unknown escape in a string");
  }
  unsigned code = 0;
  if (!Hex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return Syntax("a lone low surrogate in a string");
  if (code >= 0xD800 && code <= 0xDBFF) {
    unsigned low = 0;
    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
      return Syntax("a lone high surrogate in a string");
    p_ += 2;
    if (!Hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return Syntax("a lone high surrogate in a string");
    // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(code, out);
  return true;
}
