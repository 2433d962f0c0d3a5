/*
 * Passes the button's scene name straight to the engine's loader.
 */
#include "minigames/PlayModeButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

void PlayModeButton::LoadGameScene(const std::string& name) {
  scene()->engine().LoadScene(name);
}
