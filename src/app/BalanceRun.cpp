/*
 * Plays the game unattended for a given stretch of scene time and samples its progress. Play loops
 * on clock_: in the main scene it acts once a second, and when a game is due it loads the next
 * mini-game, plays it and comes back. Waiting goes through Frames, which runs the caller's frame
 * callback and moves the clock. Some actions are pointer presses on visible objects, while
 * contracts and cards are worked through their components. clock_, mainSince_, nextShop_ and
 * nextGame_ hold the schedule these steps share.
 */
#include "app/BalanceRun.h"

#include <cmath>

#include "app/TargetResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"
#include "minigames/Bird.h"
#include "minigames/CircleController.h"
#include "minigames/EnemyMove.h"
#include "minigames/PipeGaps.h"
#include "minigames/Player.h"
#include "shop/CardInfo.h"
#include "shop/OrganizationInfo.h"
#include "shop/ShopManager.h"
#include "state/Load.h"
#include "state/SaveData.h"

static constexpr double kFrame = 1.0 / 60.0;
static constexpr double kLoadingSeconds = 4.5;  // the main scene's loading screen, and a little
static constexpr Vector2 kCentre{540, 960};

BalanceRun::BalanceRun(Engine& engine, std::function<void()> frame)
    : engine_(engine), frame_(std::move(frame)) {}

Scene& BalanceRun::scene() const {
  // Asked anew on each call, because a scene load changes the answer; do not keep the reference
  // across frames that may load.
  return *engine_.scene();
}

void BalanceRun::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    frame_();
    // The step is assumed, not measured: clock_ matches scene time only if the callback advances
    // the engine by a sixtieth of a second.
    clock_ += kFrame;
  }
}

GameObject* BalanceRun::Shown(const std::string& path) const {
  auto target = ResolveTarget(scene(), path);
  const Target* t = std::get_if<Target>(&target);
  // An unresolved path, a target without an object and an object that is inactive, itself or
  // through a parent, all give null, so callers can use this as a visibility test.
  if (!t || !t->object || !t->object->activeInHierarchy()) return nullptr;
  return t->object;
}

bool BalanceRun::Tap(const std::string& path) {
  GameObject* object = Shown(path);
  if (!object) return false;
  const std::optional<Vector2> point = scene().ScreenPointOf(*object);
  if (!point) return false;
  // A sent tap costs two frames, one after the press and one after the release; a tap that finds
  // nothing costs none. True means the press was sent, not that the object reacted.
  engine_.input().Press(*point);
  Frames(1);
  engine_.input().Release(*point);
  Frames(1);
  return true;
}

BalanceSample BalanceRun::Sample() const {
  BalanceSample s;
  s.seconds = clock_;
  s.games = gamesPlayed_;
  s.organizations = organizations_;
  // Without SaveData in the scene, the values read from the record stay zero.
  if (const SaveData* data = scene().FindObjectOfType<SaveData>()) {
    const SaveGame& r = data->saveGames;
    s.money = r.money;
    s.reputation = r.rutation;
    s.contracts = static_cast<int>(r.organizationsSaves.size());
    s.stock = static_cast<int>(r.liquids.size() + r.vapes.size());
    s.clickerBest = r.clicker.amountTime;
    s.dodgeBest = r.elusive.amountTime;
  }
  return s;
}

std::vector<BalanceSample> BalanceRun::Play(
    double seconds, double everySeconds,
    const std::function<void(const BalanceSample&)>& progress) {
  if (scene().name() != "MainScene") {
    engine_.LoadScene("MainScene");
    Frames(1);
  }
  clock_ = 0;
  mainSince_ = 0;
  nextShop_ = kLoadingSeconds;
  nextGame_ = kGameSeconds;
  if (const Load* load = scene().FindObjectOfType<Load>())
    organizations_ = static_cast<int>(load->organizations.size());

  std::vector<BalanceSample> samples;
  // The plot takes a sample a minute; progress gets one every everySeconds.
  double nextSample = 0, nextProgress = 0;
  const auto record = [&](bool print) {
    samples.push_back(Sample());
    if (print && progress) progress(samples.back());
  };
  while (clock_ < seconds) {
    // A mini-game can run past several sample times; the loops below skip them, so it leaves one
    // sample and not a burst. With a sample a minute, a game from second 50 to 200 gives one at
    // 200, and the next is due at 240. everySeconds must be above zero, or its loop never ends.
    if (clock_ >= nextSample) {
      const bool print = clock_ >= nextProgress;
      record(print);
      while (nextSample <= clock_) nextSample += kSampleSeconds;
      while (print && nextProgress <= clock_) nextProgress += everySeconds;
    }
    if (clock_ >= nextGame_ && clock_ - mainSince_ >= kLoadingSeconds) {
      static const char* const kGames[] = {"ClickerScene", "Skyflit", "Boundly"};
      PlayGame(kGames[gamesPlayed_ % 3]);
      // Counted from the return, so the length of a game does not shorten the time in the main
      // scene before the next.
      nextGame_ = clock_ + kGameSeconds;
      continue;
    }
    // The 1e-9 below absorbs rounding in the summed frames: a clock at 6.9999999999 counts as 7,
    // so this second ends at 8.
    MainSceneSecond();
    // The rest of the second; the actions' own frames count towards it.
    const double end = std::floor(clock_ + 1e-9) + 1;
    while (clock_ < end - 1e-9) Frames(1);
  }
  record(true);
  return samples;
}

void BalanceRun::MainSceneSecond() {
  // Each call deals with one view at most, in this order: training, event, open shop, then opening
  // the shop. Opening and using the shop thus fall in different calls.
  if (clock_ - mainSince_ < kLoadingSeconds) return;
  if (GameObject* training = Shown("Canvas/Training")) {
    for (int i = 0; i < training->transform().Find("Window")->childCount(); ++i) {
      // Tap fails without using a frame on a slide that is not showing, so trying them all reaches
      // the open one at no cost.
      const std::string slide = "Canvas/Training/Window/Slide" + std::to_string(i);
      if (Tap(slide + "/NextButton") || Tap(slide + "/CloseButton")) return;
    }
    return;
  }
  if (Shown("EventCanvas/EventPanel")) {
    AnswerEvent();
    return;
  }
  if (Shown("Canvas/ShopPanel/BackButton") && Shown("Canvas/ShopPanel")) {
    Shop();
    return;
  }
  if (clock_ >= nextShop_) {
    Tap("ShopMenu");
    nextShop_ = clock_ + kShopSeconds;
  }
}

void BalanceRun::AnswerEvent() {
  const EventManager* events = scene().FindObjectOfType<EventManager>();
  if (!events) return;
  // Accepting against refusing, in money, reputation and products (one received or given up).
  const int product = events->type == TypeEvent::money ? 0 : (events->getIt ? 1 : -1);
  const long long better[] = {static_cast<long long>(events->money) - events->cancelMoney,
                              static_cast<long long>(events->rutation) - events->cancelRutation,
                              product};
  // Accepting must improve something and worsen nothing: differences of 50, 0 and 1 accept, while
  // 50, -3 and 0 refuse, and so do three zeros.
  bool gains = false, costs = false;
  for (long long b : better) {
    gains = gains || b > 0;
    costs = costs || b < 0;
  }
  const bool gain = gains && !costs;
  const bool acceptable = events->_acceptButton && events->_acceptButton->interactable;
  // A disabled accept button leads to refusal, since an unanswered panel would keep the main scene
  // from shopping.
  Tap(gain && acceptable ? "EventCanvas/EventPanel/EventWindow/AcceptButton"
                         : "EventCanvas/EventPanel/EventWindow/RefuseButton");
}

void BalanceRun::Shop() {
  // Contracts come first, so stock is bought with the money they leave.
  SignContracts();
  BuyStock();
  Tap("Canvas/ShopPanel/BackButton");
}

void BalanceRun::SignContracts() {
  ShopManager* shop = scene().FindObjectOfType<ShopManager>();
  if (!shop) return;
  // A signing rebuilds every card, so the cards are found again after each.
  for (bool signedOne = true; signedOne;) {
    signedOne = false;
    for (OrganizationInfo* card : scene().FindObjectsOfType<OrganizationInfo>()) {
      // The size of the record tells whether the tap signed anything. A signing starts the search
      // over, and a full pass without one ends it.
      const std::size_t before =
          scene().FindObjectOfType<SaveData>()->saveGames.organizationsSaves.size();
      card->OpenPanel();
      GameObject* contract = card->button;
      if (contract && contract->activeInHierarchy()) contract->GetComponent<Button>()->Tap();
      shop->CloseOrganizationView();
      if (scene().FindObjectOfType<SaveData>()->saveGames.organizationsSaves.size() > before) {
        signedOne = true;
        break;
      }
    }
  }
}

void BalanceRun::BuyStock() {
  const Load* load = scene().FindObjectOfType<Load>();
  SaveData* data = scene().FindObjectOfType<SaveData>();
  if (!load || !data) return;
  const SaveGame& record = data->saveGames;
  // Buys one card per turn and chooses afresh, as a purchase changes money and room. The largest
  // count minus price wins: 90 at 60 beats 50 at 30. A negative difference is still bought if no
  // better card qualifies, and the loop ends when none does.
  for (;;) {
    const bool liquidRoom = record.liquids.size() < load->liquidParent.size();
    const bool vapeRoom = record.vapes.size() < load->vapeParent.size();
    CardInfo* best = nullptr;
    for (CardInfo* card : scene().FindObjectsOfType<CardInfo>()) {
      const bool room = card->whatIsIt == WhatIsIt::liquids ? liquidRoom : vapeRoom;
      const bool open = card->parentNotBlock && card->parentNotBlock->activeSelf();
      if (!room || !open || card->price > record.money) continue;
      if (!best || card->count - card->price > best->count - best->price) best = card;
    }
    if (!best) return;
    best->button->Tap();
  }
}

void BalanceRun::PlayGame(const std::string& name) {
  engine_.LoadScene(name);
  Frames(1);
  // A game whose scene did not come up is not counted, so the same one is tried next time.
  if (scene().name() != name) return;
  ++gamesPlayed_;
  if (name == "ClickerScene") PlayClicker();
  if (name == "Skyflit") PlaySkyflit();
  if (name == "Boundly") PlayBoundly();
  BackToMainScene();
}

void BalanceRun::PlayClicker() {
  // 8 taps a second: a tap is two frames, then 5 or 6 frames more.
  const double end = clock_ + kLongestGameSeconds;
  for (int i = 0; clock_ < end; ++i) {
    if (Shown("Canvas/WonPanel") || Shown("Canvas/LosePanel")) return;
    Tap("Canvas/TapButton");
    Frames(i % 2 == 0 ? 5 : 6);
  }
}

void BalanceRun::PlaySkyflit() {
  Tap("Canvas/TapToStart");
  Bird* bird = scene().FindObjectOfType<Bird>();
  if (!bird) return;
  // Tested on each turn before the raw pointer is used, since the bird may be gone after any
  // frame.
  Ref<Bird> alive = bird;
  const double end = clock_ + kLongestGameSeconds;
  bool down = false;
  while (alive && !Shown("Canvas/WonPanel")) {
    const Vector3 at = bird->transform().position();
    const float radius = bird->transform().lossyScale().x / 2;
    const Rigidbody2D* body = bird->physic;
    // A press lasts one frame. A new one needs a bird that is not rising and is below the middle
    // of the gap. After end there are no more presses, but the loop runs on until the bird is gone
    // or the win panel shows.
    if (down) {
      engine_.input().Release(kCentre);
      down = false;
    } else if (clock_ < end && body && body->velocity.y <= 0 &&
               at.y < NextGapMiddle(scene(), at.x - radius)) {
      engine_.input().Press(kCentre);
      down = true;
    }
    Frames(1);
  }
  // The bird may go while the press is held; releasing it here keeps it out of the next scene.
  if (down) engine_.input().Release(kCentre);
}

// Whether the token, turning dir (+1 or -1) from where it is, meets a drip tip within the
// horizon. Positions are in world units; drip tips move left at their speed.
static bool Meets(Scene& scene, const Vector3& token, const Vector3& centre, float reach,
                  float degreesPerSecond, int dir) {
  constexpr double kHorizon = 0.5, kStep = 0.02;
  const float dx = token.x - centre.x, dy = token.y - centre.y;
  const float radius = std::sqrt(dx * dx + dy * dy);
  const float angle = std::atan2(dy, dx);
  for (EnemyMove* obstacle : scene.FindObjectsOfType<EnemyMove>()) {
    const Transform* drip = obstacle->transform().Find("Drip");
    if (!drip || !drip->gameObject()->activeInHierarchy()) continue;
    const Vector3 p = drip->position();
    const float size = reach + drip->lossyScale().x / 2;
    for (double t = 0; t <= kHorizon; t += kStep) {
      // At 180 degrees a second, half a second turns the token by 90 degrees, while a tip at x 3
      // with speed 4 moves to x 1.
      const float a = angle + static_cast<float>(dir * degreesPerSecond * t * M_PI / 180);
      const float x = centre.x + radius * std::cos(a), y = centre.y + radius * std::sin(a);
      const float ox = p.x - obstacle->speed * static_cast<float>(t), oy = p.y;
      if ((x - ox) * (x - ox) + (y - oy) * (y - oy) < size * size) return true;
    }
  }
  return false;
}

void BalanceRun::PlayBoundly() {
  Tap("Canvas/TapPanel");
  Player* token = scene().FindObjectOfType<Player>();
  CircleController* ring = scene().FindObjectOfType<CircleController>();
  if (!token || !ring) return;
  // The ring's speed is an angle per fixed step: 3 degrees every 0.02 s make 150 a second.
  const float degreesPerSecond = ring->speed / engine_.time().fixedDeltaTime;
  const double end = clock_ + kLongestGameSeconds;
  double calm = 0;  // no second reversal before this, or the token would dither
  while (!token->isDead && clock_ < end + 10) {
    const Vector3 at = token->transform().position();
    const Vector3 centre = ring->transform().position();
    // The radius is taken 30 percent larger, so a near miss already counts as a meeting.
    const float reach = token->transform().lossyScale().x / 2 * 1.3f;
    const int dir = ring->isClick ? 1 : -1;
    // Turns only if the present direction meets a tip and the other does not; if both do, the
    // token keeps its course. From end on it stops dodging, and ten seconds later the loop gives
    // up.
    if (clock_ < end && clock_ >= calm &&
        Meets(scene(), at, centre, reach, degreesPerSecond, dir) &&
        !Meets(scene(), at, centre, reach, degreesPerSecond, -dir)) {
      Tap("Canvas/TapControl");
      calm = clock_ + 0.1;
      continue;
    }
    Frames(1);
  }
}

void BalanceRun::BackToMainScene() {
  // The result shows a little after the end (two seconds in the dodging game).
  for (double until = clock_ + 10; clock_ < until; Frames(1)) {
    if (Tap("Canvas/WonPanel/Window/BackButton") || Tap("Canvas/LosePanel/Window/BackButton"))
      break;
  }
  // Every sixth return shows the advert view first; the simulated network ends it by itself.
  for (double until = clock_ + 30; clock_ < until && scene().name() != "MainScene";) Frames(1);
  // Without a result button or a finished advert the scene is loaded directly, so that Play
  // continues in the main scene.
  if (scene().name() != "MainScene") {
    engine_.LoadScene("MainScene");
    Frames(1);
  }
  mainSince_ = clock_;
  // Replaces any earlier appointment: each return is followed by a shop visit once the loading
  // screen has passed.
  nextShop_ = clock_ + kLoadingSeconds;
}
