#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/platform/Prefs.h"

// Preferences that live only as long as the process: tests and throwaway runs.
class MemoryPrefs : public Prefs {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  std::string ToJson() const override;

 protected:
  using Value = std::variant<int, std::string>;
  std::map<std::string, Value> values_;
  // Called after every change; a stored form writes itself through here.
  virtual void Changed() {}

 private:
  void Set(const std::string& key, Value value);
};
