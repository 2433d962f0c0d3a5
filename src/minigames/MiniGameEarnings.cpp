#include "minigames/MiniGameEarnings.h"

#include "engine/core/Scene.h"

// The managers of the three mini-game scenes are not part of the game yet: no scene has one, so
// no mini-game type finds its earnings.
std::optional<std::int32_t> MiniGameEarnings(ADS_TYPE, const Scene&) {
  return std::nullopt;
}
