#include "scenes/ShopBuilding.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ButtonMenu.h"
#include "scenes/OrganizationBuilding.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SellerPageBuilding.h"
#include "scenes/ShopRow.h"
#include "shop/BuyToast.h"
#include "shop/CardInfo.h"
#include "shop/ItemView.h"
#include "shop/ShopManager.h"
#include "state/Load.h"

// Labels on the filled accent buttons are dark, for contrast.
static constexpr Color kTextOnAccent{0.106f, 0.071f, 0.149f, 1};

// The panel leaves the money display above it in view: the player sees the money fall. The menu
// slides it between closed at the left of the screen and open at (0, 0).

// A card is built small and shown at ShopManager::kCardScale. Layout groups place boxes by their
// unscaled size, so the row's spacing and padding make room for the scaled card.
static constexpr Vector2 kCardSize{32, 44};
static constexpr float kCardGap = 30;
static constexpr float kShownCardWidth = kCardSize.x * ShopManager::kCardScale;
static constexpr float kCardOverhang = (kShownCardWidth - kCardSize.x) / 2;

// The card's texts, at least the smallest size read at arm's length once the card is shown.
static constexpr float kCardText = 3.4f;
// Each control of the card is at least this big once shown, whatever it draws: a thumb's size.
static constexpr float kCardTarget = 12.8f;

// The product card, in its own small units (see kCardSize).
static GameObject* CardTemplate(Scene& scene) {
  GameObject* card = scene.CreateTemplate("Card");
  auto* rect = card->AddComponent<RectTransform>();
  rect->sizeDelta = kCardSize;
  card->AddComponent<Image>()->sprite = "card_frame";
  auto* info = card->AddComponent<CardInfo>();

  info->image = UiImage(card, "Icon", "", {0, 10.5f}, {24, 20.3f});
  info->viewButton3D = info->image->gameObject()->AddComponent<Button>();
  // The eye is drawn small in the card's corner; its box, which takes the taps, is a thumb's.
  info->viewButton = UiButton(card, "ViewButton", "", {16 - kCardTarget / 2, 22 - kCardTarget / 2},
                              {kCardTarget, kCardTarget});
  info->viewButton->gameObject()->GetComponent<Image>()->color.a = 0;
  UiImage(info->viewButton->gameObject(), "Eye", "icon_view",
          {kCardTarget / 2 - 4.5f, kCardTarget / 2 - 4}, {7, 6})
      ->raycastTarget = false;
  // Room for a name of two lines between the picture and the price.
  info->nameText = UiText(card, "Name", "", {0, -3.8f}, {31, 8.4f});
  info->nameText->fontSize = kCardText;
  // How many the stock holds, in the corner the view control leaves free.
  info->ownedText = UiText(card, "Owned", "", {-10, 18}, {10, 6});
  info->ownedText->fontSize = kCardText;

  GameObject* notBlock = UiBox(card, "NotBlock", {0, -14.5f}, {30, kCardTarget});
  info->parentNotBlock = notBlock;
  info->button = UiButton(notBlock, "BuyButton", "button_buy", {0, 0}, {26, kCardTarget});
  UiImage(info->button->gameObject(), "MoneyIcon", "icon_money", {-9, 0}, {5, 5});
  info->priceText = UiText(info->button->gameObject(), "Price", "", {2.5f, 0}, {18, 6});
  info->priceText->fontSize = kCardText;
  info->priceText->color = kTextOnAccent;

  Image* block = UiImage(card, "Block", "card_lock", {0, -14.5f}, {30, kCardTarget});
  info->parentBlock = block->gameObject();
  info->blockedText = UiText(block->gameObject(), "BlockedText", "", {0, 0}, {29, kCardTarget});
  info->blockedText->fontSize = kCardText;
  return card;
}

// The copy of a product stands at (x, -526) in the view's own units and is 82 units a metre: the
// view's units are kViewUnit canvas units, so that the product shows large. Where the product's
// centre shows, from the panel's centre.
static constexpr float kViewUnit = 6;
static constexpr float kViewProductY = -80;
static constexpr float kCopyY = -526;

// A point of the panel (from its centre) in the view's own units.
static Vector2 InView(Vector2 panelPoint) {
  return panelPoint / kViewUnit;
}

// Over the whole panel, its backdrop keeping taps off the cards: the stand the product turns on,
// the close control and the name. The view's box is the panel's, its origin (the pivot) far above
// it, where the enlarged units put the product's copy at kViewProductY.
static GameObject* BuildItemView(GameObject* panel, ShopManager* shop) {
  const float originY = kViewProductY - kCopyY * kViewUnit;
  GameObject* cover =
      UiImage(panel, "ItemViewCover", "view_backdrop", {0, 0}, kShopPanelSize)->gameObject();
  FillParentHeight(cover);
  cover->SetActive(false);
  GameObject* view =
      UiImage(panel, "ItemView", "view_backdrop", {0, originY}, kShopPanelSize / kViewUnit)
          ->gameObject();
  auto* rect = view->GetComponent<RectTransform>();
  rect->SetPivot({0.5f, (originY + kShopPanelSize.y / 2) / kShopPanelSize.y});
  view->transform().SetLocalScale({kViewUnit, kViewUnit, 1});
  const Vector3 ownScale{1 / kViewUnit, 1 / kViewUnit, 1};
  // The cover draws the backdrop; the view's own box only takes the taps over it.
  view->GetComponent<Image>()->color.a = 0;
  auto* behaviour = view->AddComponent<ItemView>();
  behaviour->cover = cover;
  // A modest stand whose top is the floor the product stands on.
  constexpr float kStandHeight = 70;
  const float standTop = kViewProductY + (CardInfo::kViewFloor.y - kCopyY) * kViewUnit;
  UiImage(view, "Stand", "view_stand", InView({0, standTop - kStandHeight / 2}),
          {440, kStandHeight})
      ->transform()
      .SetLocalScale(ownScale);
  Button* close = UiButton(view, "CloseButton", "button_close", InView({440, 770}), {140, 140});
  close->transform().SetLocalScale(ownScale);
  close->onClick.AddPersistentListener(behaviour, [](ItemView& v) { v.OnCloseView(); });
  UiIcon(close->gameObject(), "icon_close", 80);
  shop->textItem = UiText(view, "ItemName", "", InView({0, 560}), {900, 120});
  shop->textItem->transform().SetLocalScale(ownScale);
  shop->textItem->fontSize = 64;
  shop->itemView = view;
  view->SetActive(false);
  return view;
}

// The line after a purchase, over the shop's empty band under its title; it takes no taps.
static void BuildBuyToast(GameObject* canvas) {
  Image* pill = UiImage(canvas, "BuyToast", "button_close", {0, 560}, {900, 140});
  pill->raycastTarget = false;
  AnchorToEdge(pill->gameObject(), {0.5f, 1});
  Text* label = UiText(pill->gameObject(), "Label", "", {0, 0}, {860, 120});
  label->fontSize = 44;
  label->raycastTarget = false;
  // On the canvas, which stays active: the purchase finds the toast while it is hidden.
  auto* toast = canvas->AddComponent<BuyToast>();
  toast->panel = pill->gameObject();
  toast->label = label;
}

static void BuildSounds(GameObject* effects) {
  for (const char* name : {"BuyShopItem", "ClickButton"}) {
    auto* source = effects->CreateChild(name)->AddComponent<AudioSource>();
    source->clip = name;
    source->playOnAwake = false;
  }
}

GameObject* BuildShop(Scene& scene, GameObject* canvas, Load* catalogue, GameObject* sound) {
  BuildSounds(sound);

  GameObject* panel =
      UiImage(canvas, "ShopPanel", "panel_shop", ButtonMenu::kClosedPosition, kShopPanelSize)
          ->gameObject();
  // From under the display to the screen's bottom; on a taller screen its rows stay in its middle.
  StretchDownFrom(panel, kReferenceScreen.y - kShopPanelSize.y);
  panel->SetActive(false);
  auto* shop = panel->AddComponent<ShopManager>();
  shop->load = catalogue;
  shop->card = CardTemplate(scene);

  // The menu that opens the shop closes it with this control.
  Button* back = UiButton(panel, "BackButton", "button_back", {-440, 800}, {160, 130});
  UiIcon(back->gameObject(), "icon_back", 80);
  shop->backButton = back->gameObject();
  AnchorToEdge(back->gameObject(), {0.5f, 1}, kShopPanelSize);
  AnchorToEdge(LocalizedLabel(panel, "Title", "Shop", {0, 800}, {600, 110}, 64)->gameObject(),
               {0.5f, 1}, kShopPanelSize);

  const float cardSpacing = kShownCardWidth - kCardSize.x + kCardGap;
  shop->parentLiquids = CardRow(panel, "Liquids", 500, 450, cardSpacing, kCardOverhang);
  shop->parentVapes = CardRow(panel, "Vapes", 30, 450, cardSpacing, kCardOverhang);
  const float orgSpacing = kShownOrganizationCardWidth - kOrganizationCardSize.x + kCardGap;
  const float orgOverhang = (kShownOrganizationCardWidth - kOrganizationCardSize.x) / 2;
  shop->parentLiquidsOrg =
      CardRow(panel, "LiquidOrganizations", -320, 220, orgSpacing, orgOverhang);
  shop->parentVapesOrg = CardRow(panel, "VapeOrganizations", -560, 220, orgSpacing, orgOverhang);
  BuildSellerPage(scene, panel, shop, sound);
  BuildItemView(panel, shop);
  // The organization view lies over every row, the sellers' included, and takes their taps.
  BuildOrganizations(scene, panel, kShopPanelSize, shop, sound);

  // The money offer opens over the shop, so it is drawn after it.
  GameObject* donate = catalogue->donateShop;
  donate->transform().SetAsLastSibling();
  Button* closeDonate = UiButton(donate, "CloseButton", "button_close", {380, 530}, {120, 120});
  closeDonate->onClick.AddPersistentListener(donate, [](GameObject& d) { d.SetActive(false); });
  UiIcon(closeDonate->gameObject(), "icon_close", 70);
  BuildBuyToast(canvas);
  return panel;
}
