#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

class GameObject;

// A mesh's box in its own space (min and max corners), or nothing for a name with no mesh.
struct MeshBox {
  Vector3 min{-0.5f, -0.5f, -0.5f};
  Vector3 max{0.5f, 0.5f, 0.5f};
};
using MeshBoxLookup = std::function<std::optional<MeshBox>(std::string_view mesh)>;

// Where an object shows on the screen, in screen pixels (origin bottom-left), clipped to the
// screen; nothing when it is hidden or off the screen. A UI box gives its visible rectangle (masks
// and hidden canvases applied); any other object the projection of the bounds of the enabled mesh
// and sprite renderers of its active tree, by the camera that draws them (the scene's view camera
// for the world, the canvas for a model in the UI).
std::optional<Rect> ScreenBoundsOf(const GameObject& object, const MeshBoxLookup& meshBox);
