#include "scenes/NewGame.h"

static constexpr int kStartingMoney = 300;  // the cheapest bottles cost 100 and 250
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
