#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "events/EventItem.h"
#include "events/Resource.h"
#include "events/TypeEvent.h"

class AudioSource;
class Button;
class GameObject;
class Load;
class SaveData;
class Text;
class UpdateUI;

// The random events of the main scene and the popups of every change of money and reputation.
// A timed pass waits timeOutEvent seconds, then offers one event at random on the event panel;
// accepting or refusing applies its amounts, shows them as popups and starts the next wait.
// Other components use UpdateInfo for their own popups, switch _acceptButton off during a sale,
// and test whether _panelEvent is shown.
class EventManager : public ComponentOf<EventManager> {
 public:
  Ref<Load> load;
  std::vector<EventItem> eventItem;  // as configured (normally empty), then every loaded event
  Ref<SaveData> saveData;
  // The catalogue's own name lists, not copies; set at start.
  const std::vector<std::string>* allVapes = nullptr;
  const std::vector<std::string>* allLiquids = nullptr;
  Ref<Button> _cancelButton;
  Ref<Button> _acceptButton;
  Ref<Text> _description;
  Ref<GameObject> _panelEvent;  // configured hidden; shown while an event is on offer
  // Copies of the event on offer.
  bool getIt = false;
  TypeEvent type = TypeEvent::money;
  std::int32_t rutation = 0;
  std::int32_t money = 0;
  std::int32_t cancelRutation = 0;
  std::int32_t cancelMoney = 0;
  Ref<UpdateUI> ui;  // found in the scene at start
  std::int32_t timeOutEvent =
      0;  // seconds from the start, or from closing an event, to the next offer
  Ref<GameObject> prefabInfo;   // the popup template, with a DestroyEventInfo on its root
  Ref<GameObject> parentInfo;   // where popups are attached
  Ref<AudioSource> audioEvent;  // played for every popup
  Ref<AudioSource> startEvent;  // played when an event is offered

  void Start() override;
  void Reflect(FieldVisitor& v) override;

  void LoadEvents();
  // Starts one more wait for an offer: at the start and after each closed offer, and from any
  // control that configuration binds to it.
  void NewEventSpawn();
  void EventSelect(const EventItem& eventSelect);
  void EventForVape();
  void EventForLiquids();
  void EventForMoney();
  void OnCancelEvent();
  void ClearEvent();

  // Shows one popup for a change of that much money or reputation; nothing for 0.
  void UpdateInfo(Resource kind, std::int32_t amount);

 private:
  Routine spawnEventItem();
  void ApplyAndShow(std::int32_t moneyChange, std::int32_t reputationChange);
  template <class Entry>
  bool ChangeStock(std::vector<Entry>& stock, const std::vector<std::string>* names,
                   const char* kind);
  SaveData& store() const;
  Load& catalogue() const;
};
