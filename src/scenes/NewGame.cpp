#include "scenes/NewGame.h"

static constexpr int kStartingMoney = 300;  // the cheapest bottles cost 100 and 250

SaveGame NewGameRecord() {
  SaveGame record;
  record.money = kStartingMoney;
  record.sound = true;
  record.music = true;
  record.vibration = true;
  return record;
}
