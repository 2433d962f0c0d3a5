#include "state/SaveData.h"

#include <cerrno>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileKeeping.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "state/SaveJson.h"

namespace fs = std::filesystem;

// What reading one save file gave.
struct SaveFileRead {
  FileRead::Outcome outcome = FileRead::Missing;
  SaveGame record;
  std::string text;    // the file's bytes, when read
  std::string reason;  // why it is unreadable
};

static SaveFileRead ReadSaveFile(const fs::path& path) {
  FileRead file = ReadRegularFile(path, SaveData::kMaxFileBytes);
  SaveFileRead result{file.outcome, {}, {}, std::move(file.reason)};
  if (file.outcome != FileRead::Read) return result;
  if (std::optional<SaveGame> record = SaveGameFromJson(file.text, &result.reason)) {
    result.record = std::move(*record);
    result.text = std::move(file.text);
  } else {
    result.outcome = FileRead::Unreadable;
  }
  return result;
}

// The save state of one data folder for the whole run: the record whose save failed (until one
// works), and the notice for the player.
struct SaveRun {
  std::optional<SaveGame> unsaved;
  SaveData::NoticeState notice;
};
static SaveRun& RunOf(const fs::path& file) {
  static std::map<std::string, SaveRun> runs;
  return runs[file.string()];
}

static bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

static std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

// Keeps an unreadable file aside; says where it went, or why it stayed.
static std::string SetAside(const fs::path& path, bool* keptAside = nullptr) {
  const SetAsideResult result = SetFileAside(path, SaveData::kUnreadableSuffix);
  if (keptAside) *keptAside = result.keptAside;
  if (!result.keptAside) return "it could not be kept aside: " + result.error;
  return "kept aside as " + Quoted(result.aside);
}

fs::path SaveData::filePath() const {
  const Scene* s = scene();
  if (!s || !s->platform().folders || s->platform().folders->persistentDataPath.empty()) return {};
  return s->platform().folders->persistentDataPath / kFileName;
}

fs::path SaveData::backupPath() const {
  fs::path file = filePath();
  if (file.empty()) return {};
  file += kBackupSuffix;
  return file;
}

bool SaveData::Save() {
  const fs::path file = filePath();
  if (file.empty()) {
    if (scene()) scene()->log().Error("cannot save the game: there is no persistent data folder");
    return false;
  }
  const std::size_t length = WriteSaveGameJson(saveGames, text_);
  if (!fileUnreadable_) {
    if (const std::string warning = LinkBackup(file, backupPath()); !warning.empty()) {
      scene()->log().Warning(warning);
    }
  }
  SaveRun& run = RunOf(file);
  int errorNumber = 0;
  if (const std::optional<std::string> error =
          WriteFileAtomically(file, std::string_view(text_.data(), length), &errorNumber)) {
    scene()->log().Error("cannot save the game to " + Quoted(file) + ": " + *error);
    if (!run.unsaved) {
      run.notice = {errorNumber == ENOSPC ? Notice::DiskFull : Notice::NotSaved, 0};
    }
    run.unsaved = saveGames;
    return false;
  }
  fileUnreadable_ = false;
  if (run.unsaved) {
    run.unsaved.reset();
    run.notice = {Notice::Saved, 0};
  }
  return true;
}

SaveData::NoticeState* SaveData::notice() {
  // Asked every frame: found once (a map's entries stay where they are).
  if (!notice_) {
    const fs::path file = filePath();
    if (!file.empty()) notice_ = &RunOf(file).notice;
  }
  return notice_;
}

// Writes the backup's bytes as the file: the recovered game is on disk at once, so that a game
// closed before its next save finds it at the next start.
static bool WriteFileFromBackup(Log& log, const fs::path& file, const fs::path& backup,
                                const std::string& bytes) {
  if (const std::optional<std::string> error = WriteFileAtomically(file, bytes)) {
    log.Error("cannot write " + Quoted(file) + " from the backup " + Quoted(backup) + ": " +
              *error);
    return false;
  }
  return true;
}

bool SaveData::Load() {
  const fs::path file = filePath();
  if (file.empty()) {
    if (scene()) scene()->log().Error("cannot load the game: there is no persistent data folder");
    return false;
  }
  Log& log = scene()->log();
  if (const SaveRun& run = RunOf(file); run.unsaved) {
    // Newer than the file: an earlier scene's save of it failed.
    saveGames = *run.unsaved;
    log.Warning("the game goes on with the record that " + Quoted(file) +
                " could not be saved with; saving it again");
    Save();
    return true;
  }
  const fs::path backup = backupPath();
  SaveFileRead current = ReadSaveFile(file);
  if (current.outcome == FileRead::Read) {
    if (SeparateBackup(file, backup)) {
      log.Info("gave " + Quoted(backup) + " a copy of its own, apart from " + Quoted(file));
    }
    saveGames = std::move(current.record);
    return true;
  }

  // The backup is read before anything on disk changes: the file stays in its place, readable or
  // not, until the backup's bytes replace it.
  SaveFileRead previous = ReadSaveFile(backup);
  if (current.outcome == FileRead::Missing) {
    if (previous.outcome == FileRead::Read) {
      log.Warning("cannot load the game: " + Quoted(file) + " does not exist; loaded the backup " +
                  Quoted(backup) + " and writing " + Quoted(file) + " from it");
      saveGames = std::move(previous.record);
      WriteFileFromBackup(log, file, backup, previous.text);
      return true;
    }
    std::string line = "cannot load the game: " + Quoted(file) +
                       " does not exist; the game goes on with the record it has, and the next "
                       "save writes a new file";
    if (previous.outcome == FileRead::Unreadable) {
      line += "; the backup " + Quoted(backup) + " is unreadable (" + previous.reason + "); " +
              SetAside(backup);
    }
    log.Error(line);
    return false;
  }

  if (previous.outcome == FileRead::Read) {
    const SetAsideResult kept = KeepFileAside(file, kUnreadableSuffix);
    log.Error("cannot load the game: " + Quoted(file) + " is unreadable (" + current.reason +
              "); " +
              (kept.keptAside ? "kept aside as " + Quoted(kept.aside)
                              : "it could not be kept aside: " + kept.error));
    saveGames = std::move(previous.record);
    log.Warning("loaded the backup " + Quoted(backup) + " instead; writing " + Quoted(file) +
                " from it");
    // Not kept aside, it is not overwritten here (that would lose its only copy); either way,
    // while it stands unreadable in its place the next save must not make it the backup.
    const bool replaced = kept.keptAside && WriteFileFromBackup(log, file, backup, previous.text);
    fileUnreadable_ = !replaced && !kept.moved;
    return true;
  }

  bool keptAside = false;
  const std::string aside = SetAside(file, &keptAside);
  // If it stays where it is, the next save must not make it the backup.
  fileUnreadable_ = !keptAside;
  log.Error("cannot load the game: " + Quoted(file) + " is unreadable (" + current.reason + "); " +
            aside);
  if (previous.outcome == FileRead::Unreadable) {
    log.Error("the backup " + Quoted(backup) + " is unreadable too (" + previous.reason + "); " +
              SetAside(backup));
  } else {
    log.Error("there is no backup " + Quoted(backup) + " either");
  }
  log.Warning(
      "the game goes on with the record it has (at set-up, the starting record); the "
      "next save writes a new " +
      Quoted(file));
  return false;
}

void SaveData::RemoveStaleTemporaryFiles() {
  const fs::path file = filePath();
  if (file.empty()) return;
  for (const fs::path& removed : ::RemoveStaleTemporaryFiles(file.parent_path())) {
    scene()->log().Info("removed " + Quoted(removed) + ", left by a write that was cut short");
  }
}

void SaveData::Awake() {
  saveGames = startingRecord;
  Prefs* prefs = scene()->platform().prefs;
  if (!prefs) throw std::runtime_error("SaveData needs the stored-preferences store");
  RemoveStaleTemporaryFiles();
  const fs::path file = filePath();
  if (prefs->HasKey(kPrefsKey) || (!file.empty() && RunOf(file).unsaved)) {
    Load();
    return;
  }
  prefs->SetInt(kPrefsKey, 1);
  if (!file.empty() && (Exists(file) || Exists(backupPath()))) {
    // The marker went missing (say, the prefs file was lost) but the game's file or its backup
    // is there: writing the starting record would throw the player's game away.
    scene()->log().Warning("the prefs key \"" + std::string(kPrefsKey) + "\" was missing but " +
                           Quoted(Exists(file) ? file : backupPath()) +
                           " exists: loading it instead of starting a new game");
    Load();
    return;
  }
  Save();
}
