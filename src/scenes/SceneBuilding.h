#pragma once
#include <string>

#include "engine/math/Math.h"

class GameObject;
class Button;
class Image;
class Text;

// A UI rectangle under parent, centred on its parent's centre unless moved.
GameObject* UiBox(GameObject* parent, std::string name, Vector2 position, Vector2 size);
// A UI rectangle showing a picture.
Image* UiImage(GameObject* parent, std::string name, std::string sprite, Vector2 position,
               Vector2 size);
// A UI rectangle showing a text.
Text* UiText(GameObject* parent, std::string name, std::string text, Vector2 position,
             Vector2 size);
// A square icon centred on a button; taps go through it to the button.
Image* UiIcon(GameObject* button, std::string sprite, float size);
// A UI rectangle showing the text of key in the player's language.
Text* LocalizedLabel(GameObject* parent, std::string name, std::string key, Vector2 position,
                     Vector2 size, float fontSize);
// A UI rectangle showing a picture that is a button.
Button* UiButton(GameObject* parent, std::string name, std::string sprite, Vector2 position,
                 Vector2 size);
