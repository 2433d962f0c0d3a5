/*
 * Turns a SaveGame into JSON text and back, choosing the form of each value at compile time from
 * its C++ type. WriteValue and ReadValue call themselves through a visitor passed to T::Members,
 * so the nesting of the text follows the nesting of the structs. The reader stops at the first
 * failure and adds the place to it while the calls return, from the innermost value outwards. The
 * public functions at the end choose the buffer and deal with what surrounds the record.
 */
#include "state/SaveJson.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonTextOut.h"

// Stands for any visitor in the test of whether a type is a record.
struct SaveAnyVisitor {
  template <class... A>
  void operator()(A&&...) {}
};

// Tells a record from the other types by its Members list, so a new record struct needs no change
// here.
template <class T>
concept SaveRecord = requires(T& record, SaveAnyVisitor& visitor) {
  T::Members(record, visitor);
};

template <class T>
struct IsSaveList : std::false_type {};
template <class E, class A>
struct IsSaveList<std::vector<E, A>> : std::true_type {};

// ---------------------------------------------------------------- writing

template <class T>
static void WriteValue(const T& value, JsonTextOut& out);

// Visits the members of one record and writes them as "name":value pairs.
class SaveMemberWriter {
 public:
  explicit SaveMemberWriter(JsonTextOut& out) : out_(out) {}

  // Each object gets a writer of its own, so first_ is true once per object, at its first member,
  // in nested records too.
  template <std::size_t N, class T>
  void operator()(const char (&name)[N], const T& member) {
    out_.Key(name, first_);
    first_ = false;
    WriteValue(member, out_);
  }

 private:
  JsonTextOut& out_;
  bool first_ = true;
};

template <class T>
static void WriteValue(const T& value, JsonTextOut& out) {
  // The types are compared exactly, without conversions: a double or a 64-bit member matches no
  // branch and stops the build at the last one.
  if constexpr (std::is_same_v<T, bool>) {
    out.Boolean(value);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    out.Integer(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (IsSaveList<T>::value) {
    out.Room(2);
    out.Put('[');
    // A comma goes before each element but the first: an empty list gives [], two elements give
    // [a,b].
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
    // The condition depends on T, so it fails only when this branch is instantiated for a type.
    static_assert(sizeof(T) == 0, "a save record member of a type the file cannot hold");
  }
}

// ---------------------------------------------------------------- reading

template <class T>
static bool ReadValue(JsonReader& in, T& value);

// Visits the members of one record and reads the value into the one named by the file's member.
class SaveMemberReader {
 public:
  SaveMemberReader(JsonReader& in, std::string_view key) : in_(in), key_(key) {}

  // Members calls this for every member of the record, and at most one of them reads. For "money"
  // N is 6, so N - 1 compares the five letters without the closing zero.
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
  JsonReader& in_;
  std::string_view key_;
  bool matched_ = false;
  bool failed_ = false;
};

template <class T>
static bool ReadValue(JsonReader& in, T& value) {
  // The next character decides whether the type fits. A null is therefore refused for every type
  // and not taken as a default.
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
    // Read into 64 bits first, so that 2147483648 parses and is then refused by the range check; a
    // number too long even for 64 bits is refused through ec.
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
    // Parsed as double and then narrowed: 1e400 already fails in from_chars, while a value that
    // only float cannot hold is left to FloatFromParsedDouble.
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
    // If the file names a list twice, the later one replaces the earlier instead of adding to it.
    value.clear();
    if (in.Peek() == ']') {
      in.Take();
      in.Leave();
      return true;
    }
    bool ok = true;
    do {
      // The element starts from its defaults, so members the file leaves out keep them. If the
      // third element fails, the size is 3 and the reported index 2.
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
      std::string_view key;
      if (!in.MemberName(in.keyBuffer(), key)) return false;
      SaveMemberReader reader(in, key);
      T::Members(value, reader);
      // A failed reader has also matched, so the next test would not catch it. The value of an
      // unknown member must be consumed, or the loop would look for the next name inside it.
      if (reader.failed()) return false;
      if (!reader.matched() && !in.Skip()) return false;  // a member this record does not have
    } while (in.Next('}', ok));
    return ok;
  } else {
    static_assert(sizeof(T) == 0, "a save record member of a type the file cannot hold");
  }
}

// ---------------------------------------------------------------- the record

void AppendSaveGameJson(const SaveGame& record, std::string& out) {
  // Starts behind what out already holds; the resize then drops any room beyond the last character
  // written.
  JsonTextOut text(out, out.size());
  WriteValue(record, text);
  out.resize(text.End());
}

std::size_t WriteSaveGameJson(const SaveGame& record, std::string& buffer) {
  JsonTextOut text(buffer, 0);
  WriteValue(record, text);
  // No resize here: beyond this length the buffer may hold characters of an earlier, longer text,
  // so the caller must go by the length and not by buffer.size().
  return text.End();
}

// For 10 liquids, 5 vapes, 2 organizations and 1 seller the estimate is 400 + 90 * 15 + 40 * 3 =
// 1870 bytes. Longer names cost only a regrowth.
std::string SaveGameToJson(const SaveGame& record) {
  std::string out;
  // About 90 bytes per stock entry (a UUID, a product name, an amount) and 400 for the rest.
  out.reserve(400 + 90 * (record.liquids.size() + record.vapes.size()) +
              40 * (record.organizationsSaves.size() + record.characterSaves.size()));
  AppendSaveGameJson(record, out);
  return out;
}

std::optional<SaveGame> SaveGameFromJson(std::string_view text, std::string* error) {
  JsonReadFailure failure;
  JsonReader in(text, failure);
  in.SkipByteOrderMark();
  SaveGame record;
  std::string found;
  bool ok = false;
  if (in.Peek() != '{') {
    if (in.Describe(found)) failure.what = "the text holds " + found + ", not an object";
  } else {
    // An empty object gives a record of defaults, while a second object behind the first is
    // refused.
    ok = ReadValue(in, record) && (in.AtEnd() || in.Syntax("text after the object"));
  }
  if (!ok) {
    if (error) *error = failure.Text();
    return std::nullopt;
  }
  return record;
}
