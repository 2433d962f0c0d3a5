#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/Folders.h"

class Log;

// What the command line may say instead of the defaults (--data-dir, --assets).
struct FolderOverrides {
  std::optional<std::filesystem::path> dataDir{};
  std::optional<std::filesystem::path> assetsDir{};
};

// The desktop's folders, as absolute paths:
//  - persistent data: the override, else $XDG_DATA_HOME/APP (when that is an absolute path), else
//    ~/.local/share/APP, where APP is the application's name; created when missing (a failure is
//    logged);
//  - assets: the override, else assets/ in the folder of the running binary.
Folders DesktopFolders(const FolderOverrides& overrides, std::string_view appName, Log& log);

// The application's default data folder for the given XDG_DATA_HOME and HOME values (either may
// be null or empty); empty when neither helps. Without HOME the user database is asked.
std::filesystem::path DefaultDataFolder(std::string_view appName, const char* xdgDataHome,
                                        const char* home);

// The folder of the running binary (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path ExecutableFolder();
