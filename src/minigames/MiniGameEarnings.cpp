/*
 * Maps an advert type to the manager that holds that game's result and reads it from the scene at
 * the moment of the call.
 */
#include "minigames/MiniGameEarnings.h"

#include "engine/core/Scene.h"
#include "minigames/ClickerManager.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/Player.h"

std::optional<std::int32_t> MiniGameEarnings(ADS_TYPE type, const Scene& scene) {
  switch (type) {
    case ADS_TYPE::Clicker:
      if (const auto* clicker = scene.FindObjectOfType<ClickerManager>())
        return clicker->countMoney;
      // Nothing differs from 0: a clicker without a win still returns 0, and RewardedAds throws
      // only on nothing.
      return std::nullopt;
    case ADS_TYPE::Skyflit:
      if (const auto* flight = scene.FindObjectOfType<ManagerSkyflit>()) return flight->money;
      return std::nullopt;
    case ADS_TYPE::Jump:
      if (const auto* player = scene.FindObjectOfType<Player>()) return player->score;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
