#pragma once
#include <cstdint>
#include <optional>

#include "minigames/ADS_TYPE.h"

class Scene;

// What the finished game of a mini-game scene earned, read from that scene's manager (the
// clicker's countMoney, the flying game's money, the dodging game's score) for the types Clicker,
// Skyflit and Jump. Nothing when the scene has no such manager, or for any other type.
std::optional<std::int32_t> MiniGameEarnings(ADS_TYPE type, const Scene& scene);
