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

namespace {

struct ReadResult {
  enum Outcome { Loaded, Missing, Unreadable } outcome = Missing;
  SaveGame record;
  std::string reason;  // why it is unreadable
};

ReadResult ReadSaveFile(const fs::path& path) {
  ReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      result.outcome = ReadResult::Unreadable;
      result.reason = std::strerror(errno);
    }
    return result;
  }
  result.outcome = ReadResult::Unreadable;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.reason = "not a regular file";
    ::close(fd);
    return result;
  }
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
    result.outcome = ReadResult::Loaded;
    result.record = std::move(*record);
  }
  return result;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
  return buf;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Renames an unreadable file to "<name>.unreadable-<UTC time>" (with "-2", "-3", ... when that
// name is taken). Returns the new name, or the reason it could not be renamed.
struct SetAsideResult {
  fs::path asidePath;
  std::string error;
};

SetAsideResult SetAside(const fs::path& path) {
  const std::string base = path.string() + SaveData::kUnreadableSuffix + UtcStamp();
  fs::path aside = base;
  for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
  if (::rename(path.c_str(), aside.c_str()) != 0) return {{}, std::strerror(errno)};
  SyncFolder(path.parent_path());
  return {aside, {}};
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

std::string SetAsideText(const fs::path& path) {
  const SetAsideResult aside = SetAside(path);
  if (!aside.error.empty()) return "it could not be kept aside: " + aside.error;
  return "kept aside as " + Quoted(aside.asidePath);
}

// The temporary names of a save ("." + file name + ".tmp" + process id), for the file itself
// (WriteFileAtomically) and for its backup.
std::string TemporarySuffix(long pid) { return ".tmp" + std::to_string(pid); }

}  // namespace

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
  const std::string text = SaveGameToJson(saveGames);
  if (!fileUnreadable_) KeepBackup(file, backupPath());
  if (const std::optional<std::string> error = WriteFileAtomically(file, text)) {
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
  ReadResult current = ReadSaveFile(file);
  if (current.outcome == ReadResult::Loaded) {
    saveGames = std::move(current.record);
    return true;
  }
  if (current.outcome == ReadResult::Missing) {
    log.Error("cannot load the game: " + Quoted(file) + " does not exist");
  } else {
    const SetAsideResult aside = SetAside(file);
    // If it stays where it is, the next save must not make it the backup.
    fileUnreadable_ = !aside.error.empty();
    log.Error("cannot load the game: " + Quoted(file) + " is unreadable (" + current.reason +
              "); " +
              (aside.error.empty() ? "kept aside as " + Quoted(aside.asidePath)
                                   : "it could not be kept aside: " + aside.error));
  }

  const fs::path backup = backupPath();
  ReadResult previous = ReadSaveFile(backup);
  if (previous.outcome == ReadResult::Loaded) {
    saveGames = std::move(previous.record);
    log.Warning("loaded the backup " + Quoted(backup) + " instead; the next save writes " +
                Quoted(file) + " from it");
    return true;
  }
  if (previous.outcome == ReadResult::Unreadable) {
    log.Error("the backup " + Quoted(backup) + " is unreadable too (" + previous.reason + "); " +
              SetAsideText(backup));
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
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      continue;
    }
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
  } else {
    prefs->SetInt(kPrefsKey, 1);
    Save();
  }
}
