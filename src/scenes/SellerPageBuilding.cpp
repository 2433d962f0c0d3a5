#include "scenes/SellerPageBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneBuilding.h"
#include "scenes/ShopRow.h"
#include "shop/ShopManager.h"

static constexpr Color kTextOnAccent{0.106f, 0.071f, 0.149f, 1};

// A seller card is built small and shown at ShopManager::kCharacterCardScale (as the product
// cards): the seller's portrait stands in a square at its left end, the seller's text in a
// column on its right. The row is the panel's lowest, as tall as the room left under the
// organizations.
static constexpr Vector2 kCardSize{60, 19};
static constexpr float kCardGap = 30;
static constexpr float kShownCardWidth = kCardSize.x * ShopManager::kCharacterCardScale;
static constexpr float kRowY = -775;
static constexpr float kRowHeight = 180;
// The card's texts, at least the smallest size read at arm's length once the card is shown.
static constexpr float kCardText = 3.6f;
static constexpr float kPortrait = kCardSize.y - 0.8f;

static GameObject* SellerCardTemplate(Scene& scene) {
  GameObject* card = scene.CreateTemplate("SellerCard");
  card->AddComponent<RectTransform>()->sizeDelta = kCardSize;
  card->AddComponent<Image>()->sprite = "seller_card";
  card->AddComponent<Button>();
  // The text label is the card's first child, over the column's upper part.
  Text* text = UiText(card, "Description", "", {9, 2.5f}, {39.5f, 12.8f});
  text->fontSize = kCardText;
  text->alignment = TextAnchor::MiddleLeft;
  // The second child, on the backing the picture paints along the column's foot: the price, or
  // whether the seller is owned or chosen.
  Text* standing = UiText(card, "Standing", "", {9.5f, -6.4f}, {36, 4.6f});
  standing->fontSize = kCardText;
  standing->alignment = TextAnchor::MiddleLeft;
  // The seller's portrait, in the square at the card's left end inside its border.
  UiImage(card, "Portrait", "", {-30 + 0.4f + kPortrait / 2, 0}, {kPortrait, kPortrait})
      ->raycastTarget = false;
  return card;
}

static AudioSource* Effect(GameObject* sound, const char* name, const char* clip) {
  auto* source = sound->CreateChild(name)->AddComponent<AudioSource>();
  source->clip = clip;
  source->playOnAwake = false;
  return source;
}

// Where the seller's feet stand in the preview, from the panel's centre; the figures are made to
// stand there, large, whatever their row of the placement table puts their roots at.
static constexpr float kStandY = -430;

static void BuildPreview(GameObject* panel, ShopManager* shop) {
  // Over the whole shop, its backdrop taking every tap: the player leaves the preview only
  // through its back control, which closes it properly.
  GameObject* preview =
      UiImage(panel, "SellerPreview", "view_backdrop", {0, 0}, kShopPanelSize)->gameObject();
  FillParentHeight(preview);
  UiImage(preview, "Stand", "view_stand", {0, kStandY}, {520, 80});
  shop->parentCharacterSpawn = UiBox(preview, "Spawn", {0, 0}, {0, 0});
  shop->characterName = UiText(preview, "SellerName", "", {0, 620}, {900, 120});
  shop->characterName->fontSize = 64;

  Button* back = UiButton(preview, "BackButton", "button_back", {-440, 800}, {160, 130});
  AnchorToEdge(back->gameObject(), {0.5f, 1}, kShopPanelSize);
  back->onClick.AddPersistentListener(shop, [](ShopManager& s) { s.CloseCharacter(); });
  UiIcon(back->gameObject(), "icon_back", 80);

  Button* action = UiButton(preview, "ActionButton", "button_buy", {0, -650}, {440, 130});
  // The label is the button's first child.
  Text* label = UiText(action->gameObject(), "Label", "", {30, 0}, {320, 110});
  label->fontSize = 48;
  label->color = kTextOnAccent;
  Image* coin = UiImage(action->gameObject(), "MoneyIcon", "icon_money", {-150, 0}, {72, 72});
  coin->raycastTarget = false;
  shop->characterButton = action;
  shop->iconMoney = coin->gameObject();
  shop->backCharacterPanel = preview;
  preview->SetActive(false);
}

void BuildSellerPage(Scene& scene, GameObject* panel, ShopManager* shop, GameObject* sound) {
  const float spacing = kShownCardWidth - kCardSize.x + kCardGap;
  shop->characterPanel =
      CardRow(panel, "Sellers", kRowY, kRowHeight, spacing, (kShownCardWidth - kCardSize.x) / 2);
  // One container: closing the shop removes the cards that opening it built.
  shop->parentCharacter = shop->characterPanel;
  shop->characterCard = SellerCardTemplate(scene);
  shop->selectAudio = Effect(sound, "SelectSeller", "click");
  shop->buyAudio = Effect(sound, "BuySeller", "buy");
  BuildPreview(panel, shop);
}
