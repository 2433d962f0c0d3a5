/*
 * Checks on authored content that return their verdict as text: an empty string means no fault,
 * anything else is ready for a log line. CutForLog shortens the long names NameFault quotes.
 */
#include "engine/resources/ContentLimits.h"

#include <sys/stat.h>

std::string RangeFault(long long value, ContentRange range, std::string_view field) {
  if (value >= range.first && value <= range.last) return {};
  return std::string(field) + " is " + std::to_string(value) + ", not " +
         std::to_string(range.first) + " to " + std::to_string(range.last);
}

std::string NameFault(std::string_view value, std::string_view field) {
  if (value.size() <= kMaxContentNameBytes) return {};
  return std::string(field) + " is " + std::to_string(value.size()) + " bytes long, more than " +
         std::to_string(kMaxContentNameBytes) + ": \"" + CutForLog(value) + "\"";
}

std::string CutForLog(std::string_view value, std::size_t keep) {
  if (value.size() <= keep) return std::string(value);
  // Not inside a UTF-8 sequence: back up over continuation bytes.
  std::size_t end = keep;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
  return std::string(value.substr(0, end)) + "...";
}

std::string NotARegularFile(const std::string& path) {
  struct stat info {};
  // lstat looks at the link itself, where stat would report its target. A failing lstat also gives
  // the empty result, so empty does not prove that a file exists.
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISLNK(info.st_mode)) return "a symbolic link";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "a device";
}
