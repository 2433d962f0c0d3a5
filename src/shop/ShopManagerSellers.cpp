// The seller page of the shop: a card per seller, the preview with its one action button (buy,
// select, or hidden for the chosen seller), and the choice of the seller behind the counter.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "sellers/CharacterInfo.h"
#include "sellers/SellerFaults.h"
#include "sellers/SellerPlacement.h"
#include "shop/BuyToast.h"
#include "shop/ShopManager.h"
#include "state/Load.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

// The message names the model, so a badly set up seller can be found among the rest.
static const CharacterInfo& InfoOf(const GameObject& model) {
  return Required(model.GetComponent<CharacterInfo>(),
                  "CharacterInfo on the seller model \"" + model.name + "\"");
}

// The first child still standing: one destroyed earlier in the frame stands until its end.
static GameObject* FirstStandingChild(const GameObject& parent) {
  const Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    // Skipping pending children is what lets SelectCharacter's loop end: with two figures it gets
    // the first, then the second, then null.
    if (!child->destroyPending()) return child;
  }
  return nullptr;
}

static Text& FirstChildText(const GameObject& object, const char* what) {
  const Transform& t = object.transform();
  // A missing child and a child without Text both end as null, so one message covers both cases.
  GameObject* first = t.childCount() > 0 ? t.GetChild(0)->gameObject() : nullptr;
  return Required(first ? first->GetComponent<Text>() : nullptr, what);
}

Text& ShopManager::CharacterButtonLabel() const {
  return FirstChildText(*Required(characterButton, "seller action button").gameObject(),
                        "text label on the first child of the seller action button");
}

// The save is not configured separately: it must sit on the same object as the catalogue.
SaveData& ShopManager::CharacterStore() const {
  return Required(
      Required(load, "catalogue configured for the shop").gameObject()->GetComponent<SaveData>(),
      "SaveData on the catalogue's object");
}

// Relies on the layout of the card template: child 0 holds the name, child 1 may hold the standing
// line, and the portrait is found by its name, "Portrait". Reordering the first two children
// breaks the card.
void ShopManager::CharacteGenerate() {
  const Load& catalogue = Required(load, "catalogue configured for the shop");
  const GameObject& cardTemplate = Required(characterCard, "seller card template");
  GameObject& panel = Required(characterPanel, "seller card container");
  // The pairs of the previous build point at cards that are being replaced; kept, they would pile
  // up with each rebuild.
  sellerStandings_.clear();
  for (GameObject* model : catalogue.charactersGameObject) {
    const CharacterInfo& info = InfoOf(Required(model, "seller model"));
    // A seller at fault (a price out of range, say) gets no card: it cannot be bought.
    const std::vector<std::string> faults = SellerFaults(info);
    for (const std::string& fault : faults) {
      scene()->log().Error("Resources/Skins/" + model->name + ".json: " + fault + "; left out");
    }
    if (!faults.empty()) continue;
    GameObject* copy = scene()->Instantiate(cardTemplate, {0, 0, 0}, QuaternionIdentity(), &panel);
    copy->transform().SetLocalScale(
        {kCharacterCardScale, kCharacterCardScale, kCharacterCardScale});
    const Transform* portrait = copy->transform().Find("Portrait");
    Required(portrait ? portrait->gameObject()->GetComponent<Image>() : nullptr,
             "Image of the seller card's portrait")
        .sprite = info.panel;
    FirstChildText(*copy, "text label on the seller card's first child").text =
        LocalizationManager::GetLocalizedValue(info.key);
    const Transform& parts = copy->transform();
    // The standing line is optional: a card whose second child is absent or has no Text still
    // works and is just not listed for ShowSellerStandings.
    if (parts.childCount() > 1)
      if (auto* standing = parts.GetChild(1)->gameObject()->GetComponent<Text>())
        sellerStandings_.emplace_back(standing, model);
    Button& button = Required(copy->GetComponent<Button>(), "Button on the seller card's root");
    // Holds the seller model, not the card, since the preview is a copy of the model. The model is
    // checked again at the click.
    button.onClick.AddListener([this, seller = Ref<GameObject>(model)] {
      ChangeCharacter(&Required(seller, "seller model"));
    });
    button.onClick.AddListener([this] { Required(selectAudio, "seller select sound").Play(); });
  }
  // Waits until the list is complete, so one pass over the save fills the lines of the whole row.
  ShowSellerStandings();
}

// Starts each line from the price and replaces it if the save has an entry with the seller's key.
// A seller priced 500 shows "500" without an entry, and the owned or chosen text with one. Run it
// after any change to characterSaves, as the lines do not follow the save by themselves.
void ShopManager::ShowSellerStandings() {
  const SaveGame& record = CharacterStore().saveGames;
  for (auto& [standing, model] : sellerStandings_) {
    // Either side of a pair may be gone since the cards were built; such a pair is passed over.
    if (!standing || !model) continue;
    const CharacterInfo& info = InfoOf(*model);
    std::string line = std::to_string(info.amount);
    for (const CharacterSave& entry : record.characterSaves) {
      if (entry.key != info.key) continue;
      // A text missing from the localization leaves the line empty, not showing the price of a
      // seller already owned.
      line = LocalizationManager::FindLocalizedValue(entry.isSelect ? "SellerCard_Chosen"
                                                                    : "SellerCard_Owned")
                 .value_or("");
    }
    standing->text = std::move(line);
  }
}

// Sets the action button up for buying first, then corrects it if the save shows the seller as
// owned. An unowned seller keeps the price, the icon and the buy actions; an owned one gets the
// select label and actions; the chosen one has the button hidden as well.
void ShopManager::ChangeCharacter(GameObject* character) {
  const CharacterInfo& info = InfoOf(Required(character, "seller model"));
  Button& button = Required(characterButton, "seller action button");
  Text& label = CharacterButtonLabel();
  const SaveGame& record = CharacterStore().saveGames;
  Required(backCharacterPanel, "seller preview panel").SetActive(true);
  // The button may still be hidden from a seller chosen earlier, so it is shown again before its
  // state is worked out.
  button.gameObject()->SetActive(true);

  const SellerPlacement& place = PlacementOf(info.key);
  GameObject* copy =
      scene()->Instantiate(*character, {0, 0, 0}, QuaternionIdentity(),
                           &Required(parentCharacterSpawn, "seller preview container"));
  copy->transform().SetLocalPosition(place.previewPosition);
  copy->transform().SetLocalScale({place.previewScale, place.previewScale, place.previewScale});

  if (characterName) characterName->text = LocalizationManager::GetLocalizedValue(info.key);
  const Ref<GameObject> seller = character;
  label.text = std::to_string(info.amount);
  button.onClick.AddListener([this, seller] { BuyCharacter(seller); });
  button.onClick.AddListener([this] { Required(buyAudio, "seller buy sound").Play(); });
  Required(iconMoney, "money icon of the seller action button").SetActive(true);

  for (const CharacterSave& entry : record.characterSaves) {
    if (entry.key != info.key) continue;
    // Drops the buy actions added above. It also keeps a save with two entries for one key from
    // adding the select actions twice.
    button.onClick.RemoveAllListeners();
    label.text = LocalizationManager::GetLocalizedValue("SelectSeller_Button");
    button.onClick.AddListener([this] { Required(selectAudio, "seller select sound").Play(); });
    iconMoney->SetActive(false);
    button.onClick.AddListener([this, seller] { SelectCharacter(seller); });
    if (entry.isSelect) button.gameObject()->SetActive(false);
  }
}

// Returns with nothing changed when the seller is already owned or the money falls short.
// Otherwise it records the seller, turns the open preview's button from buying to selecting, takes
// the money and saves. Buying does not put the seller behind the counter; that takes a further
// press, which runs SelectCharacter.
void ShopManager::BuyCharacter(GameObject* character) {
  const CharacterInfo& info = InfoOf(Required(character, "seller model"));
  SaveData& store = CharacterStore();
  SaveGame& record = store.saveGames;
  for (const CharacterSave& entry : record.characterSaves) {
    if (entry.key == info.key) return;
  }
  // More money than the price is needed: money equal to it buys nothing.
  if (!(info.amount < record.money)) return;
  Button& button = Required(characterButton, "seller action button");
  Text& label = CharacterButtonLabel();
  record.characterSaves.emplace_back(info.key);
  label.text = LocalizationManager::GetLocalizedValue("SelectSeller_Button");
  // The buy action goes before the select action is added, so the next press only selects.
  button.onClick.RemoveAllListeners();
  const Ref<GameObject> seller = character;
  button.onClick.AddListener([this, seller] { SelectCharacter(seller); });
  button.onClick.AddListener([this] { Required(selectAudio, "seller select sound").Play(); });
  // The check above leaves at least 1 after the payment: 301 against a price of 300 leaves 1.
  record.money = SubtractSaturated(record.money, info.amount);
  Required(iconMoney, "money icon of the seller action button").SetActive(false);
  // The display reads the store only when told: it would show the old amount until the next change.
  Required(scene()->FindObjectOfType<UpdateUI>(), "UpdateUI in the scene").UpdateResourseUI();
  // Saved only after both the new entry and the reduced money are in the record, so one write
  // carries the two together.
  store.Save();
  // The card behind the preview still shows the price; reading the record again turns it to owned.
  ShowSellerStandings();
  // The toast is optional: without one in the scene the purchase stands and nothing is said.
  if (BuyToast* toast = scene()->FindObjectOfType<BuyToast>()) toast->Say("BuyToast_Seller");
}

// Swaps the figure behind the counter, moves the chosen mark in the save to this seller, and hides
// the action button, the same state ChangeCharacter gives a seller already chosen.
void ShopManager::SelectCharacter(GameObject* character) {
  const CharacterInfo& info = InfoOf(Required(character, "seller model"));
  const Load& catalogue = Required(load, "catalogue configured for the shop");
  GameObject& stand = Required(mainMenuCharacter, "seller container behind the counter");
  SaveData& store = CharacterStore();
  // Every figure goes: a hand-edited save may have chosen more than one.
  while (GameObject* standing = FirstStandingChild(stand)) scene()->Destroy(standing);

  // Clearing the marks before setting one means the earlier seller never stays chosen beside the
  // new one.
  for (CharacterSave& entry : store.saveGames.characterSaves) entry.isSelect = false;
  for (CharacterSave& entry : store.saveGames.characterSaves) {
    if (entry.key == info.key) entry.isSelect = true;
  }
  // The figure for the counter comes from characterMain, a separate list from the models the cards
  // use, and is matched by key. Empty entries and those without CharacterInfo are skipped, and the
  // first match ends the search, so one figure is placed.
  for (const GameObject* figure : catalogue.characterMain) {
    const auto* figureInfo = figure ? figure->GetComponent<CharacterInfo>() : nullptr;
    if (!figureInfo || figureInfo->key != info.key) continue;
    PlaceOnShopFloor(*scene(), *figure, stand);
    break;
  }
  store.Save();
  ShowSellerStandings();
  Required(characterButton, "seller action button").gameObject()->SetActive(false);
}

void ShopManager::CloseCharacter() {
  Required(backCharacterPanel, "seller preview panel").SetActive(false);
  // ChangeCharacter adds one copy per opening, so one is removed here. A copy already destroyed
  // earlier in the frame is passed over.
  if (GameObject* preview =
          FirstStandingChild(Required(parentCharacterSpawn, "seller preview container")))
    scene()->Destroy(preview);
  // Without this, opening one unowned seller and then another would leave both buy actions on the
  // button, and one press would try to buy both.
  Required(characterButton, "seller action button").onClick.RemoveAllListeners();
}
