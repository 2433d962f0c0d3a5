/*
 * Loads a content folder in two passes: the first lists and sorts the acceptable file names, the
 * second reads and parses each in that order. A listing that fails partway yields nothing at all,
 * while a file that fails in the second pass costs only its own entry.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/platform/FileKeeping.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/ContentLimits.h"

namespace fs = std::filesystem;

// Joining an absolute path to assetsPath would replace it, and a root name such as "C:" can do so
// without being absolute. Comparing whole path parts refuses "a/../b" but lets "a..b" through.
static bool SafeFolderName(std::string_view folder) {
  const fs::path path(folder);
  if (path.is_absolute() || path.has_root_name()) return false;
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::vector<ResourceAsset> LoadAll(const Folders& folders, std::string_view folder, Log& log) {
  std::vector<ResourceAsset> assets;
  if (!SafeFolderName(folder)) {
    log.Error("resources: refused the folder name \"" + std::string(folder) + "\"");
    return assets;
  }
  // Log lines use this relative form, which leaves out where the assets are installed.
  const fs::path shown = fs::path("Resources") / folder;
  const fs::path dir = folders.assetsPath / shown;

  std::error_code error;
  const fs::file_status status = fs::status(dir, error);
  if (status.type() == fs::file_type::not_found) return assets;
  if (status.type() != fs::file_type::directory) {
    log.Error("resources: " + shown.string() + " is not a folder" +
              (error ? " (" + error.message() + ")" : std::string()));
    return assets;
  }

  // file names, then sorted byte-wise (std::string compares as unsigned char)
  std::vector<std::string> names;
  fs::directory_iterator it(dir, error);
  // The error_code forms do not throw on a filesystem error: a failed open or step ends the loop
  // and is reported after it.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const std::string file = it->path().filename().string();
    // The length test comes first so that size() - 5 cannot wrap around. At least one character
    // must precede ".json", and the match is case-sensitive: "a.json" passes, "a.JSON" does not.
    if (file.size() <= 5 || file.front() == '.' || file.compare(file.size() - 5, 5, ".json") != 0)
      continue;
    // Read, a link could lead out of the content, a pipe would hang the start.
    if (const std::string what = NotARegularFile(it->path().string()); !what.empty()) {
      log.Warning("resources: passed over " + (shown / file).string() + ": " + what +
                  ", not a regular file");
      continue;
    }
    names.push_back(file);
  }
  if (error) {
    log.Error("resources: cannot list " + shown.string() + ": " + error.message());
    return {};
  }
  // Directory order is unspecified, so sorting makes the result repeatable. The extension still
  // counts here: "a-b.json" comes before "a.json" because '-' is below '.', though the bare name
  // "a" would sort first.
  std::sort(names.begin(), names.end());

  for (const std::string& file : names) {
    const FileRead read = ReadRegularFile(dir / file, kMaxContentFileBytes);
    if (read.outcome != FileRead::Read) {
      log.Error("resources: skipped " + (shown / file).string() + ": cannot be read" +
                (read.reason.empty() ? std::string() : " (" + read.reason + ")"));
      continue;
    }
    std::string reason;
    std::optional<nlohmann::ordered_json> json = ParseJsonText(read.text, &reason);
    if (!json) {
      log.Error("resources: skipped " + (shown / file).string() + ": " + reason);
      continue;
    }
    assets.push_back({file.substr(0, file.size() - 5), std::move(*json)});
  }
  return assets;
}

// Both pointers are dereferenced unchecked, so the platform must have its folders and log set
// before this call.
std::vector<ResourceAsset> LoadAll(const Platform& platform, std::string_view folder) {
  return LoadAll(*platform.folders, folder, *platform.log);
}
