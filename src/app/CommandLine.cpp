/*
 * Turns the process arguments into a CommandLine value and holds the texts for --help and
 * --version. ParseCommandLine walks the arguments once, left to right, and stops at the first bad
 * one with a message in error. It prints nothing and opens nothing: help, version and the paths
 * are only recorded, for the caller to act on. ParseSize and ParseDimension answer a bad size with
 * nothing, and ParseCommandLine words the error.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>
#include <string_view>

std::string UsageText(bool flags) {
  std::string text =
      "usage: mistmarket [--headless] [--data-dir DIR] [--assets DIR] [--seed N]\n"
      "                  [--lang LANGUAGE] [--platform android|ios|other] [--script FILE]\n"
      "                  [--echo] [--size WxH]\n"
      "       mistmarket --help | --version\n";
  if (!flags) return text;
  text +=
      "\n"
      "  --headless         run with no window, reading driver commands (one a line)\n"
      "  --data-dir DIR     the data folder for the save file and prefs\n"
      "                     (default $XDG_DATA_HOME/mistmarket or ~/.local/share/mistmarket)\n"
      "  --assets DIR       the read-only content (default: assets/ beside the binary)\n"
      "  --seed N           fix every random draw (default: from the clock, printed first)\n"
      "  --lang LANGUAGE    the device language, as a name (Belarusian) or a locale (be_BY)\n"
      "  --platform NAME    the platform the game believes it runs on: android, ios or other\n"
      "  --script FILE      read driver commands from FILE instead of standard input\n"
      "  --echo             print each driver command as \"> COMMAND\" before its output\n"
      "  --size WxH         the window's size in pixels, such as 1080x2340 (not headless)\n"
      "  -h, --help         print this help and exit\n"
      "  --version          print the name and version and exit\n";
  return text;
}

std::string VersionText() {
  return std::string("mistmarket ") + MISTMARKET_VERSION;
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "1080px" leaves end short and is refused, as are an empty text and a value past int's range. 100
// and 8192 themselves pass.
static std::optional<int> ParseDimension(std::string_view text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 100 || n > 8192)
    return std::nullopt;
  return n;
}

// Splits at the first x: "1080x2340x2" leaves "2340x2" as the height, which ParseDimension
// refuses.
static std::optional<CommandLine::Size> ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseDimension(text.substr(0, x));
  const auto h = ParseDimension(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return CommandLine::Size{*w, *h};
}

// A repeated flag keeps its last value. --help and --version do not end the walk, so a bad flag
// after them is still an error.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      line.help = true;
      continue;
    }
    if (flag == "--version") {
      line.version = true;
      continue;
    }
    if (flag == "--headless") {
      line.headless = true;
      continue;
    }
    if (flag == "--echo") {
      line.echo = true;
      continue;
    }
    // The name is checked before the value, so an unknown flag at the very end is reported as
    // unknown, not as lacking a value.
    const bool takesValue = flag == "--data-dir" || flag == "--assets" || flag == "--seed" ||
                            flag == "--lang" || flag == "--platform" || flag == "--script" ||
                            flag == "--size";
    if (!takesValue) {
      error = "unknown flag " + std::string(flag);
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    // Takes the next argument whatever it looks like and steps past it: in "--script --echo" the
    // script is named --echo and echo stays off.
    const std::string value = argv[++i];
    if (flag == "--data-dir") {
      line.dataDir = value;
    } else if (flag == "--assets") {
      line.assetsDir = value;
    } else if (flag == "--lang") {
      line.language = value;
    } else if (flag == "--script") {
      line.script = value;
    } else if (flag == "--size") {
      line.size = ParseSize(value);
      if (!line.size) {
        error = "--size takes WIDTHxHEIGHT in pixels, each 100 to 8192, such as 1080x2340";
        return std::nullopt;
      }
    } else if (flag == "--platform") {
      if (value != "android" && value != "ios" && value != "other") {
        error = "--platform takes android, ios or other";
        return std::nullopt;
      }
      line.platform = value;
    } else {  // --seed
      // An unsigned parse takes no sign, so "-1" fails, as does a number past 64 bits.
      std::uint64_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        error = "--seed takes a whole number";
        return std::nullopt;
      }
      line.seed = seed;
    }
  }
  // Checked after the loop, so the two flags clash in either order.
  if (line.size && line.headless) {
    error = "--size is the window's: the headless screen is 1080 x 1920";
    return std::nullopt;
  }
  return line;
}
