/*
 * Chooses where the game keeps its data and finds its assets, with explicit overrides taking
 * priority over the defaults. Data falls back from the XDG folder to the home folder and then to
 * the current folder; assets are looked for beside the executable. Problems are logged and a
 * Folders value is still returned, so the caller gets paths even when a folder could not be made
 * or found.
 */
#include "engine/platform/DesktopFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

static fs::path HomeFromUserDatabase() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when it has no fixed limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || !*found->pw_dir) {
    return {};
  }
  // pw_dir points into buffer, so it is copied into a path before the buffer goes away.
  return found->pw_dir;
}

fs::path DefaultDataFolder(std::string_view appName, const char* xdgDataHome, const char* home) {
  // XDG base directories: a relative XDG_DATA_HOME is invalid and ignored.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / appName;
  }
  fs::path homeFolder = (home && *home) ? fs::path(home) : HomeFromUserDatabase();
  // An empty result tells DesktopFolders that no home was found.
  if (homeFolder.empty()) return {};
  return homeFolder / ".local" / "share" / appName;
}

fs::path ExecutableFolder() {
  std::error_code error;
  // On Linux this link names the running binary, so the result doesn't depend on the current
  // folder or on how the program was started.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

static fs::path Absolute(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  // Normalizing is purely textual: "./data" run from /srv becomes "/srv/data", and the path need
  // not exist yet.
  return error ? path : absolute.lexically_normal();
}

Folders DesktopFolders(const FolderOverrides& overrides, std::string_view appName, Log& log) {
  Folders folders;
  if (overrides.dataDir) {
    folders.persistentDataPath = Absolute(*overrides.dataDir);
  } else {
    folders.persistentDataPath =
        DefaultDataFolder(appName, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folders.persistentDataPath.empty()) {
      folders.persistentDataPath = Absolute(std::string(appName) + "-data");
      log.Warning("folders: no home folder; keeping data in " +
                  folders.persistentDataPath.string());
    }
  }
  // Runs for overridden and default paths alike, and does nothing when the folder is already
  // there.
  if (const std::optional<std::string> failure = CreateFoldersDurably(folders.persistentDataPath)) {
    log.Error("folders: cannot create the data folder: " + *failure);
  }

  if (overrides.assetsDir) {
    folders.assetsPath = Absolute(*overrides.assetsDir);
  } else {
    const fs::path exeFolder = ExecutableFolder();
    if (exeFolder.empty()) {
      log.Warning(
          "folders: cannot tell where the binary is; looking for assets/ in the current folder");
    }
    folders.assetsPath = Absolute(exeFolder.empty() ? fs::path("assets") : exeFolder / "assets");
  }
  std::error_code error;
  if (!fs::is_directory(folders.assetsPath, error)) {
    log.Warning("folders: no assets folder at " + folders.assetsPath.string());
  }
  return folders;
}
