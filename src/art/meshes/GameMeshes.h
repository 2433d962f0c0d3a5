#pragma once
#include <optional>
#include <string_view>

#include "engine/graphics/MeshShapes.h"

// The shape a MeshRenderer names: the engine's primitives (sphere_low and capsule_low with fewer
// facets, for small parts), and the composed shapes that the content names (bottle, pod, pen,
// and the sellers' legs, shoes, face and hair). Nothing for an unknown name.
std::optional<MeshData> ShapeNamed(std::string_view name);

// The same shape with fewer facets, for where it stands small on screen; nothing for a shape
// that has no such level (its facets are few already).
std::optional<MeshData> SmallShapeNamed(std::string_view name);
