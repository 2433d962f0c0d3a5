/*
 * Keeps whole numbers and texts in one sorted map and writes them out as JSON. Changes pass
 * through Set or DeleteKey, which call Changed only when the map really differs, so a stored form
 * does not write for nothing.
 */
#include "engine/platform/MemoryPrefs.h"

#include "engine/json/JsonString.h"

bool MemoryPrefs::HasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

int MemoryPrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Null when the key holds a text: a value of the other type gives the fallback, with no
  // conversion.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

// A value stored again as it is changes nothing, and writes nothing.
void MemoryPrefs::Set(const std::string& key, Value value) {
  // value is passed as a copy, so it is still whole for the comparison and the move below.
  const auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    // The type counts too: the number 1 and the text "1" differ.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  Changed();
}

void MemoryPrefs::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void MemoryPrefs::DeleteKey(const std::string& key) {
  if (values_.erase(key)) Changed();
}

std::string MemoryPrefs::ToJson() const {
  std::string out = "{";
  bool first = true;
  // The map is sorted by key, so equal prefs give equal text, such as {"a":1,"b":"x"}.
  for (const auto& [key, value] : values_) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(key, out);
    out += ':';
    if (const int* i = std::get_if<int>(&value)) {
      out += std::to_string(*i);
    } else {
      AppendJsonString(std::get<std::string>(value), out);
    }
  }
  out += '}';
  return out;
}
