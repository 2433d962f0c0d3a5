/*
 * Replaces files and makes folders so that the result outlasts a power cut, and reads files back
 * whole. A write goes to a temporary file beside the target, is synced, then renamed over it, and
 * the folder is synced last. The writing functions return an error text, or nothing on success. In
 * the browser build, syncing a folder flushes the web storage instead.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebStorage.h"
#endif

static std::string ErrnoText(const char* what, const std::filesystem::path& path) {
  // Reads errno, so call it before any cleanup that could change it.
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
  // fsync does nothing in the browser's file system: what lasts is the copy in IndexedDB.
  (void)folder;
  return FlushWebStorage();
#else
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ErrnoText("cannot open folder", folder);
  const int rc = ::fsync(fd);
  const std::optional<std::string> error =
      rc == 0 ? std::nullopt : std::optional(ErrnoText("cannot sync folder", folder));
  ::close(fd);
  return error;
#endif
}

std::filesystem::path TemporaryNameOf(const std::filesystem::path& file) {
  // For saves/slot.json and process 42 this is saves/.slot.json.tmp42. Staying in the target's
  // folder lets the rename work within one file system.
  return file.parent_path() /
         ("." + file.filename().string() + ".tmp" + std::to_string(::getpid()));
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes, int* errorNumber) {
  int unused = 0;
  int& failed = errorNumber ? *errorNumber : unused;
  failed = 0;
  const std::filesystem::path folder = path.parent_path();
  const std::filesystem::path temp = TemporaryNameOf(path);
  // A fresh file of our own: whatever stands at the name (a link, say) is not written through.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    failed = errno;
    return ErrnoText("cannot create", temp);
  }
  std::size_t written = 0;
  // One write may take only part: if 4 of 10 bytes go, the next call starts at byte 4 with 6 left.
  // An interrupted call is simply repeated.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0 ? errno : ENOSPC;  // a write that takes nothing: no room left
      std::string error = ErrnoText("cannot write", temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return error;
    }
    written += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename, or a power cut could leave the target's name on
  // incomplete content.
  if (::fsync(fd) != 0) {
    failed = errno;
    std::string error = ErrnoText("cannot sync", temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    failed = errno;
    std::string error = ErrnoText("cannot replace", path);
    ::unlink(temp.c_str());
    return error;
  }
  std::optional<std::string> synced = SyncFolder(folder);
  if (synced) failed = errno != 0 ? errno : EIO;
  return synced;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this test and gives an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::optional<std::string> CreateFoldersDurably(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return std::nullopt;
  const std::filesystem::path parent = folder.parent_path();
  // A root folder is its own parent, so this check ends the recursion there.
  if (parent != folder) {
    if (std::optional<std::string> failure = CreateFoldersDurably(parent)) return failure;
  }
  // EEXIST is accepted because another process may make the folder after the check above.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    return ErrnoText("cannot create folder", folder);
  }
  return SyncFolder(parent);
}
