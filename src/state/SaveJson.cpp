#include "state/SaveJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/resources/JsonText.h"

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

static void AppendInteger(std::int32_t value, std::string& out) {
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

template <class T>
static void WriteValue(const T& value, std::string& out);

// Visits the members of one record and writes them as "name":value pairs.
class SaveMemberWriter {
 public:
  explicit SaveMemberWriter(std::string& out) : out_(out) {}

  template <std::size_t N, class T>
  void operator()(const char (&name)[N], const T& member) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_.append(name, N - 1);  // member names are plain identifiers: nothing to escape
    out_ += "\":";
    WriteValue(member, out_);
  }

 private:
  std::string& out_;
  bool first_ = true;
};

template <class T>
static void WriteValue(const T& value, std::string& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    AppendInteger(value, out);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloatText(value, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(value, out);
  } else if constexpr (IsSaveList<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ',';
      WriteValue(value[i], out);
    }
    out += ']';
  } else if constexpr (SaveRecord<T>) {
    out += '{';
    SaveMemberWriter writer(out);
    T::Members(value, writer);
    out += '}';
  } else {
    static_assert(sizeof(T) == 0, "a save record member of a type the file cannot hold");
  }
}

// Bytes of the text that the JSON writer copies unchanged.
static bool IsPlainAscii(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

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

using Json = nlohmann::ordered_json;

// A failure carries its reason; the place (member names and list positions) is put in front of
// it on the way out, so that a read that succeeds builds no path texts.
struct SaveReadFailure {
  std::string where;
  std::string what;
  void Within(std::string_view name) {
    Separate();
    where.insert(0, name);
  }
  void AtIndex(std::size_t index) {
    Separate();
    where.insert(0, "[" + std::to_string(index) + "]");
  }

 private:
  void Separate() {
    if (!where.empty() && where.front() != '[') where.insert(0, ".");
  }
};

static std::string Describe(const Json& j) {
  if (j.is_string()) return "a string";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return j.dump();  // a number, true, false or null
}

template <class T>
static bool ReadValue(const Json& j, T& value, SaveReadFailure& failure);

// Visits the members of one record and reads each from the JSON object by its name.
class SaveMemberReader {
 public:
  SaveMemberReader(const Json::object_t& object, SaveReadFailure& failure)
      : object_(object), failure_(failure) {}

  template <std::size_t N, class T>
  void operator()(const char (&name)[N], T& member) {
    if (failed_) return;
    const std::string_view key(name, N - 1);
    const Json* found = Find(key);
    if (!found) return;  // a missing member keeps its default
    if (!ReadValue(*found, member, failure_)) {
      failure_.Within(key);
      failed_ = true;
    }
  }

  bool failed() const { return failed_; }

 private:
  // Files written by this store hold the members in the order they are asked for, so the search
  // starts after the previous find and usually succeeds at once.
  const Json* Find(std::string_view key) {
    const std::size_t n = object_.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = (cursor_ + k) % n;
      const auto& entry = object_.begin()[static_cast<std::ptrdiff_t>(i)];
      if (entry.first == key) {
        cursor_ = i + 1;
        return &entry.second;
      }
    }
    return nullptr;
  }

  const Json::object_t& object_;
  SaveReadFailure& failure_;
  std::size_t cursor_ = 0;
  bool failed_ = false;
};

template <class T>
static bool ReadValue(const Json& j, T& value, SaveReadFailure& failure) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) {
      failure.what = "expected true or false, found " + Describe(j);
      return false;
    }
    value = j.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (j.is_number_unsigned()) {
      const std::uint64_t u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(kMax)) {
        failure.what = j.dump() + " is outside the 32-bit integer range";
        return false;
      }
      value = static_cast<std::int32_t>(u);
      return true;
    }
    if (j.is_number_integer()) {
      const std::int64_t i = j.get<std::int64_t>();
      if (i < kMin || i > kMax) {
        failure.what = j.dump() + " is outside the 32-bit integer range";
        return false;
      }
      value = static_cast<std::int32_t>(i);
      return true;
    }
    failure.what = "expected an integer, found " + Describe(j);
    return false;
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) {
      failure.what = "expected a number, found " + Describe(j);
      return false;
    }
    const std::optional<float> f = FloatFromParsedDouble(j.get<double>());
    if (!f) {
      failure.what = j.dump() + " is outside the 32-bit floating-point range";
      return false;
    }
    value = *f;
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) {
      failure.what = "expected a string, found " + Describe(j);
      return false;
    }
    value = j.get_ref<const std::string&>();
    return true;
  } else if constexpr (IsSaveList<T>::value) {
    if (!j.is_array()) {
      failure.what = "expected a list, found " + Describe(j);
      return false;
    }
    const auto& elements = j.get_ref<const Json::array_t&>();
    value.clear();
    value.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (!ReadValue(elements[i], value[i], failure)) {
        failure.AtIndex(i);
        return false;
      }
    }
    return true;
  } else if constexpr (SaveRecord<T>) {
    if (!j.is_object()) {
      failure.what = "expected an object, found " + Describe(j);
      return false;
    }
    SaveMemberReader reader(j.get_ref<const Json::object_t&>(), failure);
    T::Members(value, reader);
    return !reader.failed();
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

void AppendSaveGameJson(const SaveGame& record, std::string& out) { WriteValue(record, out); }

std::string SaveGameToJson(const SaveGame& record) {
  std::string out;
  // About 90 bytes per stock entry (a UUID, a product name, an amount) and 400 for the rest.
  out.reserve(400 + 90 * (record.liquids.size() + record.vapes.size()) +
              40 * (record.organizationsSaves.size() + record.characterSaves.size()));
  WriteValue(record, out);
  return out;
}

std::optional<SaveGame> SaveGameFromJson(std::string_view text, std::string* error) {
  std::string parseError;
  const std::optional<Json> parsed = ParseJsonText(text, &parseError, kSaveJsonMaxDepth);
  if (!parsed) {
    if (error) *error = parseError;
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    if (error) *error = "the text holds " + Describe(*parsed) + ", not an object";
    return std::nullopt;
  }
  SaveGame record;
  SaveReadFailure failure;
  if (!ReadValue(*parsed, record, failure)) {
    if (error) *error = failure.where + ": " + failure.what;
    return std::nullopt;
  }
  return record;
}
