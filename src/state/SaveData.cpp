#include "state/SaveData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "state/SaveJson.h"

namespace fs = std::filesystem;

// What reading one save file gave.
struct SaveFileRead {
  enum Outcome { Loaded, Missing, Unreadable } outcome = Missing;
  SaveGame record;
  std::string reason;  // why it is unreadable
};

static SaveFileRead ReadSaveFile(const fs::path& path) {
  SaveFileRead result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      result.outcome = SaveFileRead::Unreadable;
      result.reason = std::strerror(errno);
    }
    return result;
  }
  result.outcome = SaveFileRead::Unreadable;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.reason = "not a regular file";
    ::close(fd);
    return result;
  }
  // One byte more than the size, so that a file that grew meanwhile is still read to its end.
  std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    if (size == text.size()) text.resize(text.size() * 2);
    const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.reason = std::strerror(errno);
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(size);

  if (std::optional<SaveGame> record = SaveGameFromJson(text, &result.reason)) {
    result.outcome = SaveFileRead::Loaded;
    result.record = std::move(*record);
  }
  return result;
}

static std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

static bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

static std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Renames an unreadable file to "<name>.unreadable-<UTC time>" (with "-2", "-3", ... when that
// name is taken), so that nothing overwrites it. Says where it went, or why it stayed; *keptAside
// tells which.
static std::string SetAside(const fs::path& path, bool* keptAside = nullptr) {
  const std::string base = path.string() + SaveData::kUnreadableSuffix + UtcStamp();
  fs::path aside = base;
  for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
  const bool renamed = ::rename(path.c_str(), aside.c_str()) == 0;
  if (keptAside) *keptAside = renamed;
  if (!renamed) return "it could not be kept aside: " + std::string(std::strerror(errno));
  SyncFolder(path.parent_path());
  return "kept aside as " + Quoted(aside);
}

// The temporary names of a save ("." + file name + ".tmp" + process id), for the file itself
// (WriteFileAtomically) and for its backup.
static std::string TemporarySuffix(long pid) { return ".tmp" + std::to_string(pid); }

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
  if (!fileUnreadable_) KeepBackup(file, backupPath());
  if (const std::optional<std::string> error =
          WriteFileAtomically(file, std::string_view(text_.data(), length))) {
    scene()->log().Error("cannot save the game to " + Quoted(file) + ": " + *error);
    return false;
  }
  fileUnreadable_ = false;
  return true;
}

void SaveData::KeepBackup(const fs::path& file, const fs::path& backup) {
  // A second name for the current file, renamed over the backup: the file itself never moves.
  const fs::path temp =
      file.parent_path() / ("." + backup.filename().string() + TemporarySuffix(::getpid()));
  int rc = ::link(file.c_str(), temp.c_str());
  if (rc != 0 && errno == EEXIST) {  // left by a save that was cut short
    ::unlink(temp.c_str());
    rc = ::link(file.c_str(), temp.c_str());
  }
  if (rc != 0) {
    if (errno != ENOENT) {  // ENOENT: no file yet, nothing to keep
      scene()->log().Warning("cannot keep a backup of " + Quoted(file) + " (link to " +
                             Quoted(temp) + "): " + std::strerror(errno));
    }
    return;
  }
  if (::rename(temp.c_str(), backup.c_str()) != 0) {
    scene()->log().Warning("cannot keep a backup of " + Quoted(file) + " (rename to " +
                           Quoted(backup) + "): " + std::strerror(errno));
    ::unlink(temp.c_str());
  }
  // The folder is synced by the write that follows.
}

bool SaveData::Load() {
  const fs::path file = filePath();
  if (file.empty()) {
    if (scene()) scene()->log().Error("cannot load the game: there is no persistent data folder");
    return false;
  }
  Log& log = scene()->log();
  SaveFileRead current = ReadSaveFile(file);
  if (current.outcome == SaveFileRead::Loaded) {
    saveGames = std::move(current.record);
    return true;
  }
  if (current.outcome == SaveFileRead::Missing) {
    // Nothing was lost to a bad write (saves replace the file atomically): the file was removed,
    // so the game starts again rather than reviving an older backup.
    log.Error("cannot load the game: " + Quoted(file) +
              " does not exist; the game goes on with the record it has, and the next save "
              "writes a new file");
    return false;
  }

  bool keptAside = false;
  const std::string aside = SetAside(file, &keptAside);
  // If it stays where it is, the next save must not make it the backup.
  fileUnreadable_ = !keptAside;
  log.Error("cannot load the game: " + Quoted(file) + " is unreadable (" + current.reason +
            "); " + aside);

  const fs::path backup = backupPath();
  SaveFileRead previous = ReadSaveFile(backup);
  if (previous.outcome == SaveFileRead::Loaded) {
    saveGames = std::move(previous.record);
    log.Warning("loaded the backup " + Quoted(backup) + " instead; the next save writes " +
                Quoted(file) + " from it");
    return true;
  }
  if (previous.outcome == SaveFileRead::Unreadable) {
    log.Error("the backup " + Quoted(backup) + " is unreadable too (" + previous.reason + "); " +
              SetAside(backup));
  } else {
    log.Error("there is no backup " + Quoted(backup) + " either");
  }
  log.Warning("the game goes on with the record it has (at set-up, the starting record); the "
              "next save writes a new " + Quoted(file));
  return false;
}

void SaveData::RemoveStaleTemporaryFiles() {
  const fs::path file = filePath();
  if (file.empty()) return;
  const std::string prefix = "." + file.filename().string();
  const std::string own = TemporarySuffix(::getpid());
  std::error_code ec;
  fs::directory_iterator it(file.parent_path(), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t tmp = name.rfind(".tmp");
    if (!name.starts_with(prefix) || tmp == std::string::npos || name.ends_with(own)) continue;
    const std::string_view digits = std::string_view(name).substr(tmp + 4);
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      scene()->log().Info("removed " + Quoted(it->path()) + ", left by a save that was cut short");
    }
  }
}

void SaveData::Awake() {
  saveGames = startingRecord;
  Prefs* prefs = scene()->platform().prefs;
  if (!prefs) throw std::runtime_error("SaveData needs the stored-preferences store");
  RemoveStaleTemporaryFiles();
  if (prefs->HasKey(kPrefsKey)) {
    Load();
    return;
  }
  prefs->SetInt(kPrefsKey, 1);
  const fs::path file = filePath();
  if (!file.empty() && Exists(file)) {
    // The marker went missing (say, the prefs file was lost) but the game's file is there:
    // writing the starting record over it would throw the player's game away.
    scene()->log().Warning("the prefs key \"" + std::string(kPrefsKey) + "\" was missing but " +
                           Quoted(file) + " exists: loading it instead of starting a new game");
    Load();
    return;
  }
  Save();
}
