/*
 * Fills the catalogue at set-up and puts copies of its models on the shelves. Models come from
 * content folders; products that pass the checks are entered by name in resourcesItems, the map
 * that ties saved stock to something visible. A shelf rebuild clears the tagged slots, then walks
 * the stock, looks each name up and places a copy in the slot with the same index. Rebuilds can
 * run again after set-up, as they read the stock through save at that moment.
 */
#include "state/Load.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/ComponentTree.h"
#include "engine/resources/ContentLimits.h"
#include "organizations/OrganizationAssets.h"
#include "state/ProductFaults.h"
#include "state/ProductInformation.h"
#include "state/SaveData.h"

void Load::Reflect(FieldVisitor& v) {
  v("resourcesItems", resourcesItems);
  v("save", save);
  v("liquidTag", liquidTag);
  v("vapeTag", vapeTag);
  v("liquidsResources", liquidsResources);
  v("vapesResources", vapesResources);
  v("liquidParent", liquidParent);
  v("vapeParent", vapeParent);
  v("donateShop", donateShop);
  v("liquidsGameObjects", liquidsGameObjects);
  v("vapesGameObjects", vapesGameObjects);
  v("organizations", organizations);
  v("charactersGameObject", charactersGameObject);
  v("characterMain", characterMain);
}

void Load::Awake() {
  // The store on this object has loaded the record already: it was added first.
  save = gameObject()->GetComponent<SaveData>();
  // The order matters: the shelves look names up in resourcesItems, so both product folders must
  // be in it before either shelf is rebuilt; otherwise stock entries would be logged as having no
  // model.
  resourcesItems.clear();
  LoadResourceLiquid();
  LoadResourceVape();
  LoadLiquidOfSave();
  LoadVapeOfSave();
  LoadResourceOrganizations();
  CharactersLoad();
}

std::vector<Ref<GameObject>> Load::LoadModels(const char* folder) {
  // The reader below is built from *contentTypes, so the scene must set it before Awake runs.
  if (!contentTypes) throw std::logic_error("the catalogue has no content types configured");
  const std::vector<GameObject*> models = LoadTemplates(
      *scene()->platform().folders, folder, *scene(), ComponentTreeReader(*contentTypes));
  return {models.begin(), models.end()};
}

// Adds the usable models to resourcesItems and their names to the given list. A rejected model is
// logged and skipped, so one bad model does not stop the rest; it still stays in the caller's
// model list.
void Load::AddProducts(const std::vector<Ref<GameObject>>& models,
                       std::vector<std::string>& names) {
  for (GameObject* model : models) {
    const auto* product = model->GetComponent<ProductInformation>();
    if (!product) {
      scene()->log().Error("catalogue: the product model \"" + CutForLog(model->name) +
                           "\" has no ProductInformation; left out");
      continue;
    }
    const std::vector<std::string> faults = ProductFaults(*product, model->name);
    for (const std::string& fault : faults) {
      scene()->log().Error("catalogue: the product model \"" + CutForLog(model->name) +
                           "\": " + fault + "; left out");
    }
    if (!faults.empty()) continue;
    // One map serves both folders, so a name may stand for one product only.
    if (!resourcesItems.emplace(model->name, model).second) {
      scene()->log().Error("catalogue: a second product model named \"" + model->name +
                           "\" is left out");
      continue;
    }
    names.push_back(model->name);
  }
}

void Load::LoadResourceLiquid() {
  liquidsGameObjects = LoadModels("Liquids");
  AddProducts(liquidsGameObjects, liquidsResources);
}

void Load::LoadResourceVape() {
  vapesGameObjects = LoadModels("VapePrefabs");
  AddProducts(vapesGameObjects, vapesResources);
}

void Load::LoadResourceOrganizations() {
  organizations = LoadOrganizations(scene()->platform(), scene()->log());
}

void Load::CharactersLoad() {
  charactersGameObject = LoadModels("Skins");
  characterMain = LoadModels("MainSckins");
}

// Every copy the slot shows goes, not only the first: a second rebuild in the same frame finds
// the first rebuild's copy behind the one still waiting for the end of the frame. Hidden slots
// are cleared too: a shelf hidden while the other one is focused is rebuilt all the same.
static void ClearSlots(Scene& scene, const std::string& tag) {
  for (GameObject* slot : scene.FindGameObjectsWithTagIncludingInactive(tag)) {
    // Destroyed children stay attached until the end of the frame, so the indices do not shift
    // during the loop.
    for (int i = 0; i < slot->transform().childCount(); ++i) {
      scene.Destroy(slot->transform().GetChild(i)->gameObject());
    }
  }
}

void Load::ClearLiquids() {
  ClearSlots(*scene(), liquidTag);
}
void Load::ClearVape() {
  ClearSlots(*scene(), vapeTag);
}

template <class Entry, class NameOf>
void Load::RebuildShelf(const std::vector<Entry>& stock, NameOf nameOf,
                        const std::vector<Ref<GameObject>>& slots, bool keepModelX) {
  // Stock beyond the slots is not shown: 5 entries and 3 slots place entries 0 to 2.
  const std::size_t n = std::min(stock.size(), slots.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = nameOf(stock[i]);
    auto it = resourcesItems.find(name);
    if (it == resourcesItems.end() || !slots[i]) {
      // The entry stays in stock and still sells; only its slot stays empty.
      scene()->log().Error("shelf: no product model named \"" + name + "\" for stock entry " +
                           std::to_string(i));
      continue;
    }
    const GameObject& model = *it->second;
    const Transform& pose = model.transform();
    GameObject* copy = scene()->Instantiate(model, slots[i]);
    const Vector3 p = pose.localPosition();
    // A model at x 0.4 is moved to 0 in a liquid slot but keeps 0.4 in a vape slot.
    copy->transform().SetLocalPosition({keepModelX ? p.x : 0.0f, p.y, p.z});
    copy->transform().SetRotation(pose.localRotation());
    copy->transform().SetLocalScale(pose.localScale());
    if (onShelfCopy) onShelfCopy(*copy);
  }
}

// Clearing comes first because RebuildShelf only adds copies.
void Load::LoadLiquidOfSave() {
  ClearLiquids();
  RebuildShelf(
      save->saveGames.liquids, [](const Liquids& e) -> const std::string& { return e.LiquidName; },
      liquidParent, false);
}

void Load::LoadVapeOfSave() {
  ClearVape();
  RebuildShelf(
      save->saveGames.vapes, [](const Vape& e) -> const std::string& { return e.vapeName; },
      vapeParent, true);
}
