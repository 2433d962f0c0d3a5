#include "scenes/NewGame.h"

// Enough to sign the first supplier (150) and buy one of its bottles (200) at once.
static constexpr int kStartingMoney = 400;
// The free seller a new player starts with, owned and chosen.
static constexpr const char* kFirstSeller = "HeroDescription_Alex";

SaveGame NewGameRecord() {
  SaveGame record;
  record.money = kStartingMoney;
  record.sound = true;
  record.music = true;
  record.vibration = true;
  // The first seller comes with the starting record, so that the seller view places one figure
  // behind the counter and a later choice always finds it there to replace.
  record.characterSaves.emplace_back(kFirstSeller);
  record.characterSaves.back().isSelect = true;
  return record;
}
