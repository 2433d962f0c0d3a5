#pragma once
#include <string>

// Stored preferences: small int and text values by key, kept across starts.
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  // Every change is written through at once; storing the value a key holds writes nothing.
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // All keys and values as one JSON object.
  virtual std::string ToJson() const = 0;
};
