#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class GameObject;
class SaveData;

// The manager of "Skyflit": pays a finished flight and leaves or replays the scene through the
// mini-games' return rule.
class ManagerSkyflit : public ComponentOf<ManagerSkyflit> {
 public:
  // The money of the flight that ended last in this scene; the rewarded bonus doubles it.
  std::int32_t money = 0;
  Ref<SaveData> data;  // found at start
  Ref<GameObject> adsView;

  void Reflect(FieldVisitor& v) override;
  void Start() override;

  // Pays count and writes the save file, with whatever the flight changed in the record.
  void SaveMoney(std::int32_t count);
  void MainScene();
  void RestartScene();
  void CheckAds(const std::string& nameScene);
  // Left from the pause panel: a flight in play ends, counted as played, and pays nothing.
  void LeaveGame();
};
