/*
 * Keeps a card's status line in step with the save record and carries a contract from opening its
 * view to signing. Update measures the tasks every frame but rewrites the labels only on a change.
 * OpenPanel fills the view, adds the rows through SearchTypeTask, whose isReady results decide
 * whether the contract button shows, and hooks AddNewContract to that button. AddNewContract takes
 * the costs from the record, appends the contract, rebuilds the cards and then saves. The
 * organization's name in organizationsSaves is what both Signed and ShowStanding take as signed.
 */
#include "shop/OrganizationInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizationManager.h"
#include "frontend/TextPattern.h"
#include "shop/BuyToast.h"
#include "shop/OrganizationGeneratItem.h"
#include "shop/ProductName.h"
#include "shop/ShopManager.h"
#include "shop/TaskProgress.h"
#include "state/Load.h"
#include "state/ProductInformation.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

// The status line's colours: locked in the pink of a locked product card, ready to sign in the
// money's gold (a tap away), signed in the primary accent.
static constexpr Color kLockedColour{1.0f, 0.373f, 0.635f, 1};    // #FF5FA2
static constexpr Color kReadyColour{1.0f, 0.784f, 0.239f, 1};     // #FFC83D
static constexpr Color kSignedColour{0.357f, 0.906f, 0.769f, 1};  // #5BE7C4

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
  v("emblem", emblem);
  v("nameText", nameText);
  v("statusText", statusText);
  v("title", title);
  v("signedPanel", signedPanel);
  v("productsText", productsText);
}

void OrganizationInfo::Update() {
  ShowStanding();
}

void OrganizationInfo::ShowStanding() {
  // The search repeats each frame until a SaveData turns up; meanwhile the card keeps the text it
  // has.
  if (!store_) store_ = scene()->FindObjectOfType<SaveData>();
  const SaveData* store = store_;
  if (!store) return;
  const auto& tasks = organizationInfo.taskOrganizations;
  int met = 0;
  for (const auto& task : tasks) met += TaskMet(*task, store->saveGames) ? 1 : 0;
  bool isSigned = false;
  for (const OrganizationsSave& contract : store->saveGames.organizationsSaves)
    isSigned = isSigned || contract.nameOrganization == organizationInfo.name;
  // A signed contract is tested first, because paying for it can leave its money task unmet again.
  // With no tasks 0 == 0 holds, so such a card is ready at once.
  const Standing now = isSigned                                ? Standing::contracted
                       : met == static_cast<int>(tasks.size()) ? Standing::ready
                                                               : Standing::locked;
  // Written only on a change: the card looks every frame, and a text set is a layout.
  if (now == standing_ && met == met_) return;
  // met_ starts at -1, which no count equals, so the first look writes the labels even for a
  // locked card with 0 tasks met.
  standing_ = now;
  met_ = met;
  if (nameText) nameText->text = organizationInfo.displayName();
  // The standing and the count are stored before this exit, so standing() is right even for a card
  // without a status label.
  if (!statusText) return;
  switch (now) {
    case Standing::contracted:
      statusText->text = LocalizationManager::GetLocalizedValue("Organization_Signed");
      statusText->color = kSignedColour;
      break;
    case Standing::ready:
      statusText->text = LocalizationManager::GetLocalizedValue("OrganizationCard_Ready");
      statusText->color = kReadyColour;
      break;
    case Standing::locked:
      // What is missing: how many of the contract's tasks are met so far ("Tasks 1/3").
      statusText->text =
          FillPattern(LocalizationManager::GetLocalizedValue("OrganizationCard_Tasks"),
                      std::to_string(met) + "/" + std::to_string(tasks.size()));
      statusText->color = kLockedColour;
      break;
  }
}

// Walks the liquids, then the vapes, in catalogue order and matches each model by the
// organization's name; without a Load in the scene, or without a match, the text is empty.
std::string OrganizationInfo::OpenedProducts() const {
  const Load* catalogue = scene()->FindObjectOfType<Load>();
  if (!catalogue) return {};
  std::string lines;
  for (const auto* models : {&catalogue->liquidsGameObjects, &catalogue->vapesGameObjects}) {
    for (const Ref<GameObject>& model : *models) {
      if (!model) continue;
      const auto* info = model->GetComponent<ProductInformation>();
      if (!info || info->nameOrganization != organizationInfo.name) continue;
      if (!lines.empty()) lines += "\n";
      lines += ProductDisplayName(model->name);
    }
  }
  return lines;
}

// A signed contract's view says so and names what it opened, where the tasks and the contract
// button stood.
void OrganizationInfo::ShowSigned(bool isSigned) {
  if (signedPanel) signedPanel->SetActive(isSigned);
  if (isSigned && productsText) productsText->text = OpenedProducts();
}

// Reads the record afresh at each call, so it turns true as soon as AddNewContract has appended
// the name.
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
  if (title) title->text = organizationInfo.displayName();
  // Through a Ref: the card may be gone (a signing rebuilds the cards) while the button lives on.
  contract.onClick.AddListener([self = Ref<OrganizationInfo>(this)] { self->AddNewContract(); });
  Required(backButton, "back control of the shop").SetActive(false);

  bool allReady = true;
  for (const auto& task : organizationInfo.taskOrganizations) {
    // Called outside the && below, so every task gets its row even after one was found unmet, and
    // called first because it writes the isReady read next.
    SearchTypeTask(*task);
    allReady = allReady && task->isReady;
  }
  button->SetActive(allReady);
  GameObject& rows = Required(parentTasks, "task row container");
  const bool isSigned = Signed();
  if (isSigned) {
    // Overrides allReady: a signed contract's tasks can still be met, and the button would offer
    // it again.
    button->SetActive(false);
    rows.SetActive(false);
  } else {
    // The rows' container is shared by the cards, so an earlier opening on a signed organization,
    // or a signing, may have left it hidden.
    rows.SetActive(true);
  }
  ShowSigned(isSigned);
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
  // Reached only for a known type; otherwise the early return keeps the flag's earlier value,
  // which OpenPanel then reads.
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
    // Only money and rutation targets are paid; other task types are conditions that cost nothing.
    // A money target of 300 takes a record of 500 down to 200.
    if (task->taskType == OrganizationTaskType::money) {
      record.money = SubtractSaturated(record.money, task->amount);
    } else if (task->taskType == OrganizationTaskType::rutation) {
      record.rutation = SubtractSaturated(record.rutation, task->amount);
    }
  }
  display.UpdateResourseUI();
  // Must come before LoadAll: a product card looks for this name in organizationsSaves when it is
  // filled, and would stay blocked without it.
  record.organizationsSaves.emplace_back(organizationInfo.name);
  rows.SetActive(false);
  ShowSigned(true);
  shop.LoadAll();
  // By now the record holds both the payment and the contract, so one write stores them together.
  store.Save();
  if (clickContract) clickContract->Play();
  contract.SetActive(false);
  if (BuyToast* toast = scene()->FindObjectOfType<BuyToast>()) toast->Say("BuyToast_Contract");
}
