#include "shop/OrganizationInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "shop/BuyToast.h"
#include "shop/OrganizationGeneratItem.h"
#include "shop/ShopManager.h"
#include "shop/TaskProgress.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

void OrganizationInfo::Reflect(FieldVisitor& v) {
  v("organizationInfo", organizationInfo);
  v("description", description);
  v("panel", panel);
  v("logo", logo);
  v("button", button);
  v("backButton", backButton);
  v("backButtonPanel", backButtonPanel);
  v("parentTasks", parentTasks);
  v("organiztionItem", organiztionItem);
  v("clickPanel", clickPanel);
  v("clickContract", clickContract);
}

bool OrganizationInfo::Signed() const {
  const SaveData& store = Required(scene()->FindObjectOfType<SaveData>(), "SaveData in the scene");
  for (const OrganizationsSave& contract : store.saveGames.organizationsSaves) {
    if (contract.nameOrganization == organizationInfo.name) return true;
  }
  return false;
}

void OrganizationInfo::OpenPanel() {
  GameObject& view = Required(panel, "organization view");
  if (view.activeSelf()) return;
  GameObject& back = Required(backButtonPanel, "back control of the organization view");
  Button& contract = Required(Required(button, "contract button").GetComponent<Button>(),
                              "Button on the contract button");
  view.SetActive(true);
  back.SetActive(true);
  Required(description, "description label").text = organizationInfo.GetValue();
  Required(logo, "logo image").sprite = organizationInfo.logo;
  // Through a Ref: the card may be gone (a signing rebuilds the cards) while the button lives on.
  contract.onClick.AddListener([self = Ref<OrganizationInfo>(this)] { self->AddNewContract(); });
  Required(backButton, "back control of the shop").SetActive(false);

  bool allReady = true;
  for (const auto& task : organizationInfo.taskOrganizations) {
    SearchTypeTask(*task);
    allReady = allReady && task->isReady;
  }
  button->SetActive(allReady);
  GameObject& rows = Required(parentTasks, "task row container");
  if (Signed()) {
    button->SetActive(false);
    rows.SetActive(false);
  } else {
    rows.SetActive(true);
  }
  Required(clickPanel, "sound of the organization view").Play();
}

void OrganizationInfo::SearchTypeTask(TaskOrganization& item) {
  const SaveData& store = Required(scene()->FindObjectOfType<SaveData>(), "SaveData in the scene");
  const GameObject& rowTemplate = Required(organiztionItem, "task row template");
  GameObject* row = scene()->Instantiate(rowTemplate, {0, 0, 0}, QuaternionIdentity(),
                                         &Required(parentTasks, "task row container"));
  row->transform().SetLocalScale({kRowScale, kRowScale, kRowScale});
  OrganizationGeneratItem& fields = Required(row->GetComponent<OrganizationGeneratItem>(),
                                             "OrganizationGeneratItem on a task row");

  const TaskProgress progress = MeasureTask(item, store.saveGames);
  // A type the game does not know leaves the row as the template made it.
  if (!progress.known) return;
  Required(fields.icon, "icon of a task row").sprite =
      progress.met ? item.spriteItemOff : item.spriteItemOn;
  Required(fields.amountText, "text of a task row").text = progress.text;
  item.isReady = progress.met;
}

void OrganizationInfo::AddNewContract() {
  SaveData& store = Required(scene()->FindObjectOfType<SaveData>(), "SaveData in the scene");
  UpdateUI& display = Required(scene()->FindObjectOfType<UpdateUI>(), "UpdateUI in the scene");
  ShopManager& shop =
      Required(scene()->FindObjectOfType<ShopManager>(), "ShopManager in the scene");
  GameObject& rows = Required(parentTasks, "task row container");
  GameObject& contract = Required(button, "contract button");
  // A contract is paid once: a second tap that reached here would pay it again.
  if (Signed()) {
    contract.SetActive(false);
    return;
  }

  SaveGame& record = store.saveGames;
  for (const auto& task : organizationInfo.taskOrganizations) {
    if (task->taskType == OrganizationTaskType::money) {
      record.money = SubtractSaturated(record.money, task->amount);
    } else if (task->taskType == OrganizationTaskType::rutation) {
      record.rutation = SubtractSaturated(record.rutation, task->amount);
    }
  }
  display.UpdateResourseUI();
  record.organizationsSaves.emplace_back(organizationInfo.name);
  rows.SetActive(false);
  shop.LoadAll();
  store.Save();
  if (clickContract) clickContract->Play();
  contract.SetActive(false);
  if (BuyToast* toast = scene()->FindObjectOfType<BuyToast>()) toast->Say("BuyToast_Contract");
}
