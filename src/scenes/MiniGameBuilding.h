#pragma once
#include <string>

#include "adverts/ADS_TYPE.h"
#include "engine/math/Math.h"

class AudioSource;
class Button;
class Camera;
class GameObject;
class SaveData;
class Scene;
class RewardedAds;
class Text;

// What every mini-game scene is built on. BuildMiniGameFrame makes, in this order:
// - "GameState" with the scene's save store (a first start writes the new-game record);
// - "LocalizationManager", for the labels' texts;
// - "Main Camera", orthographic, showing 10.8 x 19.2 world units on the portrait 1080 x 1920
//   screen (100 pixels a unit, y up), centred on cameraCentre;
// - "Audio/Music", whose own source plays the mini-game's loop (not on awake: the game starts
//   it), and "Audio/Sound", under which AddEffect puts the effects;
// - "Canvas", the UI over the game, and "SaveNoticeCanvas" over it (BuildSaveNotice);
// - the advert object, its rewarded wrapper paying out as adsType, and the countdown view
//   "AdvertCanvas/AdsView", hidden: the return rule shows it.
// The game's manager takes store, music, sound and adsView; the scene binds the result screens'
// buttons to the manager's operations.
struct MiniGameFrame {
  SaveData* store = nullptr;
  Camera* camera = nullptr;
  GameObject* music = nullptr;
  GameObject* sound = nullptr;
  GameObject* canvas = nullptr;
  GameObject* adsView = nullptr;
  RewardedAds* rewarded = nullptr;
};

MiniGameFrame BuildMiniGameFrame(Scene& scene, ADS_TYPE adsType, Vector2 cameraCentre = {0, 0});

// An effect under the sound holder, played only when asked.
AudioSource* AddEffect(const MiniGameFrame& frame, std::string name, std::string clip);

// A result screen: a hidden panel on the canvas named name, with a title read from the language
// table under titleKey, and at its foot "BackButton" (to the shop) and "PlayAgainButton". With
// earnings it also shows the earnings label ("Earnings") and the rewarded-advert bonus button
// ("BonusButton"), which the scene binds to its way of showing the rewarded advert;
// BindBonus makes the rewarded wrapper pay into that screen.
struct ResultScreen {
  GameObject* panel = nullptr;
  Text* title = nullptr;
  Text* earnings = nullptr;
  Button* bonusButton = nullptr;
  Button* backButton = nullptr;
  Button* playAgainButton = nullptr;
};

// The rewarded wrapper shows its doubled earnings on this screen and hides its bonus button.
void BindBonus(const MiniGameFrame& frame, const ResultScreen& screen);

ResultScreen BuildResultScreen(const MiniGameFrame& frame, std::string name,
                               const std::string& titleKey, bool withEarnings);

// A button label read from the language table; dark on a filled button, light on an outlined one.
Text* AddButtonLabel(Button* button, const std::string& key, bool filled);
