#include "scenes/BoundlyScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/ButtonManager.h"
#include "minigames/CircleController.h"
#include "minigames/EnemyMove.h"
#include "minigames/HitBurst.h"
#include "minigames/PauseMenu.h"
#include "minigames/PickupPulse.h"
#include "minigames/Player.h"
#include "minigames/SpawnEnemy.h"
#include "scenes/ArcadeBuilding.h"
#include "scenes/MiniGameBuilding.h"
#include "scenes/PauseBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"

// One world unit is 100 pixels of the 1080 x 1920 screen: the view is 19.2 units tall.
static constexpr float kCameraHalfHeight = 9.6f;
// The obstacles' container counts in screen pixels, so they start at 640, just past the right
// edge, and at heights from -320 to 329: across the ring's whole height.
static constexpr float kContainerScale = 0.01f;
static constexpr float kRingRadius = 2.8f;
// 150 degrees a second: half a turn, from one side of the ring to the other, in 1.2 s.
static constexpr float kRingDegreesPerStep = 3;
// An obstacle crosses the ring in about 2.2 s: time to see it coming and turn away.
static constexpr float kObstacleSpeed = 2.5f;
static constexpr float kTokenSize = 0.8f;
static constexpr float kTokenRadius = 0.36f;  // of its size: a graze of the drawn edge is forgiven
// Template units; a copy is scaled 3 in the container, so one unit is 0.03 world units: a drip
// tip 156 px across, a drop 120 px, big enough to read at a glance on a phone.
static constexpr float kDripSize = 52;
static constexpr float kDropSize = 40;
static constexpr float kDropAboveDrip = 50;
// Of a part's size: the drip tip's narrow top and the drop's rim are forgiven.
static constexpr float kPartRadius = 0.4f;

static constexpr Color kTokenColor{0.357f, 0.906f, 0.769f, 1};  // neon accent 1
static constexpr Color kRingColor{0.357f, 0.906f, 0.769f, 0.7f};
static constexpr Color kGlowColor{0.357f, 0.906f, 0.769f, 0.45f};
static constexpr float kTokenGlow = 2.6f;                  // of the token's size
static constexpr Color kBurstColor{1, 0.373f, 0.635f, 1};  // neon accent 2

static GameObject* Part(GameObject* parent, const char* name, const char* tag, float y, float size,
                        const char* sprite) {
  GameObject* part = parent->CreateChild(name);
  part->tag = tag;
  part->transform().SetLocalPosition({0, y, 0});
  part->transform().SetLocalScale({size, size, 1});
  auto* look = part->AddComponent<SpriteRenderer>();
  look->sprite = sprite;
  look->sortingOrder = 5;
  auto* collider = part->AddComponent<CircleCollider2D>();
  collider->isTrigger = true;
  collider->radius = kPartRadius;
  return part;
}

static GameObject* ObstacleTemplate(Scene& scene, const char* name, bool drip, bool drop) {
  GameObject* t = scene.CreateTemplate(name);
  t->AddComponent<EnemyMove>()->speed = kObstacleSpeed;
  if (drip) Part(t, "Drip", "Enemy", 0, kDripSize, "obstacle");
  if (drop) Part(t, "Drop", "Score", drip ? kDropAboveDrip : 0, kDropSize, "coin");
  return t;
}

static Player* BuildRing(Scene& scene, CircleController*& circle) {
  GameObject* ring = scene.CreateObject("Circle");
  circle = ring->AddComponent<CircleController>();
  circle->speed = kRingDegreesPerStep;
  GameObject* track = ring->CreateChild("Track");
  track->transform().SetLocalScale({2 * kRingRadius, 2 * kRingRadius, 1});
  auto* drawn = track->AddComponent<SpriteRenderer>();
  drawn->sprite = "ring";
  drawn->color = kRingColor;
  drawn->sortingOrder = 1;
  GameObject* halo = ring->CreateChild("TrackGlow");
  halo->transform().SetLocalScale({2 * kRingRadius, 2 * kRingRadius, 1});
  auto* haloLook = halo->AddComponent<SpriteRenderer>();
  haloLook->sprite = "ring_glow";
  haloLook->color = kGlowColor;

  GameObject* token = ring->CreateChild("Token");
  token->transform().SetLocalPosition({kRingRadius, 0, 0});
  token->transform().SetLocalScale({kTokenSize, kTokenSize, 1});
  auto* look = token->AddComponent<SpriteRenderer>();
  look->sprite = "circle";
  look->color = kTokenColor;
  look->sortingOrder = 10;
  // Under the token, scaled with it: the pickup's pulse swells the glow too.
  GameObject* glow = token->CreateChild("Glow");
  glow->transform().SetLocalScale({kTokenGlow, kTokenGlow, 1});
  auto* glowLook = glow->AddComponent<SpriteRenderer>();
  glowLook->sprite = "glow";
  glowLook->color = kGlowColor;
  glowLook->sortingOrder = 9;
  // Moved by the ring, yet on a body of its own: only a moving body hears of the obstacles.
  auto* body = token->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->freezeRotation = true;
  auto* collider = token->AddComponent<CircleCollider2D>();
  collider->isTrigger = true;
  collider->radius = kTokenRadius;
  auto* player = token->AddComponent<Player>();
  token->AddComponent<PickupPulse>();
  GameObject* burst = token->CreateChild("Particals");
  burst->AddComponent<HitBurst>();
  auto* flash = burst->AddComponent<SpriteRenderer>();
  flash->sprite = "ring";
  flash->color = kBurstColor;
  flash->sortingOrder = 11;
  burst->SetActive(false);
  player->particals = burst;
  circle->player = player;
  return player;
}

void BuildBoundlyScene(Scene& scene) {
  const MiniGameFrame frame = BuildMiniGameFrame(scene, ADS_TYPE::Jump);
  frame.camera->orthographicSize = kCameraHalfHeight;
  GameObject* backdrop = scene.CreateObject("Backdrop");
  // As tall as the tallest phone's view (9:21), past the 9:16 frame.
  backdrop->transform().SetLocalScale(
      {2 * kCameraHalfHeight * 9 / 16, 2 * kCameraHalfHeight * 21 / 16, 1});
  auto* wall = backdrop->AddComponent<SpriteRenderer>();
  wall->sprite = "background";
  wall->sortingOrder = -10;

  auto* manager = scene.CreateObject("ButtonManager")->AddComponent<ButtonManager>();
  manager->music = frame.music;
  manager->sound = frame.sound;

  CircleController* circle = nullptr;
  Player* player = BuildRing(scene, circle);
  player->data = frame.store;
  player->hitPlatform = AddEffect(frame, "Hit", "hit");
  player->getCoin = AddEffect(frame, "Coin", "coin");
  player->loseGame = AddEffect(frame, "Lose", "lose");
  circle->clickButton = AddEffect(frame, "ClickButton", "click");
  circle->clickGame = AddEffect(frame, "Turn", "click");
  circle->backgroundMusic = frame.music->GetComponent<AudioSource>();

  GameObject* obstacles = scene.CreateObject("Obstacles");
  obstacles->transform().SetLocalScale({kContainerScale, kContainerScale, kContainerScale});
  auto* spawner = scene.CreateObject("SpawnEnemy")->AddComponent<SpawnEnemy>();
  spawner->parent = obstacles;
  spawner->enemys = {ObstacleTemplate(scene, "Drip", true, false),
                     ObstacleTemplate(scene, "Drop", false, true),
                     ObstacleTemplate(scene, "DripAndDrop", true, true)};

  GameObject* canvas = frame.canvas;
  Button* turn = FullScreenControl(canvas, "TapControl");
  turn->onClick.AddPersistentListener(circle, [](CircleController& c) { c.ChangeSides(); });

  GameObject* text = UiBox(canvas, "TextPanel", {0, 720}, {1080, 300});
  player->scoreTextName = LocalizedLabel(text, "Caption", "Boundly_Score", {0, 90}, {800, 80}, 40);
  player->scoreText = UiText(text, "Score", "0", {0, -40}, {600, 160});
  player->scoreText->fontSize = 120;
  text->SetActive(false);
  circle->textPanel = text;

  Button* start = StartPrompt(canvas, "TapPanel", "Boundly", "Boundly_Hint", -600);
  start->onClick.AddPersistentListener(circle, [](CircleController& c) { c.OnFirstClick(); });
  circle->tapPanel = start->gameObject();

  PauseMenu* pause = BuildPauseMenu(frame);
  pause->onLeave.AddPersistentListener(manager, [](ButtonManager& m) { m.LeaveGame(); });
  const ResultScreen result = BuildResultScreen(frame, "WonPanel", "Arcade_Earnings", true);
  pause->resultPanels = {result.panel};
  player->winPanel = result.panel;
  player->winPanelScore = result.earnings;
  player->buttonBonus = result.bonusButton->gameObject();
  manager->adsView = frame.adsView;
  BindBonus(frame, result);
  result.bonusButton->onClick.AddPersistentListener(manager, [](ButtonManager& m) { m.Bonuse(); });
  result.backButton->onClick.AddPersistentListener(manager,
                                                   [](ButtonManager& m) { m.MainScene(); });
  result.playAgainButton->onClick.AddPersistentListener(manager,
                                                        [](ButtonManager& m) { m.RestartScene(); });
}
