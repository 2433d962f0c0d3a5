#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "organizations/Organization.h"

class ComponentRegistry;
class GameObject;
class SaveData;

// The catalogue: every product model, organization and seller, loaded when the main scene is
// set up, and the one place where the shelves are rebuilt from the saved stock.
class Load : public ComponentOf<Load> {
 public:
  std::map<std::string, Ref<GameObject>> resourcesItems;  // every product model by its name
  Ref<SaveData> save;
  std::string liquidTag;
  std::string vapeTag;
  std::vector<std::string> liquidsResources;
  std::vector<std::string> vapesResources;
  std::vector<Ref<GameObject>>
      liquidParent;  // liquid shelf slots, front to back: slot i shows entry i
  std::vector<Ref<GameObject>> vapeParent;
  Ref<GameObject> donateShop;  // the money offer the shop opens when money is short
  std::vector<Ref<GameObject>> liquidsGameObjects;
  std::vector<Ref<GameObject>> vapesGameObjects;
  std::vector<Organization> organizations;
  std::vector<Ref<GameObject>> charactersGameObject;  // seller models of the shop
  std::vector<Ref<GameObject>> characterMain;         // seller figures behind the counter

  // The component types that content may name; set by the scene with the rest of the
  // configuration (not a field: it is the same for every scene).
  const ComponentRegistry* contentTypes = nullptr;
  // What the shelf does with each copy it places: the shop marks it as one the player can pick
  // up. Set by the scene, as contentTypes; the state knows nothing of the shop.
  std::function<void(GameObject& copy)> onShelfCopy;

  void Awake() override;
  void Reflect(FieldVisitor& v) override;

  void LoadResourceLiquid();
  void LoadResourceVape();
  void LoadResourceOrganizations();
  void CharactersLoad();
  void LoadLiquidOfSave();
  void LoadVapeOfSave();
  void ClearLiquids();
  void ClearVape();

 private:
  std::vector<Ref<GameObject>> LoadModels(const char* folder);
  void AddProducts(const std::vector<Ref<GameObject>>& models, std::vector<std::string>& names);
  template <class Entry, class NameOf>
  void RebuildShelf(const std::vector<Entry>& stock, NameOf nameOf,
                    const std::vector<Ref<GameObject>>& slots, bool keepModelX);
};
