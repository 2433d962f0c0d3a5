#include "scenes/OrganizationBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/SceneBuilding.h"
#include "shop/OrganizationGeneratItem.h"
#include "shop/OrganizationInfo.h"

// Labels on the filled accent buttons are dark, for contrast.
static constexpr Color kTextOnAccent{0.106f, 0.071f, 0.149f, 1};
// A signed contract's mark, in the primary accent.
static constexpr Color kSignedMark{0.357f, 0.906f, 0.769f, 1};

// A task row is built at its own size and shown at OrganizationInfo::kRowScale; the column's
// spacing makes room for the enlarged rows.
static constexpr Vector2 kRowSize{640, 84};
static constexpr float kRowGap = 16;
static constexpr float kRowGrowth = kRowSize.y * (OrganizationInfo::kRowScale - 1);

// The card's parts, placed in canvas units as it is shown and built in its own (1/9 as large).
static constexpr float kCardUnit = 1 / ShopManager::kOrganizationCardScale;
static Vector2 InCard(Vector2 shown) {
  return shown * kCardUnit;
}

// The emblem at the left; at its right the organization's name and, under it, where its contract
// stands ("Tasks 1/3", "Ready to sign", "Signed"). Each line may wrap to a second.
static GameObject* CardTemplate(Scene& scene) {
  GameObject* card = scene.CreateTemplate("OrganizationCard");
  card->AddComponent<RectTransform>()->sizeDelta = kOrganizationCardSize;
  card->AddComponent<Image>()->sprite = "card_frame";
  card->AddComponent<Button>();
  auto* info = card->AddComponent<OrganizationInfo>();
  const float left = -kShownOrganizationCard.x / 2;
  info->emblem = UiImage(card, "Emblem", "", InCard({left + 100, 0}), InCard({172, 172}));
  info->emblem->raycastTarget = false;
  constexpr float kTextX = 92, kTextWidth = 270;
  info->nameText = UiText(card, "Name", "", InCard({kTextX, 44}), InCard({kTextWidth, 100}));
  info->nameText->fontSize = 40 * kCardUnit;
  info->nameText->alignment = TextAnchor::MiddleLeft;
  info->statusText = UiText(card, "Status", "", InCard({kTextX, -50}), InCard({kTextWidth, 84}));
  info->statusText->fontSize = 32 * kCardUnit;
  info->statusText->alignment = TextAnchor::MiddleLeft;
  return card;
}

// The met or unmet icon at the left, the progress to the right of it.
static GameObject* RowTemplate(Scene& scene) {
  GameObject* row = scene.CreateTemplate("TaskRow");
  row->AddComponent<RectTransform>()->sizeDelta = kRowSize;
  row->AddComponent<Image>()->sprite = "task_row";
  auto* item = row->AddComponent<OrganizationGeneratItem>();
  item->icon = UiImage(row, "Icon", "", {-kRowSize.x / 2 + 60, 0}, {72, 72});
  item->amountText = UiText(row, "Amount", "", {50, 0}, {500, 70});
  item->amountText->fontSize = 40;
  item->amountText->alignment = TextAnchor::MiddleLeft;
  return row;
}

static void BuildSounds(GameObject* effects, ShopManager* shop) {
  auto source = [effects](const char* name, const char* clip) {
    auto* s = effects->CreateChild(name)->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = false;
    return s;
  };
  shop->clickPanel = source("ClickPanel", "click");
  shop->clickContract = source("ClickContract", "win");
}

void BuildOrganizations(Scene& scene, GameObject* panel, Vector2 panelSize, ShopManager* shop,
                        GameObject* sound) {
  BuildSounds(sound, shop);
  shop->cardOrganization = CardTemplate(scene);
  shop->organiztionItem = RowTemplate(scene);

  // Over the whole panel: its backdrop takes every tap meant for the shop beneath, so that no
  // card opens another view over this one.
  GameObject* view =
      UiImage(panel, "OrganizationView", "view_backdrop", {0, 0}, panelSize)->gameObject();
  FillParentHeight(view);
  shop->organizationView = view;
  // The name in the title row, beside the view's back control, as the shop's own title stands.
  shop->titleOrganization = UiText(view, "Title", "", {0, 800}, {600, 110});
  shop->titleOrganization->fontSize = 64;
  AnchorToEdge(shop->titleOrganization->gameObject(), {0.5f, 1}, panelSize);
  shop->logoOrganization = UiImage(view, "Logo", "", {0, 640}, {260, 260});
  shop->descriptionOrganization = UiText(view, "Description", "", {0, 390}, {900, 200});
  shop->descriptionOrganization->fontSize = 40;

  GameObject* rows = UiBox(view, "Tasks", {0, -40}, {kRowSize.x, 620});
  auto* column = rows->AddComponent<VerticalLayoutGroup>();
  column->spacing = kRowGap + kRowGrowth;
  column->padding = {0, 0, kRowGrowth / 2, kRowGrowth / 2};
  column->childAlignment = TextAnchor::UpperCenter;
  shop->parentTasks = rows;

  // Where the rows stood: a signed contract's mark and the products it opened.
  GameObject* signedPart = UiBox(view, "Signed", {0, -40}, {kRowSize.x, 620});
  Text* mark = LocalizedLabel(signedPart, "Mark", "Organization_Signed", {0, 250}, {900, 110}, 64);
  mark->color = kSignedMark;
  LocalizedLabel(signedPart, "ProductsTitle", "Organization_Products", {0, 140}, {900, 70}, 40);
  shop->productsOrganization = UiText(signedPart, "Products", "", {0, -110}, {900, 400});
  shop->productsOrganization->fontSize = 44;
  shop->productsOrganization->alignment = TextAnchor::UpperCenter;
  shop->signedOrganization = signedPart;
  signedPart->SetActive(false);

  Button* contract =
      UiButton(view, "ContractButton", "buttonOrganizationContract", {0, -700}, {620, 140});
  Text* label =
      LocalizedLabel(contract->gameObject(), "Label", "Organization_Sign", {0, 0}, {580, 120}, 48);
  label->color = kTextOnAccent;
  shop->buttonOrganizationContract = contract->gameObject();
  contract->gameObject()->SetActive(false);

  // Where the shop's own back control stands, which the view hides while it is open.
  Button* back = UiButton(panel, "OrganizationBackButton", "button_back", {-440, 800}, {160, 130});
  AnchorToEdge(back->gameObject(), {0.5f, 1}, panelSize);
  UiIcon(back->gameObject(), "icon_back", 80);
  back->onClick.AddPersistentListener(shop, [](ShopManager& s) { s.CloseOrganizationView(); });
  shop->secondBackButton = back->gameObject();
  back->gameObject()->SetActive(false);
  view->SetActive(false);
}
