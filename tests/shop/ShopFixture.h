#pragma once
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "engine/platform/RandomUuids.h"
#include "engine/platform/SeededRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SellerStandBuilding.h"
#include "scenes/ShopBuilding.h"
#include "shop/CardInfo.h"
#include "shop/ItemView.h"
#include "shop/OrganizationGeneratItem.h"
#include "shop/OrganizationInfo.h"
#include "shop/ShopManager.h"
#include "state/CatalogueFixture.h"
#include "state/UpdateUI.h"

// The catalogue's scene with the game's own shop: liquids A (no organization, 100), B (of "Guild",
// 50), C and D (free), vape V (no organization, 300); a display, a money offer, the closed shop
// panel as the main scene builds it (its rows, item view, organization view and seller page, its
// sounds under an object always shown, so that only the record's switch can silence them), and
// the stand behind the counter where the seller view places the chosen one.
class ShopFixture : public CatalogueFixture {
 protected:
  // The texts the shop's code looks up; a fixture with texts of its own writes these beside them.
  static constexpr const char* kShopTexts =
      R"({"key":"StrikeContractLockuot","value":"Sign with"},)"
      R"({"key":"BuyToast_Seller","value":"New seller hired"},)"
      R"({"key":"BuyToast_Contract","value":"Contract signed"},)"
      R"({"key":"Organization_Signed","value":"Signed"},)"
      R"({"key":"OrganizationCard_Ready","value":"Ready to sign"},)"
      R"({"key":"OrganizationCard_Tasks","value":"Tasks: {0}"},)"
      R"({"key":"BuyToast","value":"+1 {0} on the shelf"})";

  ShopFixture() {
    LocalizationManager::ForgetLoadedLanguage();
    Texts(kShopTexts);
    prefs.SetString("Language", "en_US");
    platform.uuids = &uuids;
    platform.audio = &audio;
    ShopProduct("Liquids", "A", 1, 100, "", 0.3f);
    ShopProduct("Liquids", "B", 1, 50, "Guild", 0);
    ShopProduct("VapePrefabs", "V", 0, 300, "", 0.25f);
  }
  ~ShopFixture() override {
    engine.reset();
    LocalizationManager::ForgetLoadedLanguage();
  }

  // The English table: the items given, after the keys of the shop's own labels.
  void Texts(const std::string& items) {
    Write("Languages/en_US.json",
          R"({"items":[{"key":"Shop","value":"Shop"},{"key":"Organization_Sign","value":"Sign"})" +
              (items.empty() ? "" : "," + items) + "]}");
  }

  // The product sells for twice its price unless told otherwise.
  void ShopProduct(const std::string& folder, const std::string& name, int kind, int price,
                   const std::string& organization, float x, int sale = -1) {
    if (sale < 0) sale = price * 2;
    Write("Resources/" + folder + "/" + name + ".json",
          R"({"localPosition":[)" + std::to_string(x) +
              R"(,0.1,0.2],"localEulerAngles":[0,90,0],)"
              R"("localScale":[2,2,2],"components":[{"type":"ProductInformation","amountForBuy":)" +
              std::to_string(price) + R"(,"amountForSale":)" + std::to_string(sale) +
              R"(,"sprite":"icon_)" + name + R"(","whatIsIt":)" + std::to_string(kind) +
              R"(,"nameOrganization":")" + organization +
              R"("},)"
              R"({"type":"RotationInventory","enabled":false}],)"
              R"("children":[{"name":"Select","components":[{"type":"SelectItemOnMain"}]}]})");
  }

  // A first start each time, so that the store keeps this record.
  ShopManager& Start(const SaveGame& record) {
    ForgetSavedGame();
    CatalogueFixture::EngineFixture::Load([record](Scene& s) { Build(s, record); });
    return *shop();
  }

  // Opens the shop as the menu does: the panel is shown.
  ShopManager& Open(const SaveGame& record) {
    ShopManager& manager = Start(record);
    manager.gameObject()->SetActive(true);
    return manager;
  }

  ShopManager* shop() const {
    return engine->scene()
        ->root()
        ->transform()
        .Find("Canvas/ShopPanel")
        ->gameObject()
        ->GetComponent<ShopManager>();
  }
  // The plays of the sources of that object name (several of the shop's share a clip).
  int Plays(std::string_view source) const {
    return static_cast<int>(std::count_if(audio.plays().begin(), audio.plays().end(),
                                          [&](const auto& p) { return p.source == source; }));
  }
  SaveData& store() const { return *engine->scene()->FindObjectOfType<SaveData>(); }
  ::Load& catalogue() const { return *engine->scene()->FindObjectOfType<::Load>(); }
  GameObject* donate() const { return catalogue().donateShop; }

  // The card of the index-th child of a container.
  static CardInfo& Card(GameObject* container, int index) {
    return *container->transform().GetChild(index)->gameObject()->GetComponent<CardInfo>();
  }
  static std::vector<std::string> Names(GameObject* container) {
    std::vector<std::string> names;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      const GameObject* child = container->transform().GetChild(i)->gameObject();
      if (!child->destroyPending()) names.push_back(child->GetComponent<CardInfo>()->nameCard);
    }
    return names;
  }
  std::string SaveFile() const {
    std::ifstream in(data / SaveData::kFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  SeededRandom random{1};
  RandomUuids uuids{random};
  RecordingAudioOutput audio;

 private:
  // The shop as the main scene builds it, with its seller stand, over the catalogue's scene and
  // its plain display. The task row template reads "template" with the icon "blank", so that a
  // test sees whether a row kept what it had.
  static void Build(Scene& s, const SaveGame& record) {
    GameObject* localization = s.CreateObject("LocalizationManager");
    localization->tag = "LocalizationManager";
    localization->AddComponent<LocalizationManager>();

    ::Load* catalogue = BuildCatalogue(s, record);
    SaveData* store = catalogue->gameObject()->GetComponent<SaveData>();
    BuildDisplay(s, store);
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    catalogue->donateShop =
        UiImage(canvas, "DonateShop", "panel_donate", {0, 0}, {900, 1200})->gameObject();
    catalogue->donateShop->SetActive(false);

    GameObject* sound = s.CreateObject("Sound");
    auto* shop = BuildShop(s, canvas, catalogue, sound)->GetComponent<ShopManager>();
    BuildSellerStand(s, catalogue, shop);
    auto* row = shop->organiztionItem->GetComponent<OrganizationGeneratItem>();
    row->icon->sprite = "blank";
    row->amountText->text = "template";
  }
};
