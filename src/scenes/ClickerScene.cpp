#include "scenes/ClickerScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/ClickerManager.h"
#include "minigames/Jar.h"
#include "minigames/PauseMenu.h"
#include "scenes/MiniGameBuilding.h"
#include "scenes/PauseBuilding.h"
#include "scenes/SceneBuilding.h"

// The jars, each winnable by a steady 8 taps a second with about three seconds to spare: 42, 52
// and 64 taps (counted in single precision, the first tap and the winning one included) take
// 5.1, 6.4 and 7.9 seconds.
struct JarKind {
  const char* name;
  Vector2 size;  // world units
  Color liquid;
  float step;
  float seconds;
};
static const JarKind kJars[] = {
    {"SmallJar", {3.6f, 4.8f}, {1.0f, 0.373f, 0.635f, 1}, 0.025f, 8},
    {"ClassicJar", {4.5f, 6.0f}, {0.357f, 0.906f, 0.769f, 1}, 0.02f, 10},
    {"BigJar", {5.4f, 7.2f}, {1.0f, 0.784f, 0.239f, 1}, 0.016f, 11},
};
// The glass's inside, as parts of the jar sprite's box (from its painting).
static constexpr float kInsideWidth = 0.79f;
static constexpr float kInsideBottom = 0.0625f;
static constexpr float kInsideHeight = 0.78f;
// The jars stand on the counter at the world's origin, a little below the screen's middle, with
// the countdown above them.
static constexpr float kCameraHeight = 3;
static const Color kLight{0.957f, 0.933f, 1.0f, 1};
static const Color kCounterFront{0.12f, 0.26f, 0.30f, 1};
static const Color kCounterEdge{0.18f, 0.549f, 0.584f, 1};  // the counter's edges, #2E8C95
static const Color kNeonStrip{0.357f, 0.906f, 0.769f, 0.85f};
static const Color kDoor{0.094f, 0.21f, 0.243f, 1};
static const Color kKnob{1.0f, 0.784f, 0.239f, 1};
static const Color kKickPlate{0.07f, 0.16f, 0.19f, 1};

static SpriteRenderer* AddSprite(GameObject* parent, const char* name, const char* sprite,
                                 Vector2 position, Vector2 scale, int order,
                                 Color color = {1, 1, 1, 1}) {
  GameObject* o = parent->CreateChild(name);
  o->transform().SetLocalPosition({position.x, position.y, 0});
  o->transform().SetLocalScale({scale.x, scale.y, 1});
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = sprite;
  s->sortingOrder = order;
  s->color = color;
  return s;
}

// A jar standing on its origin: the glass, the liquid rising from the glass's bottom (its root's
// vertical scale is the level), and the outline in front.
static GameObject* BuildJarTemplate(Scene& scene, const JarKind& kind) {
  GameObject* root = scene.CreateTemplate(kind.name);
  const Vector2 size = kind.size;
  AddSprite(root, "Glass", "jar_glass", {0, size.y / 2}, size, 0);
  GameObject* liquid = root->CreateChild("Liquid");
  liquid->transform().SetLocalPosition({0, size.y * kInsideBottom, 0});
  const float inside = size.y * kInsideHeight;
  AddSprite(liquid, "Fill", "jar_liquid", {0, inside / 2}, {size.x * kInsideWidth, inside}, 1,
            kind.liquid);
  AddSprite(root, "Front", "jar", {0, size.y / 2}, size, 2);
  auto* jar = root->AddComponent<Jar>();
  jar->liquids = liquid;
  jar->step = kind.step;
  jar->timer = kind.seconds;
  return root;
}

// The counter's front fills the lower third: an edge under the wooden top with a neon strip,
// two cupboard doors with their knobs, and a kick plate at the floor.
static void BuildCounterFront(GameObject* room) {
  AddSprite(room, "CounterFront", "", {0, -4.2f}, {10.8f, 6.0f}, -5, kCounterFront);
  AddSprite(room, "CounterEdge", "", {0, -1.35f}, {10.8f, 0.3f}, -4, kCounterEdge);
  AddSprite(room, "NeonStrip", "", {0, -1.56f}, {10.8f, 0.06f}, -4, kNeonStrip);
  for (int side : {-1, 1}) {
    const float x = 2.6f * static_cast<float>(side);
    const std::string name = side < 0 ? "LeftDoor" : "RightDoor";
    AddSprite(room, (name + "Frame").c_str(), "", {x, -3.75f}, {4.7f, 3.7f}, -4, kCounterEdge);
    AddSprite(room, name.c_str(), "", {x, -3.75f}, {4.4f, 3.4f}, -3, kDoor);
    AddSprite(room, (name + "Knob").c_str(), "circle", {0.55f * static_cast<float>(side), -3.3f},
              {0.32f, 0.32f}, -2, kKnob);
  }
  AddSprite(room, "KickPlate", "", {0, -6.3f}, {10.8f, 0.9f}, -4, kKickPlate);
}

static void BuildRoom(Scene& scene) {
  GameObject* room = scene.CreateObject("Room");
  // As tall as the tallest phone's view (9:21), past the 9:16 frame.
  AddSprite(room, "Backdrop", "background", {0, kCameraHeight}, {10.8f, 19.2f * 21 / 16}, -10);
  AddSprite(room, "Counter", "ground", {0, -0.6f}, {10.8f, 1.2f}, -5);
  BuildCounterFront(room);
}

void BuildClickerScene(Scene& scene) {
  const MiniGameFrame frame = BuildMiniGameFrame(scene, ADS_TYPE::Clicker, {0, kCameraHeight});
  BuildRoom(scene);
  GameObject* jarPlace = scene.CreateObject("JarPlace");

  auto* clicker = scene.CreateObject("ClickerManager")->AddComponent<ClickerManager>();
  for (const JarKind& kind : kJars) clicker->jars.push_back(BuildJarTemplate(scene, kind));
  clicker->parentJar = jarPlace;
  clicker->music = frame.music;
  clicker->sound = frame.sound;
  clicker->adsView = frame.adsView;
  clicker->clickButton = AddEffect(frame, "StartSound", "countdown");
  clicker->clickAudio = AddEffect(frame, "TapSound", "tap");
  clicker->soundWin = AddEffect(frame, "WinSound", "win");
  clicker->soundLose = AddEffect(frame, "LoseSound", "lose");

  // The whole screen takes the taps; the result screens open over it.
  Image* tapArea = UiImage(frame.canvas, "TapButton", "", {0, 0}, {0, 0});
  tapArea->gameObject()->GetComponent<RectTransform>()->FillParent();
  tapArea->color = {0, 0, 0, 0};
  clicker->button = tapArea->gameObject()->AddComponent<Button>();
  clicker->button->onClick.AddPersistentListener(clicker, [](ClickerManager& c) { c.OnClicked(); });

  Text* timer = UiText(frame.canvas, "TimerText", "", {0, 700}, {800, 240});
  AnchorToEdge(timer->gameObject(), {0.5f, 1});
  timer->fontSize = 160;
  timer->color = kLight;
  timer->gameObject()->SetActive(false);
  clicker->timerText = timer;
  Text* prompt =
      LocalizedLabel(frame.canvas, "TextToStart", "Clicker_TapToStart", {0, -560}, {900, 200}, 56);
  prompt->color = kLight;
  clicker->textToStart = prompt->gameObject();

  PauseMenu* pause = BuildPauseMenu(frame);
  pause->onLeave.AddPersistentListener(clicker, [](ClickerManager& c) { c.LeaveGame(); });
  const ResultScreen won = BuildResultScreen(frame, "WonPanel", "Clicker_Won", true);
  const ResultScreen lost = BuildResultScreen(frame, "LosePanel", "Clicker_Lost", false);
  pause->resultPanels = {won.panel, lost.panel};
  clicker->wonPanel = won.panel;
  clicker->losePanel = lost.panel;
  clicker->countMoneyText = won.earnings;
  BindBonus(frame, won);
  won.bonusButton->onClick.AddPersistentListener(clicker, [](ClickerManager& c) { c.GiveBonus(); });
  for (const ResultScreen* screen : {&won, &lost}) {
    screen->backButton->onClick.AddPersistentListener(clicker,
                                                      [](ClickerManager& c) { c.LoadMainMenu(); });
    screen->playAgainButton->onClick.AddPersistentListener(
        clicker, [](ClickerManager& c) { c.RestartScene(); });
  }
}
