#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "engine/platform/CountingVibration.h"
#include "engine/platform/Random.h"
#include "engine/platform/RandomUuids.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/DestroyEventInfo.h"
#include "events/EventManager.h"
#include "frontend/LocalizationManager.h"
#include "scenes/EventBuilding.h"
#include "state/CatalogueFixture.h"
#include "state/SaveJson.h"

// Every pick is the first of its range, or the last one.
class EdgeRandom final : public Random {
 public:
  bool last = false;
  int Range(int lo, int hi) override { return hi > lo && last ? hi - 1 : lo; }
  float Range(float lo, float) override { return lo; }
  std::uint64_t Bits() override { return ++bits_ * 0x9e3779b97f4a7c15ull; }

 private:
  std::uint64_t bits_ = 0;
};

// The catalogue scene (liquids A..D, vape V, three slots a shelf) with the main scene's event
// part and an English table; the events are the test's own.
class EventsFixture : public CatalogueFixture {
 protected:
  EventsFixture() {
    LocalizationManager::ForgetLoadedLanguage();
    platform.vibration = &vibration;
    platform.random = &random;
    platform.uuids = &uuids;
    platform.audio = &audio;
    Write("Languages/en_US.json", R"({"items":[{"key":"Deal","value":"A deal"}]})");
  }
  ~EventsFixture() override {
    engine.reset();
    LocalizationManager::ForgetLoadedLanguage();
  }

  // An event asset with the text "A deal".
  void Event(const std::string& name, int type, bool getIt, int countMoney, int countRutation,
             int cancelMoney = 0, int cancelRutation = 0) {
    Write("Resources/Scriptables/Events/" + name + ".json",
          "{\"type\":" + std::to_string(type) + ",\"getIt\":" + (getIt ? "true" : "false") +
              ",\"key\":\"Deal\",\"countMoney\":" + std::to_string(countMoney) +
              ",\"countRutation\":" + std::to_string(countRutation) +
              ",\"cancelMoney\":" + std::to_string(cancelMoney) +
              ",\"cancelRutation\":" + std::to_string(cancelRutation) + "}");
  }

  // A first start with this record, also when the test started the scene before.
  EventManager& StartEvents(const SaveGame& record) {
    ForgetSavedGame();
    EngineFixture::Load([record](Scene& s) {
      GameObject* l10n = s.CreateObject("LocalizationManager");
      l10n->AddComponent<LocalizationManager>();
      ::Load* catalogue = BuildCatalogue(s, record);
      SaveData* store = catalogue->gameObject()->GetComponent<SaveData>();
      GameObject* sound = s.CreateObject("Audio")->CreateChild("Sound");
      BuildEvents(s, sound, store, catalogue);
    });
    return *engine->scene()->FindObjectOfType<EventManager>();
  }

  // Runs the scene until the first offer is shown.
  EventManager& Offered(const SaveGame& record) {
    EventManager& events = StartEvents(record);
    Seconds(events.timeOutEvent + 0.05);
    EXPECT_TRUE(events._panelEvent->activeSelf());
    return events;
  }

  SaveGame& record() { return engine->scene()->FindObjectOfType<SaveData>()->saveGames; }
  ::Load& catalogue() { return *engine->scene()->FindObjectOfType<::Load>(); }
  std::string File() const {
    std::ifstream in(data.path() / SaveData::kFileName);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Saved() { return SaveGameToJson(record()); }

  // What each popup shows: its picture and its text.
  std::vector<std::string> Popups(const EventManager& events) const {
    std::vector<std::string> shown;
    const Transform& container = events.parentInfo->transform();
    for (int i = 0; i < container.childCount(); ++i) {
      const GameObject* popup = container.GetChild(i)->gameObject();
      const auto* info = popup->GetComponent<DestroyEventInfo>();
      if (!info || popup->destroyPending()) continue;
      shown.push_back(info->imageSprite->sprite + " " + info->text->text);
    }
    return shown;
  }

  CountingVibration vibration;
  EdgeRandom random;
  RandomUuids uuids{random};
  RecordingAudioOutput audio;
};
