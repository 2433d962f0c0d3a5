#pragma once
#include <filesystem>

// Where the game keeps what it writes, and where its read-only content is.
struct Folders {
  std::filesystem::path persistentDataPath;
  std::filesystem::path assetsPath;
};
