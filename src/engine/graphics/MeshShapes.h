#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

struct LitVertex {
  Vector3 position;
  Vector3 normal;
};

// Triangles with normals on the CPU, before they go to a renderer.
struct MeshData {
  std::vector<LitVertex> vertices;
  std::vector<std::uint32_t> indices;

  // Adds another shape placed by a matrix (normals follow it).
  void Append(const MeshData& other, const Matrix4& placement);
};

// Unit primitives, centred on the origin, one unit across and one tall unless said otherwise.
MeshData BoxShape();
MeshData CylinderShape(int segments = 24);
// A flat disc one unit across at the origin, facing +Y.
MeshData DiscShape(int segments = 24);
// A cylinder's side alone, open at both ends (for a part whose ends lie inside other parts).
MeshData TubeShape(int segments = 24);
MeshData ConeShape(int segments = 24);
MeshData SphereShape(int rings = 12, int segments = 24);
// A sphere's upper half, open at its equator; rings counts as for the whole sphere.
MeshData DomeShape(int rings = 12, int segments = 24);
// One unit across, two tall, round ends.
MeshData CapsuleShape(int rings = 12, int segments = 24);
// A flat square in the XZ plane facing +Y; a quad is the same in the XY plane facing -Z.
MeshData PlaneShape();
MeshData QuadShape();

// The meshes a MeshRenderer can name, made on the CPU: what a renderer is given to draw them.
// Nothing for an unknown name.
using MeshLookup = std::optional<MeshData> (*)(std::string_view name);
