#pragma once
#include <cstddef>
#include <filesystem>

#include "engine/platform/MemoryPrefs.h"

class Log;

// Preferences kept in one small JSON object, "prefs.json" in the given folder (the persistent
// data folder), rewritten atomically after every change.
//
// At construction the file is read (only a regular file, of at most kMaxFileBytes). A file
// that is missing gives empty prefs. A file that
// cannot be read or parsed (or is not a JSON object) also gives empty prefs, with an error in
// the log; it is not overwritten but moved aside to "prefs.json.unreadable-<UTC time>", whose
// name the log line gives. If it cannot be moved aside, nothing is written in this run (the
// log says so), so that it is never lost. A value that is neither a whole number in int's
// range nor a text is skipped with a warning.
class FilePrefs final : public MemoryPrefs {
 public:
  FilePrefs(const std::filesystem::path& folder, Log& log);

  // A larger file is unreadable: a handful of settings never come near it.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  const std::filesystem::path& path() const { return path_; }
  // False when the last write failed, or writing is off because an unreadable file stays.
  bool saving() const { return writable_ && !failing_; }

 private:
  void Changed() override;
  void Load();
  void MoveAside(const std::string& reason);

  std::filesystem::path path_;
  Log& log_;
  bool writable_ = true;
  bool failing_ = false;
};
