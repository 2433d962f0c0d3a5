/*
 * Finds the screen rectangle an object covers by projecting the corners of its renderers' boxes
 * and taking the smallest rectangle around them. ScreenBoundsOf picks the way: a UI box goes to
 * VisibleScreenRect, a model under a canvas is taken as already in pixels, and the rest go through
 * the view camera. AddRenderers then walks the active tree while AddBox grows one shared
 * ScreenExtent, which is clipped to the screen last. The result bounds boxes, not drawn pixels, so
 * it can be larger than the shape seen.
 */
#include "app/ScreenBounds.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/picking/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FinalComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

// The camera the world is drawn with: the main one, else the first enabled camera.
static const Camera* ViewCamera(const Scene& scene) {
  if (const Camera* main = Camera::main(scene)) return main;
  const Camera* any = nullptr;
  // The callback returns false at the first enabled camera and true to go on. With none, the
  // result stays null.
  scene.ForEachActive([&](GameObject& o) {
    for (const auto& c : o.components()) {
      auto* camera = dynamic_cast<Camera*>(c.get());
      if (camera && camera->enabled()) {
        any = camera;
        return false;
      }
    }
    return true;
  });
  return any;
}

// The screen points seen, grown box by box; a box partly behind the camera counts for its part
// in front (its edges cut at the near plane).
struct ScreenExtent {
  Vector2 lo{0, 0}, hi{0, 0};
  bool any = false;
  void Add(Vector2 p) {
    // The first point sets both corners; starting from the zeros would stretch the rectangle to
    // the screen's origin.
    lo = any ? glm::min(lo, p) : p;
    hi = any ? glm::max(hi, p) : p;
    any = true;
  }
};

static void AddBox(const Matrix4& toWorld, const MeshBox& box, const Camera* camera,
                   ScreenExtent& extent) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose max or min on x, y and z: corner 5, binary 101, takes max x, min y and
    // max z.
    const Vector3 local{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                        (i & 4) ? box.max.z : box.min.z};
    corners[static_cast<std::size_t>(i)] = Vector3(toWorld * Vector4(local, 1));
  }
  if (!camera) {  // in the UI, world units are screen pixels
    for (const Vector3& c : corners) extent.Add({c.x, c.y});
    return;
  }
  const Matrix4 view = camera->worldToCameraMatrix();
  const float nearZ = camera->nearClipPlane;
  std::array<Vector3, 8> seen;
  for (std::size_t i = 0; i < 8; ++i) seen[i] = Vector3(view * Vector4(corners[i], 1));
  const auto addSeen = [&](Vector3 cameraPoint) {
    // Back to world space, since WorldToScreenPoint takes a world point and the cut points exist
    // only in camera space.
    const Vector4 world = camera->cameraToWorldMatrix() * Vector4(cameraPoint, 1);
    const Vector3 s = camera->WorldToScreenPoint(Vector3(world));
    extent.Add({s.x, s.y});
  };
  for (std::size_t i = 0; i < 8; ++i) {
    if (seen[i].z >= nearZ) addSeen(seen[i]);
    // The edges from this corner to its neighbours that cross the near plane.
    for (std::size_t bit = 1; bit < 8; bit <<= 1) {
      // Setting a bit gives the neighbour along that axis; a bit already set gives the same
      // corner, which is skipped. So each of the 12 edges is tried once.
      const std::size_t j = i | bit;
      if (j == i) continue;
      const Vector3 a = seen[i], b = seen[j];
      // Both ends on one side means no crossing. It also keeps the division below from a zero
      // divisor.
      if ((a.z < nearZ) == (b.z < nearZ)) continue;
      // With nearZ 0.3, a.z -0.7 and b.z 1.3, t is 1.0 / 2.0 = 0.5, the middle of the edge.
      const float t = (nearZ - a.z) / (b.z - a.z);
      addSeen(a + (b - a) * t);
    }
  }
}

static void AddRenderers(const GameObject& o, const MeshBoxLookup& meshBox, const Camera* camera,
                         ScreenExtent& extent) {
  // An inactive object ends its whole branch, while a disabled renderer below drops only itself
  // and the children are still visited.
  if (!o.activeSelf()) return;
  const Matrix4 toWorld = o.transform().localToWorldMatrix();
  for (const auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
      // With no lookup given, the default unit box stands in; with one, a mesh it does not know
      // adds nothing.
      if (const std::optional<MeshBox> box = meshBox ? meshBox(mesh->mesh) : MeshBox{})
        AddBox(toWorld, *box, camera, extent);
    } else if (dynamic_cast<const SpriteRenderer*>(c.get())) {
      AddBox(toWorld, {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, camera, extent);
    }
  }
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i)
    AddRenderers(*t.GetChild(i)->gameObject(), meshBox, camera, extent);
}

static bool UnderCanvas(const GameObject& o) {
  // Starts at the object itself, so its own canvas counts.
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (FinalComponent<Canvas>(*t->gameObject())) return true;
  }
  return false;
}

std::optional<Rect> ScreenBoundsOf(const GameObject& object, const MeshBoxLookup& meshBox) {
  if (!object.activeInHierarchy() || !object.scene()) return std::nullopt;
  if (FinalComponent<RectTransform>(object)) return VisibleScreenRect(object);
  const Scene& scene = *object.scene();
  const Camera* camera = nullptr;
  // Under a canvas the camera stays null, which tells AddBox to take world units as pixels.
  // Elsewhere a null camera means nothing draws the object, so it has no bounds.
  if (!UnderCanvas(object)) {
    camera = ViewCamera(scene);
    if (!camera) return std::nullopt;
  }
  ScreenExtent extent;
  AddRenderers(object, meshBox, camera, extent);
  if (!extent.any) return std::nullopt;
  const Rect screen{0, 0, static_cast<float>(scene.engine().screenWidth()),
                    static_cast<float>(scene.engine().screenHeight())};
  const Rect seen = Rect::Intersect(Rect::MinMax(extent.lo, extent.hi), screen);
  if (seen.empty()) return std::nullopt;
  return seen;
}
