#include "minigames/MiniGameEarnings.h"

#include "engine/core/Scene.h"
#include "minigames/ClickerManager.h"

std::optional<std::int32_t> MiniGameEarnings(ADS_TYPE type, const Scene& scene) {
  switch (type) {
    case ADS_TYPE::Clicker:
      if (const auto* clicker = scene.FindObjectOfType<ClickerManager>())
        return clicker->countMoney;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}
