/*
 * Carries the save file out of the game and back in. OnExport runs in one go, reading the file
 * from disk and offering its text. An import can span several frames: OnImport asks for a file,
 * Update polls for the answer, and Import checks and writes it. picking_ joins these steps, so the
 * exchange is polled only while an answer is due. Import leaves the record in memory alone; the
 * new save counts once the scene is loaded again.
 */
#include "menu/SaveTransfer.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileKeeping.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "state/SaveData.h"
#include "state/SaveJson.h"

std::string SaveExportName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char name[40];
  // The name takes 16 characters of prefix, 10 of date and 5 of ending, 31 in all, so with its
  // closing zero it fits the 40 bytes. A longer pattern may need a larger buffer: strftime leaves
  // the contents undefined when they do not fit.
  std::strftime(name, sizeof name, "mistmarket-save-%Y-%m-%d.json", &local);
  return name;
}

static FileExchange& ExchangeOf(Scene& scene) {
  return Required(scene.platform().fileExchange, "file exchange of the platform");
}

void SaveTransfer::OnEnable() {
  if (refusedMessage) refusedMessage->SetActive(false);
  if (notWrittenMessage) notWrittenMessage->SetActive(false);
}

void SaveTransfer::Show(const Ref<GameObject>& message) {
  OnEnable();
  Required(message, "message of the game's import").SetActive(true);
}

void SaveTransfer::OnExport() {
  SaveData& store = Required(data, "save store of the export");
  Log& log = scene()->log();
  // On disk as the game stands now: every change is saved at once, but a file the player removed
  // or that was left unreadable is written again first.
  FileRead file = ReadRegularFile(store.filePath(), SaveData::kMaxFileBytes);
  if (file.outcome != FileRead::Read) {
    if (!store.Save()) return;
    file = ReadRegularFile(store.filePath(), SaveData::kMaxFileBytes);
  }
  if (file.outcome != FileRead::Read) {
    log.Error("cannot export the game: the save file cannot be read (" + file.reason + ")");
    return;
  }
  const std::string name = SaveExportName(std::time(nullptr));
  if (ExchangeOf(*scene()).Offer(name, file.text)) {
    log.Info("exported the game as " + name + " (" + std::to_string(file.text.size()) + " bytes)");
  }
}

void SaveTransfer::OnImport() {
  OnEnable();
  picking_ = true;
  ExchangeOf(*scene()).Pick(SaveData::kMaxFileBytes);
}

void SaveTransfer::Update() {
  if (!picking_) return;
  if (std::optional<FileExchange::Picked> file = ExchangeOf(*scene()).TakePicked()) {
    // Cleared before the import, so one pick is imported once, whether it is taken or refused.
    picking_ = false;
    Import(*file);
  }
}

void SaveTransfer::Import(const FileExchange::Picked& file) {
  SaveData& store = Required(data, "save store of the import");
  Log& log = scene()->log();
  std::string reason = file.error;
  if (reason.empty() && file.bytes.size() > SaveData::kMaxFileBytes) {
    reason = "the file is larger than " + std::to_string(SaveData::kMaxFileBytes) + " bytes";
  }
  // The save file's own reader: what it refuses at a start is refused here.
  if (reason.empty() && !SaveGameFromJson(file.bytes, &reason) && reason.empty()) {
    // A refusal that gives no reason gets one here, because an empty reason counts as acceptance
    // below.
    reason = "the file does not read as a saved game";
  }
  if (!reason.empty()) {
    log.Warning("import refused, the game is unchanged: " + reason);
    Show(refusedMessage);
    return;
  }
  // The game as it stands becomes the backup, then the picked file the save.
  if (!store.Save()) {
    Show(notWrittenMessage);
    return;
  }
  // The backup is made while the path still holds the game just saved; after the write below, that
  // path holds the picked file.
  const std::filesystem::path path = store.filePath();
  if (const std::string warning = LinkBackup(path, store.backupPath()); !warning.empty()) {
    log.Warning(warning);
  }
  if (const std::optional<std::string> error = WriteFileAtomically(path, file.bytes)) {
    log.Error("cannot import the game: " + *error + "; the game is unchanged");
    Show(notWrittenMessage);
    return;
  }
  log.Info("imported a saved game (" + std::to_string(file.bytes.size()) +
           " bytes); the game before it is kept as the backup \"" + store.backupPath().string() +
           "\"");
  // The check above did not put the picked game into the store, which still holds the old one.
  // Without a fresh start, the next Save would write the old game over the import.
  scene()->engine().LoadScene(kSceneName);
}
