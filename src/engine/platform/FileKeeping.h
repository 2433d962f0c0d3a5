#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Reading and keeping the files of a data folder that must not be lost: a file is read only when
// it is a regular file of its own (never a link, pipe, device or folder, which could hang a start
// or reach outside the folder), a bad file is renamed aside rather than overwritten, and a backup
// is a second name made without a moment when the file has none.

struct FileRead {
  enum Outcome { Read, Missing, Unreadable } outcome = Missing;
  std::string text;    // when Read
  std::string reason;  // when Unreadable
};

// The whole of a regular file of at most maxBytes. A symbolic link is unreadable whatever it
// points to; a pipe is never opened for reading, so it cannot block.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

struct SetAsideResult {
  bool keptAside = false;
  bool moved = false;           // the file left its own name (KeepFileAside's fallback)
  std::filesystem::path aside;  // when kept aside
  std::string error;            // when not
};

// Renames a file to "<name><suffix><UTC time>" (with "-2", "-3", ... when that name is taken), so
// that nothing overwrites it; the folder is synced.
SetAsideResult SetFileAside(const std::filesystem::path& path, const std::string& suffix);

// Keeps a file aside under the same kind of name but leaves it where it is (a second name, the
// folder synced), so that its place is never empty while something replaces it. A file already
// kept aside under such a name (by a keeping cut short) is not named twice. Where no second name
// can be made (a folder, a file system without them) it is renamed aside instead (moved).
SetAsideResult KeepFileAside(const std::filesystem::path& path, const std::string& suffix);

// Makes backup a second name of file (linked to a temporary name, then renamed over backup), so
// that the previous content survives the file's next replacement. Nothing happens when file is
// missing or is not a regular file. Returns a warning text when the backup could not be made.
std::string LinkBackup(const std::filesystem::path& file, const std::filesystem::path& backup);

// The same by copying (to the temporary name, then renamed over backup), where the file system
// has no second names: LinkBackup falls back to it there.
std::string CopyBackup(const std::filesystem::path& file, const std::filesystem::path& backup);

// A save cut short between LinkBackup and the file's replacement leaves file and backup as one
// file under two names, which an edit in place would change together: gives the backup a content
// of its own. True when it did.
bool SeparateBackup(const std::filesystem::path& file, const std::filesystem::path& backup);

// Removes the temporary files that writes cut short left in a folder (".NAME.tmpPID", of any
// file, of any process but this one). Returns the paths removed.
std::vector<std::filesystem::path> RemoveStaleTemporaryFiles(const std::filesystem::path& folder);
