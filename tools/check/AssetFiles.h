#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "check/Findings.h"

// One content file of a resource folder as the game lists it, parsed.
struct AssetFile {
  std::string name;  // the file name without ".json": the asset's name
  std::string file;  // relative to the content folder: "Resources/Liquids/BerryMix.json"
  nlohmann::ordered_json json;
};

// The assets of <assets>/Resources/<folder> in the game's order (byte-wise by name, names starting
// with '.' passed over); each file that cannot be read or parsed is a finding and left out.
std::vector<AssetFile> ReadAssetFolder(const std::filesystem::path& assets, std::string_view folder,
                                       Findings& findings);
