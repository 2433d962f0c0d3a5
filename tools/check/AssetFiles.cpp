/*
 * Reads the JSON files of one content folder in two passes: first it gathers and sorts the names,
 * then it reads and parses each. A file that fails at any step becomes a finding and is left out
 * of the result.
 */
#include "check/AssetFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/json/JsonText.h"
#include "engine/platform/FileKeeping.h"
#include "engine/resources/ContentLimits.h"

namespace fs = std::filesystem;

std::vector<AssetFile> ReadAssetFolder(const fs::path& assets, std::string_view folder,
                                       Findings& findings) {
  const fs::path shown = fs::path("Resources") / folder;
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads do not throw for a folder that cannot be opened: the loop ends and
  // the list stays empty.
  for (fs::directory_iterator it(assets / shown, error), end; !error && it != end;
       it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (file.front() == '.' || it->path().extension() != ".json" || file.size() <= 5) continue;
    if (const std::string what = NotARegularFile(it->path().string()); !what.empty()) {
      findings.push_back({Rule::NotAFile, (shown / file).generic_string(),
                          "is " + what + ", not a regular file: the game passes it over"});
      continue;
    }
    names.push_back(file);
  }
  // Directory order is unspecified; sorting keeps the findings, and which of two duplicates comes
  // first, the same between runs.
  std::sort(names.begin(), names.end());

  std::vector<AssetFile> files;
  for (const std::string& name : names) {
    const std::string file = (shown / name).generic_string();
    const FileRead read = ReadRegularFile(assets / shown / name, kMaxContentFileBytes);
    if (read.outcome != FileRead::Read) {
      findings.push_back({Rule::Parse, file, "cannot be read: " + read.reason});
      continue;
    }
    std::string reason;
    std::optional<nlohmann::ordered_json> json = ParseJsonText(read.text, &reason);
    if (!json) {
      findings.push_back({Rule::Parse, file, "does not parse: " + reason});
      continue;
    }
    // Drops the five characters of ".json": "Mint.json" gives the name "Mint".
    files.push_back({name.substr(0, name.size() - 5), file, std::move(*json)});
  }
  return files;
}
