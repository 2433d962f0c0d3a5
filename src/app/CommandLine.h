#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
  bool headless = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> language;
  std::optional<std::string> platform;  // android, ios or other
  std::optional<std::string> script;
};

// Parses the arguments; on a bad flag returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);

const char* UsageText();
