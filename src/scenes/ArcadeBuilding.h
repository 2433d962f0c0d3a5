#pragma once
#include <string>

#include "engine/math/Math.h"

class Button;
class GameObject;
class Text;

// What the flying and the dodging scenes share over the mini-games' frame.

// A control covering the whole screen, drawn as nothing: a tap anywhere reaches it.
Button* FullScreenControl(GameObject* canvas, std::string name);

// The start prompt: a full-screen control with a panel at height y holding the game's title, a
// hint read from the language table under hintKey, and "tap to start".
Button* StartPrompt(GameObject* canvas, std::string name, std::string title, std::string hintKey,
                    float y);
