/*
 * Runs one round of filling a jar against the clock. Start places a random jar and empties it,
 * OnClicked starts the round and raises the liquid, and Update counts the time down. isTimed is
 * true only while a round is in play; Win, Lose and LeaveGame each clear it and switch off the tap
 * button. Win saves the record itself, while Lose and LeaveGame leave their change in memory for a
 * later save.
 */
#include "minigames/ClickerManager.h"

#include <stdexcept>

#include "adverts/RewardedAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/DecimalFormat.h"
#include "minigames/Jar.h"
#include "minigames/MiniGameReturn.h"
#include "state/Saturating.h"
#include "state/SaveData.h"

void ClickerManager::Reflect(FieldVisitor& v) {
  v("jars", jars);
  v("jarSelect", jarSelect);
  v("parentJar", parentJar);
  v("step", step);
  v("timerText", timerText);
  v("timer", timer);
  v("isTimed", isTimed);
  v("wonPanel", wonPanel);
  v("losePanel", losePanel);
  v("textToStart", textToStart);
  v("countMoney", countMoney);
  v("countMoneyText", countMoneyText);
  v("data", data);
  v("button", button);
  v("music", music);
  v("sound", sound);
  v("clickButton", clickButton);
  v("soundWin", soundWin);
  v("soundLose", soundLose);
  v("clickAudio", clickAudio);
  v("adsView", adsView);
  v("firstTime", firstTime);
}

SaveData& ClickerManager::store() const {
  return Required(data, "save store found in the clicker's scene");
}

std::string ClickerManager::ShortestNumber(float value) {
  return FormatDecimal(value, "0.##", CurrentDecimalSeparator());
}

std::string ClickerManager::TwoDecimals(float value) {
  return FormatDecimal(value, "0.00", CurrentDecimalSeparator());
}

void ClickerManager::Start() {
  data = scene()->FindObjectOfType<SaveData>();
  MiniGameReturn::ApplySoundSwitches(store().saveGames, music.get(), sound.get());
  ScaledJar();
}

void ClickerManager::SelectJar() {
  if (jars.empty()) throw std::runtime_error("clicker: no jar templates configured");
  // The upper bound is not itself drawn: three templates give 0, 1 or 2.
  const int pick = scene()->platform().random->Range(0, static_cast<int>(jars.size()));
  GameObject& original = Required(jars[static_cast<std::size_t>(pick)], "jar template");
  GameObject* copy = scene()->Instantiate(original, Vector3(0), Quaternion(1, 0, 0, 0),
                                          &Required(parentJar, "jar place"));
  // The settings are read from the copy, so that jarSelect is the liquid of the jar in play and
  // not of its template.
  const Jar* jar = copy->GetComponent<Jar>();
  if (!jar) throw std::runtime_error("clicker: jar template \"" + original.name + "\" has no Jar");
  step = jar->step;
  // timer runs down during play; firstTime keeps the full limit, from which Win works out the time
  // used.
  firstTime = timer = jar->timer;
  jarSelect = jar->liquids;
  Required(timerText, "clicker's timer label").text = ShortestNumber(timer);
}

void ClickerManager::ScaledJar() {
  SelectJar();
  Transform& liquid = Required(jarSelect, "jar's liquid").transform();
  const Vector3 s = liquid.localScale();
  // Only the height is the fill level; the width and depth stay as the jar has them.
  liquid.SetLocalScale({s.x, 0, s.z});
}

void ClickerManager::Update() {
  if (!isTimed) return;
  timer -= scene()->engine().time().deltaTime;
  Text& label = Required(timerText, "clicker's timer label");
  label.text = TwoDecimals(timer);
  if (timer <= 0) Lose();
}

void ClickerManager::Lose() {
  Text& label = Required(timerText, "clicker's timer label");
  Button& tap = Required(button, "clicker's tap button");
  GameObject& panel = Required(losePanel, "clicker's lose panel");
  ClickerSave& stats = store().saveGames.clicker;
  // The last frame usually carries the timer past zero: with 0.25 seconds left, a frame of 0.5
  // makes it -0.25, which Update has just written to the label. This puts zero in its place.
  label.text = TwoDecimals(0);
  // The button must refuse taps once the round is over. With isTimed false and the timer label
  // shown, OnClicked would go straight to Win.
  tap.interactable = false;
  isTimed = false;
  if (soundLose) soundLose->Play();
  // Written by the next save, normally the return rule's.
  stats.amountGame = AddSaturated(stats.amountGame, 1);
  panel.SetActive(true);
}

void ClickerManager::OnClicked() {
  GameObject& timerObject = *Required(timerText, "clicker's timer label").gameObject();
  Transform& liquid = Required(jarSelect, "jar's liquid").transform();
  // The hidden timer label marks a round not yet started. It is shown below and stays shown, so
  // this block runs on the first tap only, and that same tap goes on to fill the jar by one step.
  if (!timerObject.activeSelf()) {
    Required(textToStart, "clicker's start prompt").SetActive(false);
    if (music) {
      if (auto* track = music->GetComponent<AudioSource>()) track->Play();
    }
    if (clickButton) clickButton->Play();
    isTimed = true;
  }
  timerObject.SetActive(true);
  Vector3 level = liquid.localScale();
  // The level is tested before the step is added, so winning takes one more tap after the jar has
  // passed 1. With a step of 0.25, the fifth tap raises it from 1 to 1.25 and the sixth wins.
  if (level.y <= 1 && isTimed) {
    level.y += step;
    liquid.SetLocalScale(level);
    if (clickAudio) clickAudio->Play();
    return;
  }
  Win();
}

void ClickerManager::Win() {
  Button& tap = Required(button, "clicker's tap button");
  GameObject& panel = Required(wonPanel, "clicker's win panel");
  Text& earnings = Required(countMoneyText, "clicker's earnings label");
  SaveData& saved = store();
  tap.interactable = false;
  isTimed = false;
  panel.SetActive(true);
  SaveGame& record = saved.saveGames;
  if (record.vibration) {
    if (Vibration* vibration = scene()->platform().vibration) vibration->Vibrate();
  }
  // The bound is one above kMaxMoney because Range leaves its upper end out; the pay is 50 to 99.
  countMoney = scene()->platform().random->Range(kMinMoney, kMaxMoney + 1);
  record.money = AddSaturated(record.money, countMoney);
  ClickerSave& stats = record.clicker;
  stats.amountBottle = AddSaturated(stats.amountBottle, 1);
  stats.amountCoin = AddSaturated(stats.amountCoin, countMoney);
  stats.amountGame = AddSaturated(stats.amountGame, 1);
  const float used = firstTime - timer;
  // The shortest winning time is kept, and 0 means there is none yet. With a limit of 10 and 3.25
  // left, the time used is 6.75: it replaces 0 or 8, but not 5.5.
  if (stats.amountTime == 0 || stats.amountTime > used) stats.amountTime = used;
  stats.amountWin = AddSaturated(stats.amountWin, 1);
  if (soundWin) soundWin->Play();
  // Saved after the money and all the figures are set, so one write holds the whole win.
  saved.Save();
  earnings.text = "+" + std::to_string(countMoney);
}

void ClickerManager::LoadMainMenu() {
  CheckAds("MainScene");
}

void ClickerManager::RestartScene() {
  CheckAds("ClickerScene");
}

void ClickerManager::GiveBonus() {
  RewardedAds::ShowInScene(*scene());
}

void ClickerManager::LeaveGame() {
  // Before the first tap there is no game to count, and after a win or loss it has been counted
  // already.
  if (!isTimed) return;
  isTimed = false;
  Required(button, "clicker's tap button").interactable = false;
  ClickerSave& stats = store().saveGames.clicker;
  stats.amountGame = AddSaturated(stats.amountGame, 1);  // written by the return rule's save
}

void ClickerManager::CheckAds(const std::string& nameScene) {
  MiniGameReturn::CheckAds(*this, store(), Required(adsView, "clicker's advert view"), nameScene);
}
