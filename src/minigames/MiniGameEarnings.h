#pragma once
#include <cstdint>

#include "adverts/ADS_TYPE.h"

class Scene;

// What the finished game of a mini-game scene earned, read from that scene's manager (the
// clicker's countMoney, the flying game's money, the dodging game's score) for the types Clicker,
// Skyflit and Jump: the rewarded advert's bonus pays it once more. A scene without that manager,
// or another type, is a configuration error (MissingReferenceError).
std::int32_t MiniGameEarnings(ADS_TYPE type, const Scene& scene);
