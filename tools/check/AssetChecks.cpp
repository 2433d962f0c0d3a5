/*
 * Walks the content folders under the assets directory, turns each JSON file into the game's own
 * types and appends a finding for what breaks a rule. Organizations are read before products,
 * because a product may name one. Both seller folders return their keys as maps, which are then
 * compared in each direction. Along the way the keys, sprites and meshes that the files refer to
 * are collected as uses for the caller. A bad file costs its own remaining checks, and the run
 * goes on with the next.
 */
#include "check/AssetChecks.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "check/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/picking/BoxCollider.h"
#include "engine/resources/ComponentTree.h"
#include "engine/resources/DataAssets.h"
#include "events/EventFaults.h"
#include "events/EventItem.h"
#include "organizations/Organization.h"
#include "organizations/OrganizationFaults.h"
#include "scenes/ContentTypes.h"
#include "sellers/CharacterAnimation.h"
#include "sellers/CharacterInfo.h"
#include "sellers/SellerFaults.h"
#include "shop/ProductName.h"
#include "shop/SelectItemOnMain.h"
#include "state/ProductFaults.h"
#include "state/ProductInformation.h"

using Json = nlohmann::ordered_json;

// The checks of one run: its findings and uses, and what one folder tells the checks of another.
class AssetChecker {
 public:
  // The three arguments are kept as references, so they must outlive the checker.
  AssetChecker(const std::filesystem::path& assets, Findings& findings, ContentUses& uses)
      : assets_(assets), findings_(findings), uses_(uses) {}

  void Run() {
    // Has to come first: it fills organizations_, and with that set empty each product that names
    // an organization would be reported.
    CheckOrganizations();
    CheckProducts("Liquids", WhatIsIt::liquids);
    CheckProducts("VapePrefabs", WhatIsIt::vape);
    const std::map<std::string, std::string> shop = CheckSellers("Skins");
    const std::map<std::string, std::string> counter = CheckSellers("MainSckins");
    // The pairing needs both maps complete, so it follows both CheckSellers calls. The last
    // argument is the folder of the second map, the one where a figure may be missing.
    PairSellers(shop, counter, "MainSckins");
    PairSellers(counter, shop, "Skins");
    CheckEvents();
  }

 private:
  void Add(Rule rule, const std::string& file, std::string message) {
    findings_.push_back({rule, file, std::move(message)});
  }

  // Each member that node lacks is a finding named prefix + member.
  bool Require(const Json& node, std::initializer_list<const char*> members,
               const std::string& prefix, const std::string& file) {
    // Scans the whole list instead of stopping at the first gap, so one run reports each missing
    // member. With prefix "CharacterInfo." and member "panel" the message reads "lacks the field
    // CharacterInfo.panel".
    bool all = true;
    for (const char* member : members) {
      // A node that is not an object lacks all the members. A member set to null counts as
      // present, since only its name is looked up.
      if (node.is_object() && node.contains(member)) continue;
      Add(Rule::Field, file, "lacks the field " + prefix + member);
      all = false;
    }
    return all;
  }

  // The faults the game's loader finds in a record (its ranges and name limits).
  void Ranges(const std::vector<std::string>& faults, const std::string& file) {
    // Each fault's text becomes the message unchanged, one finding per fault.
    for (const std::string& fault : faults) Add(Rule::Range, file, fault);
  }

  void UseSprite(const std::string& name, const std::string& file, const std::string& where) {
    uses_.sprites.push_back({name, file, where});
  }

  // The entry of node's components of that type, or null.
  static const Json* ComponentEntry(const Json& node, std::string_view type) {
    // On a node that is not an object, find gives end(), so such a node has no components rather
    // than raising an error.
    const auto list = node.find("components");
    if (list == node.end() || !list->is_array()) return nullptr;
    for (const Json& entry : *list) {
      const auto t = entry.find("type");
      // The first entry of the type wins. The pointer leads into node itself and is valid only
      // while the asset's JSON lives.
      if (t != entry.end() && t->is_string() && t->get<std::string>() == type) return &entry;
    }
    return nullptr;
  }

  // A template as the game reads it; a finding and null when it does not read.
  std::unique_ptr<GameObject> ReadTemplate(const AssetFile& asset) {
    if (!asset.json.is_object()) {
      Add(Rule::Field, asset.file, "is not a JSON object");
      return nullptr;
    }
    // The reader reports trouble by throwing. Catching it here turns it into a finding, and the
    // null result tells the callers to move on to the next file.
    try {
      return ReadComponentTree(asset.json, asset.name, ContentTypes());
    } catch (const std::exception& e) {
      Add(Rule::Field, asset.file, std::string("does not read: ") + e.what());
      return nullptr;
    }
  }

  // Records the meshes of object, then recurses into its children with the path extended by their
  // names. Callers pass "" for the root, so its own mesh is listed as "MeshRenderer.mesh", and
  // that of a child "Body" with a child "Cap" as "Body/Cap/MeshRenderer.mesh".
  void UseMeshes(const GameObject& object, const std::string& path, const std::string& file) {
    for (const MeshRenderer* renderer : object.GetComponents<MeshRenderer>())
      uses_.meshes.push_back({renderer->mesh, file, path + "MeshRenderer.mesh"});
    for (int i = 0; i < object.transform().childCount(); ++i) {
      const GameObject& child = *object.transform().GetChild(i)->gameObject();
      UseMeshes(child, path + child.name + "/", file);
    }
  }

  // Tasks are assets of their own, named by the organizations that share them.
  std::set<std::string> CheckTasks() {
    std::set<std::string> names;
    for (const AssetFile& asset : ReadAssetFolder(assets_, "Scriptables/Tasks", findings_)) {
      // The name goes in before the fields are read, so a task whose fields fail still counts as
      // existing and its organizations gain no second finding. A file that does not parse is not
      // in the list at all, so its name stays unknown.
      names.insert(asset.name);
      TaskOrganization task;
      std::string error;
      if (!ReadFieldsFromJson(ListFields(task), JsonView{&asset.json}, NoObjectPaths(), error)) {
        Add(Rule::Field, asset.file, "does not read: " + error);
        continue;
      }
      Require(asset.json, {"amount", "spriteItemOn", "spriteItemOff", "taskType"}, "", asset.file);
      Ranges(TaskFaults(task), asset.file);
      // A sprite use is recorded only for a field the file holds. An absent one was reported by
      // Require, and its value in task would not come from the file.
      if (asset.json.contains("spriteItemOn"))
        UseSprite(task.spriteItemOn, asset.file, "spriteItemOn");
      if (asset.json.contains("spriteItemOff"))
        UseSprite(task.spriteItemOff, asset.file, "spriteItemOff");
    }
    return names;
  }

  void CheckOrganizations() {
    const std::set<std::string> tasks = CheckTasks();
    for (const AssetFile& asset :
         ReadAssetFolder(assets_, "Scriptables/Organizations", findings_)) {
      // Added before the fields are read, so products naming an organization with broken fields
      // are not reported for it as well.
      organizations_.insert(asset.name);
      Organization organization;
      std::string error;
      if (!ReadFieldsFromJson(ListFields(organization), JsonView{&asset.json}, NoObjectPaths(),
                              error)) {
        Add(Rule::Field, asset.file, "does not read: " + error);
        continue;
      }
      Require(asset.json,
              {"taskOrganizations", "key", "typeOrganization", "organizationPanel", "logo"}, "",
              asset.file);
      Ranges(OrganizationFaults(organization), asset.file);
      if (asset.json.contains("key"))
        uses_.keys.push_back({organization.key, asset.file, "key of organization " + asset.name});
      if (asset.json.contains("organizationPanel"))
        UseSprite(organization.organizationPanel, asset.file, "organizationPanel");
      if (asset.json.contains("logo")) UseSprite(organization.logo, asset.file, "logo");
      for (std::size_t i = 0; i < organization.taskNames.size(); ++i) {
        const std::string& task = organization.taskNames[i];
        // The index in the message counts from 0: an unknown name in second place is reported as
        // taskOrganizations[1]. A name repeated in the list is checked at each position.
        if (!tasks.contains(task))
          Add(Rule::Field, asset.file,
              "taskOrganizations[" + std::to_string(i) + "] names the task \"" + task +
                  "\", which is not in Resources/Scriptables/Tasks");
      }
    }
  }

  // Runs once per product folder, with kind as the value its products should carry. products_ is
  // shared by both runs, so a name used in one folder clashes with the same name in the other.
  void CheckProducts(const char* folder, WhatIsIt kind) {
    for (const AssetFile& asset : ReadAssetFolder(assets_, folder, findings_)) {
      const std::unique_ptr<GameObject> model = ReadTemplate(asset);
      if (!model) continue;
      // The catalogue knows a product by its root's name, which the file may set.
      const auto [other, fresh] = products_.emplace(model->name, asset.file);
      // emplace leaves the earlier entry in place, so a second and a third file of one name both
      // point to the first. The duplicate still goes through the remaining checks.
      if (!fresh)
        Add(Rule::ProductName, asset.file,
            "the product \"" + model->name + "\" is also " + other->second);
      UseMeshes(*model, "", asset.file);
      // The shop, the view and the purchase line show the product by the words of its key.
      uses_.keys.push_back({ProductNameKey(model->name), asset.file, "the product's display name"});

      // Its sprite is not checked: the window build draws the icon from the model unless a sprite
      // of that name is painted.
      const Json* entry = ComponentEntry(asset.json, "ProductInformation");
      // Both views of the component are needed: the JSON entry shows which fields the file sets,
      // the built component holds the values as the game reads them.
      const auto* product = model->GetComponent<ProductInformation>();
      if (!entry || !product) {
        Add(Rule::Field, asset.file, "lacks the component ProductInformation on its root");
      } else {
        Require(*entry, {"amountForBuy", "amountForSale", "sprite", "whatIsIt", "nameOrganization"},
                "ProductInformation.", asset.file);
        const long long what = static_cast<long long>(product->whatIsIt);
        Ranges(ProductFaults(*product, model->name), asset.file);
        // The folder is compared only when the file states the field and the value is 0 or 1. A
        // value of 5, for instance, raises no folder mismatch here.
        if (entry->contains("whatIsIt") && product->whatIsIt != kind && what >= 0 && what <= 1)
          Add(Rule::Range, asset.file,
              "ProductInformation.whatIsIt is " + std::to_string(what) + " in the folder " +
                  folder);
        // An empty name means the product names no organization, and passes.
        if (!product->nameOrganization.empty() && !organizations_.count(product->nameOrganization))
          Add(Rule::Organization, asset.file,
              "ProductInformation.nameOrganization names \"" + product->nameOrganization +
                  "\", which is not in Resources/Scriptables/Organizations");
      }
      // Looks at the root's own entries in the JSON, so the same component on a child does not
      // satisfy this.
      for (const char* type : {"RotationInventory", "MeshRenderer"}) {
        if (!ComponentEntry(asset.json, type))
          Add(Rule::Field, asset.file, std::string("lacks the component ") + type + " on its root");
      }
      const Transform& root = model->transform();
      // Without children the target is null, which keeps GetChild(0) from being asked for a child
      // that does not exist. Only the first child counts, so the order of children in the file
      // matters.
      const GameObject* target = root.childCount() ? root.GetChild(0)->gameObject() : nullptr;
      if (!target || !target->GetComponent<SelectItemOnMain>() ||
          !target->GetComponent<BoxCollider>())
        Add(Rule::Field, asset.file,
            "lacks its tap target: a first child with SelectItemOnMain and BoxCollider");
    }
  }

  // Seller key -> the file that holds it.
  std::map<std::string, std::string> CheckSellers(const char* folder) {
    std::map<std::string, std::string> keys;
    for (const AssetFile& asset : ReadAssetFolder(assets_, folder, findings_)) {
      const std::unique_ptr<GameObject> model = ReadTemplate(asset);
      if (!model) continue;
      UseMeshes(*model, "", asset.file);
      const Json* entry = ComponentEntry(asset.json, "CharacterInfo");
      const auto* info = model->GetComponent<CharacterInfo>();
      if (!entry || !info) {
        Add(Rule::Field, asset.file, "lacks the component CharacterInfo on its root");
        // A seller that leaves the loop early is not in the returned map, so PairSellers also
        // reports its counterpart in the other folder.
        continue;
      }
      Require(*entry, {"key", "panel", "amount"}, "CharacterInfo.", asset.file);
      Ranges(SellerFaults(*info), asset.file);
      // The parts are checked wherever the component exists, but its absence is a finding only in
      // MainSckins. The folder is wrapped in a string_view so that the text is compared, not the
      // pointers.
      if (const auto* animation = model->GetComponent<CharacterAnimation>()) {
        CheckAnimatedParts(*animation, *model, asset.file);
      } else if (std::string_view(folder) == "MainSckins") {
        Add(Rule::Field, asset.file, "lacks the component CharacterAnimation on its root");
      }
      if (!entry->contains("key")) continue;
      // For a key repeated within the folder the map keeps the first file, the one a pairing
      // finding will name. The key use is recorded for each file.
      keys.emplace(info->key, asset.file);
      uses_.keys.push_back({info->key, asset.file, "CharacterInfo.key"});
      if (entry->contains("panel")) UseSprite(info->panel, asset.file, "CharacterInfo.panel");
    }
    return keys;
  }

  // The figure's six animated parts: each must be an object below the root, one of its own.
  void CheckAnimatedParts(const CharacterAnimation& animation, const GameObject& root,
                          const std::string& file) {
    // Pairs each part with its field name, so one loop can test them all and say which is wrong.
    const std::pair<const char*, const GameObject*> parts[] = {
        {"body", animation.body.get()},           {"leftHand", animation.leftHand.get()},
        {"rightHand", animation.rightHand.get()}, {"head", animation.head.get()},
        {"leftEye", animation.leftEye.get()},     {"rightEye", animation.rightEye.get()},
    };
    for (const auto& [name, part] : parts) {
      if (!part) {
        // A part is null or the root, not both, so each yields at most one finding. The root is
        // recognized by address, which is why the caller passes the very object that holds the
        // animation.
        Add(Rule::Field, file, std::string("CharacterAnimation.") + name + " names no part");
      } else if (part == &root) {
        Add(Rule::Field, file,
            std::string("CharacterAnimation.") + name + " is the root, not a part of the figure");
      }
    }
  }

  // Looks in one direction only, so Run calls it twice with the maps swapped. A key "a" found only
  // in Skins is reported on its Skins file, with MainSckins as the folder that lacks it.
  void PairSellers(const std::map<std::string, std::string>& keys,
                   const std::map<std::string, std::string>& others, const char* otherFolder) {
    for (const auto& [key, file] : keys) {
      if (!others.count(key))
        Add(Rule::Seller, file,
            "the seller \"" + key + "\" has no figure in Resources/" + otherFolder);
    }
  }

  void CheckEvents() {
    const std::vector<AssetFile> assets = ReadAssetFolder(assets_, "Scriptables/Events", findings_);
    // Also true when the folder has files but none could be read and parsed. The finding names the
    // folder, as there is no file to blame.
    if (assets.empty())
      Add(Rule::Field, "Resources/Scriptables/Events", "holds no event; the game offers one");
    for (const AssetFile& asset : assets) {
      EventItem event;
      std::string error;
      if (!ReadFieldsFromJson(ListFields(event), JsonView{&asset.json}, NoObjectPaths(), error)) {
        Add(Rule::Field, asset.file, "does not read: " + error);
        continue;
      }
      Require(asset.json, {"type", "key"}, "", asset.file);
      // Without getIt a product deal quietly takes a product.
      if (event.type == TypeEvent::vape || event.type == TypeEvent::liquid)
        Require(asset.json, {"getIt"}, "", asset.file);
      Ranges(EventFaults(event), asset.file);
      if (asset.json.contains("key"))
        uses_.keys.push_back({event.key, asset.file, "key of event " + asset.name});
    }
  }

  const std::filesystem::path& assets_;
  Findings& findings_;
  ContentUses& uses_;
  // Names of the organization files without their extension, filled by CheckOrganizations and
  // looked up by CheckProducts.
  std::set<std::string> organizations_;
  std::map<std::string, std::string> products_;  // name -> file
};

// The checker lives for this one statement. Results are appended, so whatever findings and uses
// already hold stays.
void CheckAssets(const std::filesystem::path& assets, Findings& findings, ContentUses& uses) {
  AssetChecker(assets, findings, uses).Run();
}
