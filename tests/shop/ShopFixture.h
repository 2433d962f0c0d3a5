#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/platform/RandomUuids.h"
#include "engine/platform/SeededRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "sellers/CharacterView.h"
#include "shop/CardInfo.h"
#include "shop/ItemView.h"
#include "shop/OrganizationGeneratItem.h"
#include "shop/OrganizationInfo.h"
#include "shop/ShopManager.h"
#include "state/CatalogueFixture.h"
#include "state/UpdateUI.h"

// The catalogue's scene with a shop: liquids A (no organization, 100), B (of "Guild", 50), C and D
// (free), vape V (no organization, 300); a display, a money offer, the two sound objects (always
// shown, so that only the record's switch can silence them), and a closed shop panel with its
// seller page: a preview (a container and an action button with its label and money icon), the
// two seller sounds, and a stand behind the counter where the seller view places the chosen one.
class ShopFixture : public CatalogueFixture {
 protected:
  ShopFixture() {
    LocalizationManager::ForgetLoadedLanguage();
    Write("Languages/en_US.json",
          R"({"items":[{"key":"StrikeContractLockuot","value":"Sign with"}]})");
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
        .Find("Shop")
        ->gameObject()
        ->GetComponent<ShopManager>();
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
  static void Build(Scene& s, const SaveGame& record) {
    GameObject* localization = s.CreateObject("LocalizationManager");
    localization->AddComponent<LocalizationManager>();

    ::Load* catalogue = BuildCatalogue(s, record);
    SaveData* store = catalogue->gameObject()->GetComponent<SaveData>();
    catalogue->donateShop = s.CreateObject("Donate");
    catalogue->donateShop->SetActive(false);

    BuildDisplay(s, store);
    for (const char* name : {"BuyShopItem", "ClickButton"}) {
      auto* source = s.CreateObject(name)->AddComponent<AudioSource>();
      source->clip = name;
      source->playOnAwake = false;
    }

    GameObject* panel = s.CreateObject("Shop");
    panel->SetActive(false);
    auto* shop = panel->AddComponent<ShopManager>();
    shop->load = catalogue;
    shop->parentLiquids = panel->CreateChild("Liquids");
    shop->parentVapes = panel->CreateChild("Vapes");
    shop->parentLiquidsOrg = panel->CreateChild("LiquidOrgs");
    shop->parentVapesOrg = panel->CreateChild("VapeOrgs");
    shop->parentCharacter = shop->characterPanel = panel->CreateChild("Sellers");
    shop->card = CardTemplate(s);
    GameObject* view = panel->CreateChild("View");
    view->AddComponent<ItemView>();
    view->CreateChild("Backdrop");
    view->CreateChild("Close");
    shop->textItem = view->CreateChild("Name")->AddComponent<Text>();
    view->SetActive(false);
    shop->itemView = view;
    BuildOrganizationView(s, panel, shop);

    shop->characterCard = SellerCardTemplate(s);
    GameObject* preview = panel->CreateChild("Preview");
    shop->backCharacterPanel = preview;
    shop->parentCharacterSpawn = preview->CreateChild("Spawn");
    GameObject* action = preview->CreateChild("Action");
    action->CreateChild("Label")->AddComponent<Text>();
    shop->characterButton = action->AddComponent<Button>();
    shop->iconMoney = action->CreateChild("Coin");
    preview->SetActive(false);
    shop->selectAudio = Sound(s, "SelectSeller");
    shop->buyAudio = Sound(s, "BuySeller");
    GameObject* stand = s.CreateObject("Stand");
    shop->mainMenuCharacter = stand;
    auto* seller = s.CreateObject("SellerView")->AddComponent<CharacterView>();
    seller->load = catalogue;
    seller->parentMain = stand;
  }

  // The organization view with its rows and contract button, both back controls, the card and row
  // templates (a row shows "template" and its icon "blank" until filled), and the two sounds.
  static void BuildOrganizationView(Scene& s, GameObject* panel, ShopManager* shop) {
    GameObject* card = s.CreateTemplate("OrganizationCard");
    card->AddComponent<Image>();
    card->AddComponent<Button>();
    card->AddComponent<OrganizationInfo>();
    shop->cardOrganization = card;

    GameObject* row = s.CreateTemplate("Row");
    auto* item = row->AddComponent<OrganizationGeneratItem>();
    item->icon = row->CreateChild("Icon")->AddComponent<Image>();
    item->icon->sprite = "blank";
    item->amountText = row->CreateChild("Amount")->AddComponent<Text>();
    item->amountText->text = "template";
    shop->organiztionItem = row;

    GameObject* view = panel->CreateChild("OrganizationView");
    view->SetActive(false);
    shop->organizationView = view;
    shop->descriptionOrganization = view->CreateChild("Description")->AddComponent<Text>();
    shop->logoOrganization = view->CreateChild("Logo")->AddComponent<Image>();
    shop->parentTasks = view->CreateChild("Tasks");
    shop->buttonOrganizationContract = view->CreateChild("Contract");
    shop->buttonOrganizationContract->AddComponent<Button>();
    shop->backButton = panel->CreateChild("Back");
    shop->secondBackButton = panel->CreateChild("OrganizationBack");
    shop->secondBackButton->SetActive(false);
    shop->clickPanel = Sound(s, "ClickPanel");
    shop->clickContract = Sound(s, "ClickContract");
  }

  static AudioSource* Sound(Scene& s, const char* name) {
    auto* source = s.CreateObject(name)->AddComponent<AudioSource>();
    source->clip = name;
    source->playOnAwake = false;
    return source;
  }

  // The root shows the seller's picture and takes the tap; the first child holds the text.
  static GameObject* SellerCardTemplate(Scene& s) {
    GameObject* card = s.CreateTemplate("SellerCard");
    card->CreateChild("Text")->AddComponent<Text>();
    card->AddComponent<Image>();
    card->AddComponent<Button>();
    return card;
  }

  static GameObject* CardTemplate(Scene& s) {
    GameObject* card = s.CreateTemplate("Card");
    auto* info = card->AddComponent<CardInfo>();
    GameObject* icon = card->CreateChild("Icon");
    info->image = icon->AddComponent<Image>();
    info->viewButton3D = icon->AddComponent<Button>();
    info->nameText = card->CreateChild("Name")->AddComponent<Text>();
    info->priceText = card->CreateChild("Price")->AddComponent<Text>();
    info->viewButton = card->CreateChild("View")->AddComponent<Button>();
    info->parentNotBlock = card->CreateChild("NotBlock");
    info->button = info->parentNotBlock->CreateChild("Buy")->AddComponent<Button>();
    info->parentBlock = card->CreateChild("Block");
    info->blockedText = info->parentBlock->CreateChild("Locked")->AddComponent<Text>();
    return card;
  }
};
