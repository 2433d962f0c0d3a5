/*
 * Reads the save record at start and, for each seller marked as selected, looks up the figures
 * with that key in the catalogue and hands them to PlaceOnShopFloor.
 */
#include "sellers/CharacterView.h"

#include "engine/core/Scene.h"
#include "sellers/CharacterInfo.h"
#include "sellers/SellerPlacement.h"
#include "state/Load.h"
#include "state/SaveData.h"

void CharacterView::Reflect(FieldVisitor& v) {
  v("load", load);
  v("parentMain", parentMain);
}

void CharacterView::Start() {
  const Load& catalogue = Required(load, "catalogue configured for the seller view");
  const SaveData& store = Required(catalogue.gameObject()->GetComponent<SaveData>(),
                                   "SaveData on the catalogue's object");
  // No selected entry leaves the container as it is; several selected entries would each get a
  // figure.
  for (const CharacterSave& entry : store.saveGames.characterSaves) {
    if (entry.isSelect) SpawnCharacter(entry.key);
  }
}

void CharacterView::SpawnCharacter(const std::string& character) {
  const Load& catalogue = Required(load, "catalogue configured for the seller view");
  GameObject& container = Required(parentMain, "seller container configured for the seller view");
  for (const GameObject* figure : catalogue.characterMain) {
    // Empty slots and figures without a CharacterInfo are passed over, not treated as errors.
    const auto* info = figure ? figure->GetComponent<CharacterInfo>() : nullptr;
    if (info && info->key == character) PlaceOnShopFloor(*scene(), *figure, container);
  }
}
