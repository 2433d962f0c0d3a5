#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
  bool help = false;     // --help or -h: print the usage and stop
  bool version = false;  // --version: print the name and version and stop
  bool headless = false;
  bool echo = false;  // --echo: each script command as "> COMMAND" before its output
  std::optional<std::string> dataDir;
  std::optional<std::string> assetsDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> language;
  std::optional<std::string> platform;  // android, ios or other
  std::optional<std::string> script;
  // --size WxH: the window's size in pixels (the window build only).
  struct Size {
    int width = 0, height = 0;
  };
  std::optional<Size> size;
};

// Parses the arguments; on a bad flag returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);

// The synopsis; with flags, a line for each flag too.
std::string UsageText(bool flags = false);
// "mistmarket VERSION".
std::string VersionText();
