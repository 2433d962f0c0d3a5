#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What authored content must keep to, for the game's loaders and the content checker alike: a
// number outside its range or an overlong name makes its record a fault, which the game logs and
// leaves out and the checker reports. The ranges themselves belong to each kind of record.

// A content file is read only as a regular file of at most this size (the largest shipped is a
// few kilobytes): a link to a device or a pipe in its place must not hang a start or fill memory.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{4} << 20;

// Names and keys (a product's name, a language key, ...): they go into save files and log lines.
inline constexpr std::size_t kMaxContentNameBytes = 64;

// A closed range of whole numbers.
struct ContentRange {
  long long first;
  long long last;
};

// "FIELD is VALUE, not FIRST to LAST", or empty when the value is in the range.
std::string RangeFault(long long value, ContentRange range, std::string_view field);
// "FIELD is N bytes long, more than 64: "BEGINNING..."", or empty.
std::string NameFault(std::string_view value, std::string_view field);
// What stands at path when it is not a regular file of its own ("a symbolic link", "a folder",
// "a pipe", ...); empty for a regular file or nothing at all. Links are not followed.
std::string NotARegularFile(const std::string& path);

// A value as a log line shows it: its first bytes, "..." when cut.
std::string CutForLog(std::string_view value, std::size_t keep = 40);
