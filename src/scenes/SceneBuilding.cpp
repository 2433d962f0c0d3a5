/*
 * Helpers the scene builders share to create UI boxes and pin them to their parents. The creating
 * functions build on one another: UiBox makes the rectangle, UiImage and UiText add a component to
 * it, and buttons, icons and localized labels extend those. The anchoring functions then adjust a
 * finished box, so they need its RectTransform in place.
 */
#include "scenes/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/LocalizedText.h"

GameObject* UiBox(GameObject* parent, std::string name, Vector2 position, Vector2 size) {
  GameObject* o = parent->CreateChild(std::move(name));
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return o;
}

Image* UiImage(GameObject* parent, std::string name, std::string sprite, Vector2 position,
               Vector2 size) {
  Image* image = UiBox(parent, std::move(name), position, size)->AddComponent<Image>();
  image->sprite = std::move(sprite);
  return image;
}

Text* UiText(GameObject* parent, std::string name, std::string text, Vector2 position,
             Vector2 size) {
  Text* label = UiBox(parent, std::move(name), position, size)->AddComponent<Text>();
  label->text = std::move(text);
  return label;
}

Text* LocalizedLabel(GameObject* parent, std::string name, std::string key, Vector2 position,
                     Vector2 size, float fontSize) {
  Text* label = UiText(parent, std::move(name), "", position, size);
  label->fontSize = fontSize;
  // The label starts empty and carries only the key; the text shown comes from LocalizedText.
  label->gameObject()->AddComponent<LocalizedText>()->key = std::move(key);
  return label;
}

// The picture and the button share one object, so a caller can reach the Image through the
// button's gameObject.
Button* UiButton(GameObject* parent, std::string name, std::string sprite, Vector2 position,
                 Vector2 size) {
  return UiImage(parent, std::move(name), std::move(sprite), position, size)
      ->gameObject()
      ->AddComponent<Button>();
}

Image* UiIcon(GameObject* button, std::string sprite, float size) {
  Image* icon = UiImage(button, "Icon", std::move(sprite), {0, 0}, {size, size});
  icon->raycastTarget = false;
  return icon;
}

void StretchDownFrom(GameObject* box, float top) {
  auto* rect = box->GetComponent<RectTransform>();
  rect->anchorMin = {0.5f, 0};
  rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 0};
  // With the anchors at the parent's bottom and top, sizeDelta.y is added to the parent's height:
  // a top of 200 in a parent 1920 tall gives 1720. The bottom pivot and a zero y then keep the
  // foot on the parent's bottom edge.
  rect->sizeDelta = {rect->sizeDelta.x, -top};
  rect->anchoredPosition = {rect->anchoredPosition.x, 0};
}

void FillParentHeight(GameObject* box) {
  auto* rect = box->GetComponent<RectTransform>();
  rect->anchorMin = {0.5f, 0};
  rect->anchorMax = {0.5f, 1};
  rect->sizeDelta = {rect->sizeDelta.x, 0};
  rect->anchoredPosition = {rect->anchoredPosition.x, 0};
}

// Expects a position still measured from the parent's centre; a second call would shift the box
// again. For {440, 860} and anchor {1, 1} on 1080 x 1920, it subtracts {540, 960} and leaves
// {-100, -100}.
void AnchorToEdge(GameObject* box, Vector2 anchor, Vector2 parentSize) {
  auto* rect = box->GetComponent<RectTransform>();
  rect->anchoredPosition -= (anchor - Vector2(0.5f, 0.5f)) * parentSize;
  rect->anchorMin = rect->anchorMax = anchor;
}
