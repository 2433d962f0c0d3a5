/*
 * Copies and trims the shipped assets once, then resets only what a run starts from: Prepare
 * rewrites the replaced file and the data folder and leaves the rest of the copy as it is. What
 * LeaveAlone removes stays gone, since nothing copies the assets again. A bad setup ends in Broken
 * or a filesystem exception.
 */
#include "ContentFolder.h"

#include <algorithm>
#include <vector>

#include "FuzzSupport.h"

namespace fs = std::filesystem;

ContentFolder::ContentFolder(std::string_view name, std::string_view file,
                             std::string_view savedGame) {
  const fs::path scratch = ScratchFolder(name);
  assets_ = scratch / "assets";
  data_ = scratch / "data";
  file_ = assets_ / file;
  savedGame_ = fs::path(MISTMARKET_SCENARIO_DATA) / savedGame;
  std::error_code error;
  fs::copy(MISTMARKET_ASSETS, assets_, fs::copy_options::recursive, error);
  if (error) Broken("cannot copy the content: " + error.message());
  if (!fs::is_regular_file(file_)) Broken("no content file " + file_.string());
  // Templates take most of a scene's loading time: each folder of them keeps its first two
  // assets (the saved games' products and seller among them) and the replaced file.
  for (const char* folder : {"Liquids", "VapePrefabs", "Skins", "MainSckins"}) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets_ / "Resources" / folder))
      files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes each process keep the same two. With A, B,
    // C and D, and D the replaced file, A, B and D stay.
    std::sort(files.begin(), files.end());
    for (std::size_t i = 2; i < files.size(); ++i) {
      if (files[i] != file_) fs::remove(files[i]);
    }
  }
  if (!fs::is_directory(savedGame_)) Broken("no saved game " + savedGame_.string());
}

void ContentFolder::LeaveAlone() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(file_.parent_path())) {
    if (entry.path() != file_) fs::remove(entry.path());
  }
}

void ContentFolder::Prepare(std::string_view input) const {
  WriteFileText(file_, input);
  EmptyFolder(data_);
  // copy_file refuses an existing target, so the folder has to be emptied first.
  for (const fs::directory_entry& entry : fs::directory_iterator(savedGame_))
    fs::copy_file(entry.path(), data_ / entry.path().filename());
}
