#include "scenes/SkyflitScene.h"

#include "adverts/RewardedAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/BackdropScroll.h"
#include "minigames/Bird.h"
#include "minigames/ManagerSkyflit.h"
#include "minigames/PauseMenu.h"
#include "minigames/PipeMove.h"
#include "minigames/PipeSpawner.h"
#include "scenes/ArcadeBuilding.h"
#include "scenes/MiniGameBuilding.h"
#include "scenes/PauseBuilding.h"
#include "scenes/SceneBuilding.h"
#include "state/SaveData.h"

// The view is 12 units tall and 6.75 wide; pairs come in at x 4, just past the right edge.
static constexpr float kCameraHalfHeight = 6;
// A tap throws the droplet up at kFlapSpeed; under kGravity it rises about 1 unit and falls
// back through the gap's middle in half a second, so ordinary tapping keeps it in a gap 3 tall.
static constexpr float kGravity = -28;
static constexpr float kFlapSpeed = 7.5f;
// 4 units between pairs: 2 s to climb or drop from one gap to the next, 4.7 units at most.
static constexpr float kPipeSpeed = 2;
static constexpr float kFlyerX = -1.2f;
static constexpr float kFlyerSize = 0.75f;
// The body is a little smaller than the picture: a graze of the drawn edge is forgiven.
static constexpr float kFlyerRadius = 0.45f;  // of its size
static constexpr float kGapHeight = 3;
// The pair's origin is above its gap, so that the spawner's heights (-1 to 3.7) put gaps
// between -2.35 and 2.35, clear of the ground and the top.
static constexpr float kGapBelowOrigin = 1.35f;
static constexpr float kPipeWidth = 0.9f;
static constexpr float kPipeLength = 10;
static constexpr float kGroundTop = -5;
static constexpr float kWorldWidth = 14;
// How far the drawn wood goes past the ground and the ceiling: a 9:21 screen sees about 1.9.
static constexpr float kBeyondEdge = 4;
static constexpr float kTuck = 0.1f;

// A box tagged "Enemy" of the given size, centred at position.
static GameObject* Obstacle(Scene& scene, GameObject* parent, const char* name, Vector3 position,
                            Vector2 size, const char* sprite) {
  GameObject* o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
  o->tag = "Enemy";
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale({size.x, size.y, 1});
  o->AddComponent<BoxCollider2D>();
  if (sprite) o->AddComponent<SpriteRenderer>()->sprite = sprite;
  return o;
}

static GameObject* BuildPipePair(Scene& scene) {
  GameObject* pair = scene.CreateTemplate("PipePair");
  pair->AddComponent<PipeMove>()->speed = kPipeSpeed;
  const float gap = -kGapBelowOrigin;
  const float reach = kGapHeight / 2 + kPipeLength / 2;
  GameObject* top =
      Obstacle(scene, pair, "Top", {0, gap + reach, 0}, {kPipeWidth, kPipeLength}, "pipe");
  top->GetComponent<SpriteRenderer>()->flipY = true;
  Obstacle(scene, pair, "Bottom", {0, gap - reach, 0}, {kPipeWidth, kPipeLength}, "pipe");
  GameObject* score = pair->CreateChild("Gap");
  score->tag = "Score";
  score->transform().SetLocalPosition({0, gap, 0});
  auto* trigger = score->AddComponent<BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {kPipeWidth / 2, kGapHeight};
  return pair;
}

// The shop's wall, and nearer neon signs drifting at a fifth of the pipes' speed for depth.
static void BuildBackdrop(Scene& scene) {
  const float width = 2 * kCameraHalfHeight * 9 / 16 + 0.1f;  // a little over the view's width
  GameObject* wall = scene.CreateObject("Backdrop");
  wall->transform().SetLocalScale({width, 2 * kCameraHalfHeight, 1});
  auto* look = wall->AddComponent<SpriteRenderer>();
  look->sprite = "background";
  look->sortingOrder = -10;
  for (int i = 0; i < 2; ++i) {
    GameObject* strip = scene.CreateObject("Signs" + std::to_string(i));
    strip->transform().SetLocalPosition({width * static_cast<float>(i), 0, 0});
    strip->transform().SetLocalScale({width, 2 * kCameraHalfHeight, 1});
    auto* signs = strip->AddComponent<SpriteRenderer>();
    signs->sprite = "neon_signs";
    signs->sortingOrder = -9;
    auto* drift = strip->AddComponent<BackdropScroll>();
    drift->speed = kPipeSpeed / 5;
    drift->width = width;
  }
}

void BuildSkyflitScene(Scene& scene) {
  const MiniGameFrame frame = BuildMiniGameFrame(scene, ADS_TYPE::Skyflit);
  frame.camera->orthographicSize = kCameraHalfHeight;
  scene.System<Physics2DWorld>().SetGravity({0, kGravity});
  BuildBackdrop(scene);

  const float groundHeight = kGroundTop + kCameraHalfHeight;
  Obstacle(scene, nullptr, "Ground", {0, kGroundTop - groundHeight / 2, 0},
           {kWorldWidth, groundHeight}, "ground")
      ->GetComponent<SpriteRenderer>()
      ->sortingOrder = 5;
  // The top of the view ends a flight too, so it is drawn: a band of the ground's picture turned
  // over, half a unit of it in view.
  GameObject* ceiling =
      Obstacle(scene, nullptr, "Ceiling", {0, kCameraHalfHeight, 0}, {kWorldWidth, 1}, "ground");
  ceiling->GetComponent<SpriteRenderer>()->flipY = true;
  ceiling->GetComponent<SpriteRenderer>()->sortingOrder = 5;
  // A phone taller than 9:16 sees past both edges: more wood there, drawn only (no collider),
  // tucked a little under each edge and drawn beneath it, so that no seam shows between them.
  for (const float y : {kGroundTop - groundHeight - kBeyondEdge / 2 + kTuck,
                        kCameraHalfHeight + 0.5f + kBeyondEdge / 2 - kTuck}) {
    GameObject* wood = scene.CreateObject(y < 0 ? "GroundBelow" : "CeilingAbove");
    wood->transform().SetLocalPosition({0, y, 0});
    wood->transform().SetLocalScale({kWorldWidth, kBeyondEdge, 1});
    auto* look = wood->AddComponent<SpriteRenderer>();
    look->sprite = "ground_fill";
    look->sortingOrder = 4;
  }

  GameObject* flyer = scene.CreateObject("Bird");
  flyer->transform().SetLocalPosition({kFlyerX, 0.5f, 0});
  flyer->transform().SetLocalScale({kFlyerSize, kFlyerSize, 1});
  auto* look = flyer->AddComponent<SpriteRenderer>();
  look->sprite = "flyer";
  look->sortingOrder = 10;
  auto* body = flyer->AddComponent<Rigidbody2D>();
  body->bodyType = RigidbodyType2D::Kinematic;  // waits in place until the start
  body->freezeRotation = true;                  // the tilt is the game's, not the solver's
  flyer->AddComponent<CircleCollider2D>()->radius = kFlyerRadius;
  auto* bird = flyer->AddComponent<Bird>();
  bird->force = kFlapSpeed;
  bird->data = frame.store;
  bird->music = frame.music;
  bird->sound = frame.sound;
  bird->clickButton = AddEffect(frame, "ClickButton", "click");
  bird->audioClick = AddEffect(frame, "Flap", "flap");
  bird->soundWin = AddEffect(frame, "Win", "win");

  scene.CreateObject("PipeSpawner")->AddComponent<PipeSpawner>()->pipes = BuildPipePair(scene);
  auto* manager = scene.CreateObject("ManagerSkyflit")->AddComponent<ManagerSkyflit>();

  GameObject* canvas = frame.canvas;
  GameObject* top = UiBox(canvas, "TopPanel", {0, 760}, {1080, 200});
  Text* score = UiText(top, "Score", "0", {0, 0}, {600, 200});
  score->fontSize = 120;
  top->SetActive(false);
  bird->topPanel = top;
  bird->scoreText = score;

  Button* start = StartPrompt(canvas, "TapToStart", "Skyflit", "Skyflit_Hint", -440);
  start->onClick.AddPersistentListener(bird, [](Bird& b) { b.OnStartGame(); });
  bird->tapToStart = start->gameObject();

  PauseMenu* pause = BuildPauseMenu(frame);
  pause->onLeave.AddPersistentListener(manager, [](ManagerSkyflit& m) { m.LeaveGame(); });
  const ResultScreen result = BuildResultScreen(frame, "WonPanel", "Arcade_Earnings", true);
  pause->resultPanels = {result.panel};
  bird->wonPanel = result.panel;
  bird->lastScore = result.earnings;
  bird->buttonBonus = result.bonusButton->gameObject();
  manager->adsView = frame.adsView;
  // The flying game has no bonus operation of its own: its button shows the rewarded advert.
  BindBonus(frame, result);
  result.bonusButton->onClick.AddPersistentListener(frame.rewarded,
                                                    [](RewardedAds& r) { r.ShowAd(); });
  result.backButton->onClick.AddPersistentListener(manager,
                                                   [](ManagerSkyflit& m) { m.MainScene(); });
  result.playAgainButton->onClick.AddPersistentListener(
      manager, [](ManagerSkyflit& m) { m.RestartScene(); });
}
