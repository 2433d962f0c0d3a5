#pragma once
#include "state/SaveGame.h"

// The record a first start writes, in whichever scene the game first opens: a new player can buy
// a first bottle at once, and hears and feels the game.
SaveGame NewGameRecord();
