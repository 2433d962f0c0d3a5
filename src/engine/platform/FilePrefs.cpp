/*
 * Fills the map inherited from MemoryPrefs from a JSON file and writes the whole map back each
 * time the base class reports a change. Load puts values into the map directly, so reading causes
 * no write. Two flags steer saving: writable_ goes false for the rest of the run when a file that
 * could not be read still holds the name, and failing_ remembers that the last write failed.
 */
#include "engine/platform/FilePrefs.h"

#include <limits>
#include <system_error>

#include "engine/json/JsonString.h"
#include "engine/json/JsonText.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileKeeping.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

FilePrefs::FilePrefs(const fs::path& folder, Log& log) : path_(folder / "prefs.json"), log_(log) {
  Load();
}

void FilePrefs::Load() {
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  // Tested before error, because a missing file may set the error code as well.
  if (status.type() == fs::file_type::not_found) return;
  if (error) {
    // Cannot even tell whether it is there (say, a folder without search permission): write
    // nothing, so that nothing is lost.
    writable_ = false;
    log_.Error("prefs: cannot look at " + path_.string() + ": " + error.message() +
               "; using empty prefs, not saved in this run");
    return;
  }
  // The status call above follows links but this read does not: a link to a good file is refused
  // here, and it is the link that gets moved aside.
  const FileRead file = ReadRegularFile(path_, kMaxFileBytes);
  if (file.outcome != FileRead::Read) {
    // The reason is empty when the file vanished after the status call.
    MoveAside("cannot be read (" + (file.reason.empty() ? "missing" : file.reason) + ")");
    return;
  }
  std::string parseError;
  std::optional<nlohmann::ordered_json> json = ParseJsonText(file.text, &parseError);
  if (!json) {
    MoveAside("is not valid JSON (" + parseError + ")");
    return;
  }
  if (!json->is_object()) {
    MoveAside("is not a JSON object");
    return;
  }
  for (const auto& [key, value] : json->items()) {
    // The library counts unsigned numbers as integers too, so they get a branch of their own. Read
    // as a signed 64-bit number, 18446744073709551615 would become -1 and pass the range check.
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && !value.is_number_unsigned() &&
               value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
      values_[key] = static_cast<int>(value.get<std::int64_t>());
    } else if (value.is_number_unsigned() &&
               value.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
      values_[key] = static_cast<int>(value.get<std::uint64_t>());
    } else {
      // A skipped value never enters values_, so the next save leaves it out of the file.
      std::string quoted;
      AppendJsonString(key, quoted);
      log_.Warning("prefs: skipped " + quoted + " in " + path_.string() + ": a " +
                   value.type_name() + " where a whole number (int) or a text belongs");
    }
  }
}

void FilePrefs::MoveAside(const std::string& reason) {
  const SetAsideResult kept = SetFileAside(path_, ".unreadable-");
  if (!kept.keptAside) {
    // The file still has its name, and a save would replace it.
    writable_ = false;
    log_.Error("prefs: " + path_.string() + " " + reason + ", and cannot be moved aside (" +
               kept.error + "); using empty prefs, not saved in this run");
    return;
  }
  log_.Error("prefs: " + path_.string() + " " + reason +
             "; using empty prefs; the file is kept as " + kept.aside.string());
}

void FilePrefs::Changed() {
  if (!writable_) return;
  // A failed write is not tried again by itself. The next change writes the whole map, and with it
  // the changes that were not saved before.
  std::optional<std::string> failure = CreateFoldersDurably(path_.parent_path());
  if (!failure) failure = WriteFileAtomically(path_, ToJson() + "\n");
  if (failure) {
    // Told once per run of failures, not at every change.
    if (!failing_) log_.Error("prefs: not saved: " + *failure);
    failing_ = true;
  } else if (failing_) {
    failing_ = false;
    log_.Info("prefs: saved again");
  }
}
