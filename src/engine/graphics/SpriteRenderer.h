#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class Scene;

// A flat picture in a 2D scene, drawn by the window build's renderer; headless, it only holds its
// settings. The picture fills the unit square about its object's origin in the object's XY plane,
// so the transform gives its place, size (the scale: 1 x 1 is one world unit square), turn and
// mirror; the colour tints it. Higher sortingOrder draws later (on top); equal orders draw in
// scene order. A disabled renderer, or one on an inactive object, is not drawn.
class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  std::string sprite;  // the sprite's name
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  void Reflect(FieldVisitor& v) override {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    v("sortingOrder", sortingOrder);
  }
};

// The sprites a renderer draws, in drawing order.
std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene);
