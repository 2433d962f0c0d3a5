/*
 * Turns the screen's pixel size into a scale factor and a box in canvas units for laying out a UI
 * tree. The layout pass takes that box from placement, while SyncTransform writes the matching
 * pixel centre and scale to the Transform. Both rest on scaleFactor, which a nested canvas takes
 * from the outermost one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"

void Canvas::Reflect(FieldVisitor& v) {
  v("referenceResolution", referenceResolution);
  v("matchWidthOrHeight", matchWidthOrHeight);
  v("expandToScreen", expandToScreen);
  v("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  if (Scene* s = scene()) s->System<UiPointer>();
}

void Canvas::Start() {
  if (isRootCanvas()) RebuildLayout(*gameObject());
}

bool Canvas::isRootCanvas() const {
  const Transform* p = transform().parent();
  for (; p; p = p->parent()) {
    // A disabled Canvas counts too: enabled is not checked.
    if (FinalComponent<Canvas>(*p->gameObject())) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    // No break here: the last canvas met on the way up is the outermost.
    if (Canvas* c = FinalComponent<Canvas>(*t->gameObject())) root = c;
  }
  return root;
}

Vector2 Canvas::screenSize() const {
  const Scene* s = scene();
  // Without a scene both ratios come out as 1, and so does the scale factor.
  if (!s) return referenceResolution;
  return {static_cast<float>(s->engine().screenWidth()),
          static_cast<float>(s->engine().screenHeight())};
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root != this) return root->scaleFactor();
  const ScaleInputs inputs{screenSize(), referenceResolution, matchWidthOrHeight, expandToScreen};
  if (inputs == scaleInputs_) return scaleFactor_;
  scaleInputs_ = inputs;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor_ = 1;
  // With a 1080 x 2400 screen and a 1080 x 1920 reference the ratios are 1 and 1.25: t = 0.5 gives
  // sqrt(1.25), about 1.118, and expandToScreen gives 1.
  const float logWidth = std::log2(inputs.screen.x / referenceResolution.x);
  const float logHeight = std::log2(inputs.screen.y / referenceResolution.y);
  if (expandToScreen) return scaleFactor_ = std::exp2(std::min(logWidth, logHeight));
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return scaleFactor_ = std::exp2(logWidth + (logHeight - logWidth) * t);
}

RectTransform::Placement Canvas::placement() const {
  const Vector2 s = size();
  // Scale is 1 because the box is in canvas units; SyncTransform applies the pixel scale.
  return {s * 0.5f, {1, 1}, s, {0.5f, 0.5f}, const_cast<Canvas*>(this)};
}

void Canvas::SyncTransform() {
  if (!isRootCanvas()) return;
  const Vector2 centre = screenSize() * 0.5f;
  const float s = scaleFactor();
  Transform& t = transform();
  // Keeps the current z; only x and y follow the screen.
  const Vector3 position{centre.x, centre.y, t.localPosition().z};
  if (t.localPosition() != position) t.SetLocalPosition(position);
  if (t.localScale() != Vector3(s, s, 1)) t.SetLocalScale({s, s, 1});
}
