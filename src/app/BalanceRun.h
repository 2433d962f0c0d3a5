#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/BalancePlot.h"

class Engine;
class GameObject;
class Scene;

// A player that plays the game headless for hours of scene time, for game designers weighing
// prices, rewards and contracts. Its policy, a second of scene time at a time in the main scene:
// - it closes the tutorial, and answers an event by its signs: accepts when accepting, against
//   refusing, gains in money, reputation or products (one received or given up) and costs in
//   none, and the accept button takes taps; else it refuses;
// - every kShopSeconds it opens the shop, signs every contract whose tasks are met (signing
//   first, as a contract's money comes before stock), then fills the free shelf slots, each with
//   the affordable open product of the best margin, and closes the shop;
// - every kGameSeconds it plays a mini-game, in turn the jar clicker (8 taps a second), the
//   flying game (taps when the flyer falls below the middle of the gap ahead) and the dodging
//   game (reverses when it foresees a drip tip on its way), and goes back through the result's
//   back button.
// Everything goes through the game's own controls (taps, or a button's own click for a card
// out of view); frames are the driver's, 1/60 s each, so no rule runs differently.
class BalanceRun {
 public:
  static constexpr double kShopSeconds = 10;
  static constexpr double kGameSeconds = 120;
  static constexpr double kLongestGameSeconds = 100;  // then the player stops playing well
  static constexpr double kSampleSeconds = 60;        // between the plot's samples

  // frame runs one frame of the game (the driver's, with its hooks).
  BalanceRun(Engine& engine, std::function<void()> frame);

  // Plays for that many seconds of scene time; progress gets a sample every everySeconds and
  // at the end. Returns every sample of the plot (a minute apart).
  std::vector<BalanceSample> Play(double seconds, double everySeconds,
                                  const std::function<void(const BalanceSample&)>& progress);

 private:
  void Frames(int count);
  // A finger's tap on an object by its driver path: false when it is not shown.
  bool Tap(const std::string& path);
  GameObject* Shown(const std::string& path) const;
  Scene& scene() const;
  BalanceSample Sample() const;

  void MainSceneSecond();
  void AnswerEvent();
  void Shop();
  void SignContracts();
  void BuyStock();
  void PlayGame(const std::string& name);
  void PlayClicker();
  void PlaySkyflit();
  void PlayBoundly();
  void BackToMainScene();

  Engine& engine_;
  std::function<void()> frame_;
  double clock_ = 0;  // scene seconds since the run started
  double mainSince_ = 0;
  double nextShop_ = 0;
  double nextGame_ = 0;
  int gamesPlayed_ = 0;
  int organizations_ = 0;
};
