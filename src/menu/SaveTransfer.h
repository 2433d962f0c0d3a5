#pragma once
#include <ctime>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/FileExchange.h"

class GameObject;
class SaveData;

// The settings' export and import of the game, where the platform lets the player carry files
// in and out (Platform::fileExchange). Export hands over the save file as it is on disk. Import
// takes a picked file only if it reads as a save file does: then the current save is kept as the
// backup, the picked file becomes the save and the main scene starts again on it. A file that
// does not read is refused with a message, and nothing changes.
class SaveTransfer : public ComponentOf<SaveTransfer> {
 public:
  static constexpr const char* kSceneName = "MainScene";

  Ref<SaveData> data;
  Ref<GameObject> refusedMessage;     // the picked file is not a save
  Ref<GameObject> notWrittenMessage;  // it is, but could not be written

  void Reflect(FieldVisitor& v) override {
    v("data", data);
    v("refusedMessage", refusedMessage);
    v("notWrittenMessage", notWrittenMessage);
  }

  // Each time the panel is shown: no message from before.
  void OnEnable() override;
  // Delivers the file the player picked.
  void Update() override;

  void OnExport();
  void OnImport();
  // What Update does with a picked file.
  void Import(const FileExchange::Picked& file);

 private:
  void Show(const Ref<GameObject>& message);
  bool picking_ = false;
};

// "mistmarket-save-YYYY-MM-DD.json" for the local date of when.
std::string SaveExportName(std::time_t when);
