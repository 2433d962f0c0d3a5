#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonText.h"

struct Folders;
struct Platform;
class Log;

// One authored content file: its name (the file name without ".json") and its JSON.
struct ResourceAsset {
  std::string name;
  nlohmann::ordered_json json;
};

// Every <assetsPath>/Resources/<folder>/*.json (folder may be nested: "Scriptables/Organizations"),
// not the subfolders, in byte-wise order of the file names, each parsed with ParseJsonText
// (depth-limited). A file that cannot be read or parsed is skipped with an error in the log that
// names it and says why. Names starting with '.' (editor and temporary files) are passed over;
// an entry that is not a regular file (a link, a pipe, a folder named X.json) is passed over
// with a warning, and a file is read only up to kMaxContentFileBytes.
// A missing folder gives an empty list and no log line; a folder name that is absolute or climbs
// out with ".." gives an empty list and an error.
std::vector<ResourceAsset> LoadAll(const Folders& folders, std::string_view folder, Log& log);
// The same with the platform's folders and log.
std::vector<ResourceAsset> LoadAll(const Platform& platform, std::string_view folder);
