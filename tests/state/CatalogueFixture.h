#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Folders.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ContentTypes.h"
#include "shop/SelectItemOnMain.h"
#include "state/Load.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// An asset folder of small product models (each at its own x, so that a shelf shows whether it
// kept it) and a scene with the store, the catalogue and two shelves of three slots.
class CatalogueFixture : public EngineFixture {
 protected:
  CatalogueFixture() {
    folders.assetsPath = assets.path();
    folders.persistentDataPath = data.path();
    platform.prefs = &prefs;
    platform.folders = &folders;
    for (const char* name : {"A", "B", "C", "D"}) Product("Liquids", name, 1, 0.5f);
    Product("VapePrefabs", "V", 0, 0.25f);
  }

  void Write(const std::string& relative, const std::string& json) {
    std::filesystem::create_directories((assets / relative).parent_path());
    std::ofstream(assets / relative) << json;
  }
  void Product(const std::string& folder, const std::string& name, int kind, float x) {
    Write(
        "Resources/" + folder + "/" + name + ".json",
        R"({"localPosition":[)" + std::to_string(x) +
            R"(,0.1,0.2],"localEulerAngles":[0,90,0],)"
            R"("localScale":[2,2,2],"components":[{"type":"ProductInformation","amountForSale":10,)"
            R"("whatIsIt":)" +
            std::to_string(kind) +
            R"(}],"children":[{"name":"Select",)"
            R"("components":[{"type":"SelectItemOnMain"},{"type":"BoxCollider"}]}]})");
  }

  // The scene, starting from this record (a first start: the record stays in memory as given).
  ::Load& Start(const SaveGame& record) {
    Scene& scene = EngineFixture::Load([record](Scene& s) { BuildCatalogue(s, record); });
    return *scene.FindObjectOfType<::Load>();
  }

  // The store and the catalogue on one object, and two shelves of three tagged slots.
  static ::Load* BuildCatalogue(Scene& s, const SaveGame& record) {
    GameObject* state = s.CreateObject("State");
    state->AddComponent<SaveData>()->startingRecord = record;
    ::Load* catalogue = state->AddComponent<::Load>();
    catalogue->contentTypes = &ContentTypes();
    catalogue->onShelfCopy = &SelectItemOnMain::MarkOnShelf;
    catalogue->liquidTag = "LiquidSlot";
    catalogue->vapeTag = "VapeSlot";
    for (int i = 0; i < 3; ++i) {
      GameObject* liquid = s.CreateObject("L" + std::to_string(i));
      liquid->tag = "LiquidSlot";
      catalogue->liquidParent.push_back(liquid);
      GameObject* vape = s.CreateObject("V" + std::to_string(i));
      vape->tag = "VapeSlot";
      catalogue->vapeParent.push_back(vape);
    }
    return catalogue;
  }

  // A display of the store's numbers on plain labels, with its music and sound objects.
  static UpdateUI* BuildDisplay(Scene& s, SaveData* store) {
    auto* ui = s.CreateObject("Display")->AddComponent<UpdateUI>();
    ui->data = store;
    ui->_money = s.CreateObject("Money")->AddComponent<Text>();
    ui->_rutation = s.CreateObject("Rutation")->AddComponent<Text>();
    ui->rutationIcon = s.CreateObject("Icon")->AddComponent<Image>();
    ui->rutationPanel = s.CreateObject("Panel")->AddComponent<Image>();
    ui->music = s.CreateObject("Music");
    ui->sound = s.CreateObject("SoundSwitch");
    return ui;
  }

  // The next start is a first start: no marker, no save file.
  void ForgetSavedGame() {
    prefs.DeleteKey(SaveData::kPrefsKey);
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
      std::filesystem::remove_all(file);
  }

  static SaveGame Liquids(std::vector<std::string> names) {
    SaveGame record;
    for (const std::string& n : names) record.liquids.emplace_back("id", n, 10);
    return record;
  }

  // What each slot shows: the names of its children, "-" for an empty slot.
  static std::vector<std::string> Shelf(const std::vector<Ref<GameObject>>& slots) {
    std::vector<std::string> shown;
    for (GameObject* slot : slots) {
      std::string names;
      for (int i = 0; i < slot->transform().childCount(); ++i) {
        names += (i ? "+" : "") + slot->transform().GetChild(i)->gameObject()->name;
      }
      shown.push_back(names.empty() ? "-" : names);
    }
    return shown;
  }

  TempDir assets;
  TempDir data;
  Folders folders;
  MemoryPrefs prefs;
};
