#pragma once
// Which UI object the pointer lands on, and where an object can be seen. Drawing order, last on
// top: canvases by sortingOrder, then each tree depth first (a parent before its children, earlier
// siblings before later ones). Inactive objects, disabled graphics and disabled canvases take no
// part; Mask and RectMask2D clip their children.
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

class Canvas;
class GameObject;
class Graphic;
class Scene;

struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

// The topmost raycast target under a screen point.
UiHit RaycastUi(const Scene& scene, Vector2 screenPoint);
// The same over canvases already listed in drawing order (see CanvasesInDrawOrder); allocates
// nothing.
UiHit RaycastUi(const std::vector<Canvas*>& canvasesInDrawOrder, Vector2 screenPoint);

// The part of the object's box a player can see, in screen pixels: inside the screen and every
// mask above it. Null when the object is inactive, not on an enabled canvas, or clipped away.
std::optional<Rect> VisibleScreenRect(const GameObject& object);
