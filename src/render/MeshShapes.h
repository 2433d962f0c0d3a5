#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "render/GpuDevice.h"

// Triangles with normals on the CPU, before they go to the device.
struct MeshData {
  std::vector<LitVertex> vertices;
  std::vector<std::uint32_t> indices;

  // Adds another shape placed by a matrix (normals follow it).
  void Append(const MeshData& other, const Matrix4& placement);
};

// Unit primitives, centred on the origin, one unit across and one tall unless said otherwise.
MeshData BoxShape();
MeshData CylinderShape(int segments = 24);
MeshData ConeShape(int segments = 24);
MeshData SphereShape(int rings = 12, int segments = 24);
// One unit across, two tall, round ends.
MeshData CapsuleShape(int rings = 12, int segments = 24);
// A flat square in the XZ plane facing +Y; a quad is the same in the XY plane facing -Z.
MeshData PlaneShape();
MeshData QuadShape();

// The shape a MeshRenderer names: the primitives above (sphere_low and capsule_low with fewer
// facets, for small parts), and the composed shapes that the content names (bottle, pod, pen,
// and the sellers' legs, shoes, face and hair). Nothing for an unknown name.
std::optional<MeshData> ShapeNamed(std::string_view name);
