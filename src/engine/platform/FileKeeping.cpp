/*
 * Reads files whole, puts bad ones aside and makes backups, using POSIX calls so that links are
 * seen as links and names change in one step. ReadRegularFile is the base of the copying
 * functions: CopyBackup and SeparateBackup read through it and hand the text to
 * WriteFileAtomically. LinkBackup tries a hard link and falls back to CopyBackup, while
 * KeepFileAside falls back to SetFileAside. Two names count as one file when inode and device both
 * agree. Failures come back in the results, as an outcome, a text or false.
 */
#include "engine/platform/FileKeeping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

static std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

// The result starts as Missing, so a name that does not exist is returned as it is; another lstat
// failure becomes Unreadable with the system's reason.
FileRead ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
  FileRead result;
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) {
    if (errno != ENOENT) {
      result.outcome = FileRead::Unreadable;
      result.reason = std::strerror(errno);
    }
    return result;
  }
  // Each return from here on means Unreadable, until the end sets Read.
  result.outcome = FileRead::Unreadable;
  if (S_ISLNK(named.st_mode)) {
    result.reason = "a symbolic link, not a regular file";
    return result;
  }
  if (!S_ISREG(named.st_mode)) {
    result.reason = "not a regular file";
    return result;
  }
  // Checked again on the open file: the name may have been replaced in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.reason = std::strerror(errno);
    return result;
  }
  struct stat opened {};
  // Inode and device must match what lstat saw, so a file swapped in between the two looks is
  // refused even when it is a regular one. O_NONBLOCK lets the open return at once if a pipe took
  // the name.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != named.st_ino ||
      opened.st_dev != named.st_dev) {
    result.reason = "not a regular file";
    ::close(fd);
    return result;
  }
  const auto tooLarge = [&] {
    result.reason = "larger than " + std::to_string(maxBytes) + " bytes";
    result.text.clear();
    ::close(fd);
    return result;
  };
  if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes) return tooLarge();
  // One byte more than the size, so that a file that grew meanwhile is still read to its end.
  std::string& text = result.text;
  text.resize(static_cast<std::size_t>(opened.st_size) + 1);
  std::size_t size = 0;
  for (;;) {
    // A full buffer is doubled, but not beyond maxBytes + 1. With 10 bytes at the open and a limit
    // of 15 the buffer holds 11; if the file has grown to fill it, it becomes min(22, 16) = 16,
    // and a 16th byte proves the file too large.
    if (size == text.size()) {
      if (size > maxBytes) return tooLarge();
      text.resize(std::min(text.size() * 2, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.reason = std::strerror(errno);
      result.text.clear();
      ::close(fd);
      return result;
    }
    // The buffer has room at each read, so 0 can only mean the end of the file.
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (size > maxBytes) return tooLarge();
  text.resize(size);
  result.outcome = FileRead::Read;
  return result;
}

// Eight digits for the day, "T", six for the time and "Z", without colons, so that names with the
// same prefix sort by time.
static std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

// Looks at the name itself: a link whose target is gone still counts as taken.
static bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The stamp counts whole seconds, so two files set aside within one second need the "-2", "-3"
// endings.
static fs::path FreeAsideName(const fs::path& path, const std::string& suffix) {
  const std::string base = path.string() + suffix + UtcStamp();
  fs::path aside = base;
  for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

SetAsideResult SetFileAside(const fs::path& path, const std::string& suffix) {
  SetAsideResult result;
  const fs::path aside = FreeAsideName(path, suffix);
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    result.error = std::strerror(errno);
    return result;
  }
  // Synced only after the rename, as it is the folder's entries that have changed.
  SyncFolder(path.parent_path());
  result.keptAside = true;
  result.moved = true;
  result.aside = aside;
  return result;
}

// An earlier name "<name><suffix>..." of the same file, or empty.
static fs::path AsideNameOf(const fs::path& path, const std::string& suffix,
                            const struct stat& of) {
  // The suffix must not be empty, or the file's own name would match the prefix and pass for an
  // earlier one.
  const std::string prefix = path.filename().string() + suffix;
  // With the error code a folder that cannot be listed ends the loop instead of throwing, and
  // counts as holding no earlier name.
  std::error_code ec;
  fs::directory_iterator it(path.parent_path(), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    struct stat other {};
    if (!it->path().filename().string().starts_with(prefix)) continue;
    if (::lstat(it->path().c_str(), &other) == 0 && other.st_ino == of.st_ino &&
        other.st_dev == of.st_dev) {
      return it->path();
    }
  }
  return {};
}

// Folders skip the link attempt and go straight to the rename. Any failed link ends there too, so
// callers must check moved to know whether the file still has its own name.
SetAsideResult KeepFileAside(const fs::path& path, const std::string& suffix) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    if (fs::path earlier = AsideNameOf(path, suffix, info); !earlier.empty()) {
      return {true, false, std::move(earlier), {}};
    }
    const fs::path aside = FreeAsideName(path, suffix);
    if (::link(path.c_str(), aside.c_str()) == 0) {
      SyncFolder(path.parent_path());
      return {true, false, aside, {}};
    }
  }
  return SetFileAside(path, suffix);
}

// A file system that has no second names for a file (the browser's) answers link() so.
static bool NoHardLinksHere(int error) {
  // These errors say that this link cannot be made here at all, so copying is worth a try. Others,
  // such as a full disk, are left for LinkBackup to report.
  return error == EMLINK || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP ||
         error == ENOSYS || error == EXDEV;
}

std::string CopyBackup(const fs::path& file, const fs::path& backup) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // The limit is the size just seen: a file that grows meanwhile is refused as too large, which
  // gives a warning and leaves the old backup in place.
  const FileRead read = ReadRegularFile(file, static_cast<std::size_t>(info.st_size));
  if (read.outcome == FileRead::Missing) return {};
  if (read.outcome != FileRead::Read) {
    return "cannot keep a backup of " + Quoted(file) + " (read): " + read.reason;
  }
  if (const std::optional<std::string> error = WriteFileAtomically(backup, read.text)) {
    return "cannot keep a backup of " + Quoted(file) + " (copy): " + *error;
  }
  return {};
}

std::string LinkBackup(const fs::path& file, const fs::path& backup) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // link() refuses a name that exists, while rename() replaces it in one step. Going through the
  // temporary name therefore keeps the old backup until the new one takes over.
  const fs::path temp = TemporaryNameOf(backup);
  int rc = ::link(file.c_str(), temp.c_str());
  if (rc != 0 && errno == EEXIST) {  // left by a save that was cut short
    ::unlink(temp.c_str());
    rc = ::link(file.c_str(), temp.c_str());
  }
  if (rc != 0 && NoHardLinksHere(errno)) return CopyBackup(file, backup);
  if (rc != 0) {
    if (errno == ENOENT) return {};  // gone meanwhile: nothing to keep
    return "cannot keep a backup of " + Quoted(file) + " (link to " + Quoted(temp) +
           "): " + std::strerror(errno);
  }
  // Renaming onto another name of the same file would do nothing and leave the temporary name.
  struct stat kept {};
  if (::lstat(backup.c_str(), &kept) == 0 && kept.st_ino == info.st_ino &&
      kept.st_dev == info.st_dev) {
    ::unlink(temp.c_str());
    return {};
  }
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    // The text is built before unlink, which could change errno.
    const std::string warning = "cannot keep a backup of " + Quoted(file) + " (rename to " +
                                Quoted(backup) + "): " + std::strerror(errno);
    ::unlink(temp.c_str());
    return warning;
  }
  // The folder is synced by the write that follows.
  return {};
}

// False also when the two are already separate files or either is missing, so it does not by
// itself mean a failure.
bool SeparateBackup(const fs::path& file, const fs::path& backup) {
  struct stat a {
  }, b{};
  if (::lstat(file.c_str(), &a) != 0 || ::lstat(backup.c_str(), &b) != 0) return false;
  if (!S_ISREG(a.st_mode) || a.st_ino != b.st_ino || a.st_dev != b.st_dev) return false;
  const FileRead read = ReadRegularFile(file, static_cast<std::size_t>(a.st_size));
  if (read.outcome != FileRead::Read) return false;
  // The atomic write puts a new file under the backup's name; the old content stays under the
  // file's own name. No error text means success.
  return !WriteFileAtomically(backup, read.text);
}

std::vector<fs::path> RemoveStaleTemporaryFiles(const fs::path& folder) {
  std::vector<fs::path> removed;
  // The ".tmp" is part of the comparison, so process 12 spares ".a.tmp12" but not ".a.tmp312".
  const std::string own = ".tmp" + std::to_string(::getpid());
  // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // The last ".tmp" counts, as the file's own name may contain one. In ".prefs.json.tmp123" it
    // is at 11 and the digits are "123"; a position of 0 or 1 would leave no name between the dot
    // and ".tmp".
    const std::size_t tmp = entry.rfind(".tmp");
    if (!entry.starts_with('.') || tmp == std::string::npos || tmp <= 1 || entry.ends_with(own)) {
      continue;
    }
    const std::string_view digits = std::string_view(entry).substr(tmp + 4);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) continue;
    std::error_code removeError;
    if (it->symlink_status(removeError).type() == fs::file_type::directory) continue;
    // remove gives false when the file has already gone, so the list holds only what this call
    // deleted.
    if (fs::remove(it->path(), removeError)) removed.push_back(it->path());
  }
  return removed;
}
