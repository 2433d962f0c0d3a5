#pragma once
#include <string>

#include "engine/math/Math.h"

class GameObject;
class Button;
class Image;
class Text;

// The screen the scenes are laid out on (the driver's): a phone of another shape sees more around
// it, never less of it (the canvases expand, the cameras keep its width).
inline constexpr Vector2 kReferenceScreen{1080, 1920};
inline constexpr float kFramedAspect = 9.0f / 16.0f;

// Pins a box placed on the reference screen to a point of its parent's box instead of its centre
// ({0.5, 1}: the top edge's middle), where it stays on the reference screen; on a taller or wider
// screen it keeps to that edge. The parent is parentSize on the reference screen (a root canvas's
// is the screen).
void AnchorToEdge(GameObject* box, Vector2 anchor, Vector2 parentSize = kReferenceScreen);

// Makes a box of a screen-filling parent span it from `top` under its top edge down to its bottom
// edge, as tall as the screen allows; anchoredPosition.x still slides it sideways.
void StretchDownFrom(GameObject* box, float top);

// Makes a box as tall as its parent whatever the screen (a view over a whole panel), keeping its
// width and its horizontal place.
void FillParentHeight(GameObject* box);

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
