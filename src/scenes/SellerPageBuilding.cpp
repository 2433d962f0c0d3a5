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
// cards): its picture fills it, the seller's text stands on its right half. The row is the
// panel's lowest, as tall as the room left under the organizations.
static constexpr Vector2 kCardSize{36, 18};
static constexpr float kCardGap = 30;
static constexpr float kShownCardWidth = kCardSize.x * ShopManager::kCharacterCardScale;
static constexpr float kRowY = -775;
static constexpr float kRowHeight = 180;

static GameObject* SellerCardTemplate(Scene& scene) {
  GameObject* card = scene.CreateTemplate("SellerCard");
  card->AddComponent<RectTransform>()->sizeDelta = kCardSize;
  card->AddComponent<Image>()->sprite = "card_frame";
  card->AddComponent<Button>();
  // The text label is the card's first child.
  Text* text = UiText(card, "Description", "", {8.5f, 0}, {17, 17});
  text->fontSize = 3.2f;
  text->alignment = TextAnchor::MiddleLeft;
  // The second child, along the picture's foot: the price, or whether the seller is owned or
  // chosen.
  Text* standing = UiText(card, "Standing", "", {-9, -6}, {17, 5});
  standing->fontSize = 3.2f;
  standing->alignment = TextAnchor::MiddleLeft;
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

  Button* back = UiButton(preview, "BackButton", "button_back", {-440, 800}, {160, 110});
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
