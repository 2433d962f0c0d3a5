#include "events/EventManager.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/UuidSource.h"
#include "engine/resources/DataAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/DestroyEventInfo.h"
#include "events/EventFaults.h"
#include "frontend/LocalizationManager.h"
#include "state/Load.h"
#include "state/ProductInformation.h"
#include "state/Saturating.h"
#include "state/SaveData.h"
#include "state/UpdateUI.h"

static constexpr float kPopupScale = 4.5f;

void EventManager::Reflect(FieldVisitor& v) {
  v("load", load);
  v("eventItem", eventItem);
  v("saveData", saveData);
  // allVapes and allLiquids point at the catalogue's lists: read them as Load's members.
  v("_cancelButton", _cancelButton);
  v("_acceptButton", _acceptButton);
  v("_description", _description);
  v("_panelEvent", _panelEvent);
  v("getIt", getIt);
  v("type", type);
  v("rutation", rutation);
  v("money", money);
  v("cancelRutation", cancelRutation);
  v("cancelMoney", cancelMoney);
  v("ui", ui);
  v("timeOutEvent", timeOutEvent);
  v("prefabInfo", prefabInfo);
  v("parentInfo", parentInfo);
  v("audioEvent", audioEvent);
  v("startEvent", startEvent);
}

SaveData& EventManager::store() const {
  return Required(saveData, "save store configured for events");
}

Load& EventManager::catalogue() const {
  return Required(load, "catalogue configured for events");
}

void EventManager::Start() {
  ui = scene()->FindObjectOfType<UpdateUI>();
  LoadEvents();
  NewEventSpawn();
}

void EventManager::LoadEvents() {
  allVapes = &catalogue().vapesResources;
  allLiquids = &catalogue().liquidsResources;
  for (EventItem& item :
       LoadDataAssets<EventItem>(scene()->platform(), "Scriptables/Events", scene()->log())) {
    const std::vector<std::string> faults = EventFaults(item);
    for (const std::string& fault : faults) {
      scene()->log().Error("Scriptables/Events/" + item.name + ".json: " + fault + "; left out");
    }
    if (faults.empty()) eventItem.push_back(std::move(item));
  }
}

void EventManager::NewEventSpawn() {
  StartCoroutine(spawnEventItem());
}

Routine EventManager::spawnEventItem() {
  co_await WaitForSeconds{static_cast<double>(timeOutEvent)};
  // Nothing to offer: better no panel than one that cannot be filled.
  if (eventItem.empty())
    throw std::runtime_error("events: no event to offer in Scriptables/Events");
  Required(_panelEvent, "event panel configured for events").SetActive(true);
  if (startEvent) startEvent->Play();
  const int pick = scene()->platform().random->Range(0, static_cast<int>(eventItem.size()));
  try {
    EventSelect(eventItem[static_cast<std::size_t>(pick)]);
  } catch (...) {
    // An offer that cannot be filled in (a key missing from the table) would stand on the screen
    // with nothing to tap: close it and wait for the next one; the error still reaches the log.
    ClearEvent();
    throw;
  }
}

void EventManager::EventSelect(const EventItem& eventSelect) {
  Required(_description, "event panel's text configured for events");
  Required(_cancelButton, "event panel's cancel button configured for events");
  Required(_acceptButton, "event panel's accept button configured for events");
  _description->text = LocalizationManager::GetLocalizedValue(eventSelect.key);
  _cancelButton->onClick.AddListener([this] { OnCancelEvent(); });

  getIt = eventSelect.getIt;
  type = eventSelect.type;
  money = eventSelect.countMoney;
  rutation = eventSelect.countRutation;
  cancelMoney = eventSelect.cancelMoney;
  cancelRutation = eventSelect.cancelRutation;

  // Only ever switched off here: a sale may have switched it off already, and ClearEvent alone
  // switches it back on.
  const SaveGame& record = store().saveGames;
  switch (type) {
    case TypeEvent::vape:
      _acceptButton->onClick.AddListener([this] { EventForVape(); });
      if (!getIt && record.vapes.empty()) _acceptButton->interactable = false;
      break;
    case TypeEvent::liquid:
      _acceptButton->onClick.AddListener([this] { EventForLiquids(); });
      if (!getIt && record.liquids.empty()) _acceptButton->interactable = false;
      break;
    case TypeEvent::money:
      _acceptButton->onClick.AddListener([this] { EventForMoney(); });
      break;
    default:
      throw std::runtime_error("events: \"" + eventSelect.name + "\" has an unknown type " +
                               std::to_string(static_cast<int>(type)));
  }
}

// Gives one product of the kind or takes one away. Returns false when there is nothing to take:
// a sale can empty the list while the offer is open, after accepting was checked. The deal then
// falls through: nothing is taken and nothing is paid, so that a gift the player no longer has
// earns nothing; the offer still closes (and the record is still written, as for any accept).
template <class Entry>
bool EventManager::ChangeStock(std::vector<Entry>& stock, const std::vector<std::string>* names,
                               const char* kind) {
  Random& random = *scene()->platform().random;
  if (getIt) {
    if (!names || names->empty())
      throw std::runtime_error(std::string("events: the catalogue has no ") + kind);
    const std::string& name =
        (*names)[static_cast<std::size_t>(random.Range(0, static_cast<int>(names->size())))];
    const auto model = catalogue().resourcesItems.find(name);
    const ProductInformation* info = model == catalogue().resourcesItems.end()
                                         ? nullptr
                                         : model->second->GetComponent<ProductInformation>();
    if (!info) throw std::runtime_error("events: no product model named \"" + name + "\"");
    stock.emplace_back(scene()->platform().uuids->NewUuid(), name, info->amountForSale);
    return true;
  }
  if (stock.empty()) return false;
  stock.erase(stock.begin() + random.Range(0, static_cast<int>(stock.size())));
  return true;
}

void EventManager::ApplyAndShow(std::int32_t moneyChange, std::int32_t reputationChange) {
  SaveGame& record = store().saveGames;
  record.money = AddSaturated(record.money, moneyChange);
  record.rutation = AddSaturated(record.rutation, reputationChange);
  UpdateInfo(Resource::money, moneyChange);
  UpdateInfo(Resource::rutation, reputationChange);
}

// The deal is made once: a write that fails is logged by the store and the offer still closes, or
// every further tap would pay it again. The next save writes the change.
void EventManager::EventForVape() {
  if (ChangeStock(store().saveGames.vapes, allVapes, "vapes")) ApplyAndShow(money, rutation);
  store().Save();
  catalogue().LoadVapeOfSave();
  ClearEvent();
}

void EventManager::EventForLiquids() {
  if (ChangeStock(store().saveGames.liquids, allLiquids, "liquids")) ApplyAndShow(money, rutation);
  store().Save();
  catalogue().LoadLiquidOfSave();
  ClearEvent();
}

void EventManager::EventForMoney() {
  ApplyAndShow(money, rutation);
  store().Save();
  ClearEvent();
}

// The refusal is not written: the next save of the scene takes it along.
void EventManager::OnCancelEvent() {
  ApplyAndShow(cancelMoney, cancelRutation);
  ClearEvent();
}

void EventManager::ClearEvent() {
  Required(_acceptButton, "event panel's accept button configured for events");
  Required(_cancelButton, "event panel's cancel button configured for events");
  Required(_panelEvent, "event panel configured for events");
  _acceptButton->interactable = true;
  _acceptButton->onClick.RemoveAllListeners();
  _panelEvent->SetActive(false);
  NewEventSpawn();
  if (ui) ui->UpdateResourseUI();
  _cancelButton->onClick.RemoveAllListeners();
}

void EventManager::UpdateInfo(Resource kind, std::int32_t amount) {
  if (amount == 0 || (kind != Resource::money && kind != Resource::rutation)) return;
  const GameObject& popupTemplate = Required(prefabInfo, "popup template configured for events");
  Required(parentInfo, "popup container configured for events");
  GameObject* popup =
      scene()->Instantiate(popupTemplate, Vector3(0, 0, 0), Quaternion(1, 0, 0, 0), parentInfo);
  popup->transform().SetLocalScale({kPopupScale, kPopupScale, kPopupScale});
  Required(popup->GetComponent<DestroyEventInfo>(), "DestroyEventInfo on the popup template")
      .OnSpawnGameObject(amount, static_cast<std::int32_t>(kind));
  if (audioEvent) audioEvent->Play();
}
