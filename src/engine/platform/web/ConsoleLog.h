#pragma once
#include "engine/platform/Log.h"

// The browser's console: errors as errors, warnings as warnings, the rest as information.
class ConsoleLog final : public Log {
 public:
  void Write(LogLevel level, std::string_view message) override;
};
