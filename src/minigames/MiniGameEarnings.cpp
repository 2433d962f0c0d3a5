/*
 * Maps an advert type to one manager class, finds that manager in the given scene and returns the
 * field holding its game's earnings. A type with no manager and a manager that is not found both
 * fall out of the switch to one throw, whose text takes its name from the helper's matching
 * switch.
 */
#include "minigames/MiniGameEarnings.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "minigames/ClickerManager.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/Player.h"

// The manager whose finished game a payout of that type doubles.
static const char* EarningsManager(ADS_TYPE type) {
  switch (type) {
    case ADS_TYPE::Clicker:
      return "ClickerManager";
    case ADS_TYPE::Skyflit:
      return "ManagerSkyflit";
    case ADS_TYPE::Jump:
      return "Player";
    default:
      return "mini-game";
  }
}

std::int32_t MiniGameEarnings(ADS_TYPE type, const Scene& scene) {
  switch (type) {
    case ADS_TYPE::Clicker:
      if (const auto* clicker = scene.FindObjectOfType<ClickerManager>())
        return clicker->countMoney;
      break;
    case ADS_TYPE::Skyflit:
      if (const auto* flight = scene.FindObjectOfType<ManagerSkyflit>()) return flight->money;
      break;
    case ADS_TYPE::Jump:
      if (const auto* player = scene.FindObjectOfType<Player>()) return player->score;
      break;
    default:
      break;
  }
  // A found manager that earned nothing returns 0 above and does not get here.
  throw MissingReferenceError(std::string("no ") + EarningsManager(type) +
                              " in the scene for a rewarded payout");
}
