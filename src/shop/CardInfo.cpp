#include "shop/CardInfo.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UuidSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "organizations/Organization.h"
#include "shop/BuyToast.h"
#include "shop/ProductFit.h"
#include "shop/ProductName.h"
#include "shop/RotationInventory.h"
#include "state/Load.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

void CardInfo::Reflect(FieldVisitor& v) {
  v("nameCard", nameCard);
  v("icon", icon);
  v("price", price);
  v("whatIsIt", whatIsIt);
  v("count", count);
  v("itemView", itemView);
  v("itemSpawn", itemSpawn);
  v("textItem", textItem);
  v("nameOrg", nameOrg);
  v("image", image);
  v("nameText", nameText);
  v("priceText", priceText);
  v("ownedText", ownedText);
  v("blockedText", blockedText);
  v("parentBlock", parentBlock);
  v("parentNotBlock", parentNotBlock);
  v("button", button);
  v("viewButton", viewButton);
  v("viewButton3D", viewButton3D);
  v("data", data);
}

void CardInfo::ChangeInfo() {
  data = scene()->FindObjectOfType<SaveData>();
  Required(data, "SaveData in the scene");
  nameText->text = ProductDisplayName(nameCard);
  image->sprite = icon;
  priceText->text = std::to_string(price);
  ShowOwned();
  affordablePrice = priceText->color;
  if (const auto* pill = button->gameObject()->GetComponent<Image>()) affordablePill = pill->color;
  ShowAffordable();

  parentBlock->SetActive(true);
  parentNotBlock->SetActive(false);
  blockedText->text = LocalizationManager::GetLocalizedValue("StrikeContractLockuot") + " " +
                      OrganizationDisplayName(nameOrg);
  // A product of no organization (an empty name) needs no contract.
  bool unblocked = nameOrg.empty();
  for (const OrganizationsSave& contract : data->saveGames.organizationsSaves) {
    if (contract.nameOrganization == nameOrg) unblocked = true;
  }
  if (unblocked) {
    parentBlock->SetActive(false);
    parentNotBlock->SetActive(true);
  }

  button->onClick.AddListener([this] { Sale(); });
  viewButton->onClick.AddListener([this] { OnViewItem(); });
  viewButton3D->onClick.AddListener([this] { OnViewItem(); });
}

void CardInfo::Update() {
  ShowAffordable();
  ShowOwned();
}

void CardInfo::ShowOwned() {
  if (!data || !ownedText) return;
  const SaveGame& record = data->saveGames;
  int owned = 0;
  if (whatIsIt == WhatIsIt::vape) {
    for (const Vape& entry : record.vapes) owned += entry.vapeName == nameCard ? 1 : 0;
  } else {
    for (const Liquids& entry : record.liquids) owned += entry.LiquidName == nameCard ? 1 : 0;
  }
  // A sign, not a word: it reads the same in every language.
  ownedText->text = owned > 0 ? "\xC3\x97" + std::to_string(owned) : "";
}

void CardInfo::ShowAffordable() {
  if (!data || !priceText || !button) return;
  // The same test the purchase makes.
  const bool canPay = data->saveGames.money >= price;
  priceText->color = canPay ? affordablePrice : kUnaffordablePrice;
  if (auto* pill = button->gameObject()->GetComponent<Image>()) {
    Color dimmed = affordablePill;
    dimmed.r *= kUnaffordablePill;
    dimmed.g *= kUnaffordablePill;
    dimmed.b *= kUnaffordablePill;
    pill->color = canPay ? affordablePill : dimmed;
  }
}

// A missing effect does not stop the purchase: the record must still reach the file.
static void PlaySound(Scene& scene, const char* objectName) {
  // The source is found by object name, so renaming that object in the scene silences the effect
  // and leaves only a log entry.
  GameObject* holder = scene.Find(objectName);
  AudioSource* source = holder ? holder->GetComponent<AudioSource>() : nullptr;
  if (!source) {
    scene.log().Error(std::string("no sound source \"") + objectName + "\" in the scene");
    return;
  }
  source->Play();
}

// The bought product pops onto its slot (the newest entry's, when the shelf has one for it): it
// grows from 0.8 of its size, so the eye finds it.
static constexpr float kPopFrom = 0.8f;
static constexpr float kPopSeconds = 0.2f;

static void PopNewest(Scene& scene, std::size_t entries,
                      const std::vector<Ref<GameObject>>& slots) {
  if (entries == 0 || entries > slots.size() || !slots[entries - 1]) return;
  const Transform& slot = slots[entries - 1]->transform();
  if (slot.childCount() == 0) return;
  // The rebuilt shelf's copy is the slot's last child; the one it replaces goes at the frame's end.
  GameObject* copy = slot.GetChild(slot.childCount() - 1)->gameObject();
  Transform& t = copy->transform();
  const Vector3 size = t.localScale();
  t.SetLocalScale(size * kPopFrom);
  scene.System<TweenManager>().To<Vector3>(
      copy, [&t] { return t.localScale(); }, [&t](Vector3 s) { t.SetLocalScale(s); }, size,
      kPopSeconds);
}

void CardInfo::Sale() {
  // Everything the purchase needs is found before anything changes.
  SaveGame& record = Required(data, "SaveData in the scene").saveGames;
  Load& load = Required(scene()->FindObjectOfType<Load>(), "Load in the scene");
  UpdateUI& display = Required(scene()->FindObjectOfType<UpdateUI>(), "UpdateUI in the scene");

  const bool canPay = record.money >= price;
  if (whatIsIt == WhatIsIt::vape && canPay) {
    std::string id = Required(scene()->platform().uuids, "UUID source").NewUuid();
    record.money = SubtractSaturated(record.money, price);
    record.vapes.emplace_back(std::move(id), nameCard, count);
    load.LoadVapeOfSave();
    PopNewest(*scene(), record.vapes.size(), load.vapeParent);
  } else if (whatIsIt == WhatIsIt::liquids && canPay) {
    std::string id = Required(scene()->platform().uuids, "UUID source").NewUuid();
    record.money = SubtractSaturated(record.money, price);
    record.liquids.emplace_back(std::move(id), nameCard, count);
    load.LoadLiquidOfSave();
    PopNewest(*scene(), record.liquids.size(), load.liquidParent);
  } else {
    Required(load.donateShop, "money offer panel").SetActive(true);
    display.UpdateResourseUI();
    return;
  }
  if (record.sound) PlaySound(*scene(), "BuyShopItem");
  // A failed write is logged by the store; the display still shows the money the player has.
  data->Save();
  display.UpdateResourseUI();
  // Last: the purchase is saved and shown whatever becomes of the line that tells of it.
  if (BuyToast* toast = scene()->FindObjectOfType<BuyToast>())
    toast->Show(ProductDisplayName(nameCard));
}

void CardInfo::OnViewItem() {
  if (Required(data, "SaveData in the scene").saveGames.sound) PlaySound(*scene(), "ClickButton");
  Required(itemView, "3D view").SetActive(true);
  const GameObject& model = Required(itemSpawn, "product model");
  GameObject* copy = scene()->Instantiate(model, {0, 0, 0}, QuaternionIdentity(), itemView);
  const Transform& pose = model.transform();
  copy->transform().SetLocalPosition({pose.localPosition().x, kViewY, kViewZ});
  copy->transform().SetLocalRotation(pose.localRotation());
  copy->transform().SetLocalScale({kViewScale, kViewScale, kViewScale});
  // Seen from a little above and to the side, as on its card, at the one size every product
  // has in the view, standing on the view's floor.
  copy->transform().SetLocalRotation(kViewTurn * pose.localRotation());
  FitOnFloor(*copy, kViewBox, kViewFloor, kViewTilt);
  auto& rotation =
      Required(copy->GetComponent<RotationInventory>(), "RotationInventory on the product");
  rotation.SetEnabled(true);
  rotation.isShop = true;
  // The main camera's rays miss a copy shown in the UI: a press anywhere on the view turns it.
  rotation.touchAnywhere = true;
  textItem->text = ProductDisplayName(nameCard);
}
