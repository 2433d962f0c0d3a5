#pragma once
#include <string>

class UuidSource {
 public:
  virtual ~UuidSource() = default;
  // A version-4 UUID: 36 lower-case characters, hyphenated 8-4-4-4-12.
  virtual std::string NewUuid() = 0;
};
