#pragma once
#include <string>

#include "engine/core/Component.h"

// On each game button of the play-mode panel: starts a mini-game. Launching neither reads nor
// writes the save record, so it does not count towards the adverts between scene changes.
class PlayModeButton : public ComponentOf<PlayModeButton> {
 public:
  // A name that is not a scene of the game is logged and the player stays where they are.
  void LoadGameScene(const std::string& name);
};
