#pragma once
#include <string>

#include "engine/core/Ref.h"

class Component;
class GameObject;
class SaveData;
struct SaveGame;

// What the three mini-game scenes share: the return rule that paces interstitials between scene
// changes, and the scene start that applies the music and sound switches to their holders. Each
// manager's CheckAds, LoadMainMenu/MainScene and RestartScene call these; none keeps a copy.
struct MiniGameReturn {
  // Every press of a back or play-again control after five scene changes shows the advert view
  // instead and starts the count again. The counter is saved before the scene changes, so it
  // survives a restart of the game, and so do the results of the game just played.
  // Returns true when the scene change was asked for. A save that fails is logged by the store
  // and told to the player, and the press goes through: the store carries the record, counter
  // and results, into the next scene, which writes it with the first save that works.
  static bool CheckAds(Component& from, SaveData& data, GameObject& adsView,
                       const std::string& nameScene);

  // Scene start: a hidden source does not play, so hiding a holder silences all under it.
  static void ApplySoundSwitches(const SaveGame& record, GameObject* music, GameObject* sound);

  static constexpr int kScenesBetweenAdverts = 5;
};
