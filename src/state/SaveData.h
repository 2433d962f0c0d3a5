#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "state/SaveGame.h"

// The save store of a scene: owns the scene's save record and reads and writes the save file
// "currentBase.json" in the persistent data folder. Every user reaches the record through
// saveGames at the moment of use (Load replaces it whole) and calls Save() right after a change.
//
// The file is never lost to a crash or a bad write (a kill or a power cut at any moment leaves a
// game that the next start loads; the player loses at most the last change):
// - a save replaces the file atomically (temporary file, synced, renamed, folder synced);
// - before that, the previous file is kept as "currentBase.json.bak" (hard-linked to a temporary
//   name that is then renamed over the backup, so there is no moment without a save file);
// - a file that cannot be read is kept aside as "currentBase.json.unreadable-<UTC time>" and the
//   backup is loaded in its place. The backup is read first; the unreadable file gets its aside
//   name as a second name and stays in its place until the backup's bytes replace it atomically,
//   so the folder never lacks a "currentBase.json" during the recovery;
// - a start that finds no file beside a backup loads the backup and writes it as the file (a
//   recovery cut short, or the file removed alone); the backup stays as it was.
// Only regular files of the data folder are read or backed up: a link, pipe or folder in a
// file's place is unreadable. Only with neither the file nor a readable backup does the game
// start again from the starting record (to start again, the player removes both).
class SaveData : public ComponentOf<SaveData> {
 public:
  using SaveGame = ::SaveGame;
  using OrganizationsSave = ::OrganizationsSave;

  static constexpr const char* kFileName = "currentBase.json";
  static constexpr const char* kBackupSuffix = ".bak";
  static constexpr const char* kUnreadableSuffix = ".unreadable-";
  // A larger file is unreadable: far beyond any game, and a start must not exhaust memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
  // Stored preferences: present once the save file has been made. Its value (1) is never used.
  static constexpr const char* kPrefsKey = "SaveDataGame";

  // The record of this scene.
  SaveGame saveGames;
  // Configuration: the record a new game starts with, and the one a scene keeps when there is no
  // readable save file. The default record is all zeros, false and empty.
  SaveGame startingRecord;

  // Writes saveGames to the file. A failure is logged and returns false: the caller then stops
  // the rest of its operation. While saves fail, the game goes on with the record in memory: the
  // last one not written is kept for the rest of the run, and the next scene's store loads it in
  // place of the older file and writes it with the first save that works.
  bool Save();

  // What the player is told about saving (the save notice shows it): the first save that fails
  // after one that worked, and the first that works after a failure. One for the whole run, as
  // the data folder is; shownSeconds is how long it has stood on screen.
  enum class Notice { None, DiskFull, NotSaved, Saved };
  struct NoticeState {
    Notice notice = Notice::None;
    float shownSeconds = 0;
  };
  // Null when the scene has no persistent data folder.
  NoticeState* notice();
  // Reads the file into saveGames; if it is missing or unreadable, the backup (written as the
  // file). If neither reads, saveGames stays as it is (at set-up, the starting record) and false
  // is returned. Every file involved is named in the log.
  bool Load();

  // Set-up: starts from the starting record; then loads the file if the prefs key exists, or
  // else stores the key (1) and writes the file (loads instead if the file or a backup is there).
  void Awake() override;
  void Reflect(FieldVisitor& v) override {
    v("saveGames", saveGames);
    v("startingRecord", startingRecord);
  }

  // Empty when the scene has no persistent data folder.
  std::filesystem::path filePath() const;
  std::filesystem::path backupPath() const;

 private:
  void RemoveStaleTemporaryFiles();

  // The file on disk was found unreadable and could not be kept aside: the next save must not
  // make it the backup.
  bool fileUnreadable_ = false;
  NoticeState* notice_ = nullptr;  // this folder's, once asked
  // The file text of the last save (WriteSaveGameJson), kept so the next save reuses its memory.
  std::string text_;
};
