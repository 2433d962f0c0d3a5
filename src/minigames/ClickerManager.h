#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AudioSource;
class Button;
class GameObject;
class SaveData;
class Text;

// The jar clicker: a jar picked at random must be filled by tapping before its countdown ends.
// The first tap starts the countdown (and the music); the first tap that finds the jar already
// over full wins and pays 50 to 99 money at once; the countdown reaching zero loses. Both end
// the game: the tap button refuses taps until the scene is loaded again.
class ClickerManager : public ComponentOf<ClickerManager> {
 public:
  std::vector<Ref<GameObject>> jars;  // templates, each with a Jar
  Ref<GameObject> jarSelect;          // the liquid of the jar in play
  Ref<GameObject> parentJar;
  float step = 0;
  Ref<Text> timerText;  // its object hidden until the first tap
  float timer = 0;
  bool isTimed = false;
  Ref<GameObject> wonPanel;
  Ref<GameObject> losePanel;
  Ref<GameObject> textToStart;
  std::int32_t countMoney = 0;  // what the win of this game paid; 0 until a win
  Ref<Text> countMoneyText;
  Ref<SaveData> data;  // found in the scene at start
  Ref<Button> button;
  Ref<GameObject> music;
  Ref<GameObject> sound;
  Ref<AudioSource> clickButton;
  Ref<AudioSource> soundWin;
  Ref<AudioSource> soundLose;
  Ref<AudioSource> clickAudio;
  Ref<GameObject> adsView;
  float firstTime = 0;  // the jar's whole time limit

  static constexpr std::int32_t kMinMoney = 50;
  static constexpr std::int32_t kMaxMoney = 99;

  void Reflect(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void OnClicked();
  void ScaledJar();
  void SelectJar();
  void LoadMainMenu();
  void RestartScene();
  // The bonus button: the rewarded advert doubles the won game's pay.
  void GiveBonus();
  void CheckAds(const std::string& nameScene);
  // Left from the pause panel: a game in play ends, counted as played, and pays nothing.
  void LeaveGame();

  // With the language's decimal separator: 10 as "10", 7.5 as "7,5"; and always two decimals,
  // "3,25".
  static std::string ShortestNumber(float value);
  static std::string TwoDecimals(float value);

 private:
  void Lose();
  void Win();
  SaveData& store() const;
};
