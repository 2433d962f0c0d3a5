/*
 * Assembles a mini-game's pause control on the frame's canvas and wires it to a PauseMenu
 * component. The corner button calls Pause, and the two buttons in the window call Resume and
 * BackToShop, all through listeners bound to that one component. The component sits on a scene
 * object of its own, apart from the panel, so hiding the panel leaves it active.
 */
#include "scenes/PauseBuilding.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizedText.h"
#include "minigames/PauseMenu.h"
#include "scenes/MiniGameBuilding.h"
#include "scenes/SceneBuilding.h"

static const Color kNight{0.106f, 0.071f, 0.149f, 1};
static const Color kLight{0.957f, 0.933f, 1.0f, 1};
// A touch target of 140 px, 30 px in from the top right corner of the 1080 x 1920 canvas.
static constexpr float kButtonSize = 140;
// The button's centre, measured from the canvas centre: 540 - 30 - 70 = 440 across and 960 - 30 -
// 70 = 860 up.
static constexpr Vector2 kButtonAt{540 - 30 - kButtonSize / 2, 960 - 30 - kButtonSize / 2};

static void Bar(GameObject* button, const char* name, float x) {
  Image* bar = UiImage(button, name, "", {x, 0}, {22, 64});
  bar->color = kNight;
  // A tap on a bar has to reach the button beneath it.
  bar->raycastTarget = false;
}

PauseMenu* BuildPauseMenu(const MiniGameFrame& frame) {
  auto* pause = frame.canvas->scene()->CreateObject("PauseMenu")->AddComponent<PauseMenu>();
  pause->music = frame.music;
  pause->sound = frame.sound;
  pause->adsView = frame.adsView;

  Button* open =
      UiButton(frame.canvas, "PauseButton", "button", kButtonAt, {kButtonSize, kButtonSize});
  // Turns the centre offset {440, 860} into {-100, -100} from the corner.
  AnchorToEdge(open->gameObject(), {1, 1});  // in the corner on every phone
  Bar(open->gameObject(), "BarLeft", -20);
  Bar(open->gameObject(), "BarRight", 20);
  open->onClick.AddPersistentListener(pause, [](PauseMenu& p) { p.Pause(); });
  pause->pauseButton = open->gameObject();

  // A dimmed screen that takes every tap, so that nothing of the game under it is reached.
  Image* dim = UiImage(frame.canvas, "PausePanel", "", {0, 0}, {0, 0});
  // The box is created with zero size; this call is what makes it cover the canvas.
  dim->gameObject()->GetComponent<RectTransform>()->FillParent();
  dim->color = {0, 0, 0, 0.6f};
  pause->pausePanel = dim->gameObject();
  GameObject* window =
      UiImage(dim->gameObject(), "Window", "panel", {0, 0}, {860, 720})->gameObject();
  Text* title = UiText(window, "Title", "", {0, 220}, {780, 130});
  title->fontSize = 64;
  title->color = kLight;
  title->gameObject()->AddComponent<LocalizedText>()->key = "Pause_Title";
  Button* resume = UiButton(window, "ResumeButton", "button", {0, 20}, {620, 150});
  AddButtonLabel(resume, "Pause_Resume", true);
  resume->onClick.AddPersistentListener(pause, [](PauseMenu& p) { p.Resume(); });
  pause->resumeButton = resume->gameObject();
  Button* back = UiButton(window, "BackButton", "button_back", {0, -190}, {620, 150});
  AddButtonLabel(back, "MiniGame_Back", false);
  back->onClick.AddPersistentListener(pause, [](PauseMenu& p) { p.BackToShop(); });
  // Hidden last, once its children are built and wired.
  dim->gameObject()->SetActive(false);
  return pause;
}
