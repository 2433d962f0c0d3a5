#pragma once
#include <filesystem>
#include <string_view>

// A copy of the shipped content and a data folder, for a target that puts its input in the
// place of one content file. Made once per process; Prepare() before each run.
class ContentFolder {
 public:
  // file: the replaced file, under the assets folder ("Resources/Liquids/BerryMix.json");
  // savedGame: a folder of the scenario data (tests/scenarios/data) that each run starts from.
  ContentFolder(std::string_view name, std::string_view file, std::string_view savedGame);

  // Removes the other assets of the replaced file's folder.
  void LeaveAlone() const;
  // The input in the file's place, and the data folder as the saved game has it.
  void Prepare(std::string_view input) const;

  const std::filesystem::path& assets() const { return assets_; }
  const std::filesystem::path& data() const { return data_; }

 private:
  std::filesystem::path assets_;
  std::filesystem::path data_;
  std::filesystem::path file_;
  std::filesystem::path savedGame_;
};
