#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/Material.h"

// Draws a mesh with a material, once there is a renderer; headless, it only holds them. The game
// toggles keywords on renderer->material. A disabled renderer (or one on an inactive object) is
// not drawn.
class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  std::string mesh;  // the mesh's name
  Material material;

  void Reflect(FieldVisitor& v) override {
    v("mesh", mesh);
    v("material", material);
  }
};
