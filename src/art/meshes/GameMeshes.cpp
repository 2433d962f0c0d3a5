#include "art/meshes/GameMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

static Matrix4 Place(Vector3 position, Vector3 scale) {
  return glm::scale(glm::translate(Matrix4(1), position), scale);
}

// The products' round parts: facets for their size on a phone's shelf, and fewer for where
// they stand small on screen.
struct Facets {
  int rings, segments;
};
static constexpr Facets kProductFacets{12, 24}, kSmallFacets{8, 16};

// A bottle 0.3 across and 0.6 tall: body, shoulder, neck and cap. What lies inside another part
// never shows and is left out: the body's top (under the shoulder), the shoulder's lower half
// (in the body) and the neck's ends (in the shoulder and the cap).
static MeshData Bottle(Facets f = kProductFacets) {
  MeshData m;
  m.Append(TubeShape(f.segments), Place({0, -0.1f, 0}, {0.3f, 0.4f, 0.3f}));
  m.Append(DiscShape(f.segments), glm::rotate(Place({0, -0.3f, 0}, {0.3f, 1, 0.3f}),
                                              glm::radians(180.0f), Vector3(1, 0, 0)));
  m.Append(DomeShape(f.rings, f.segments), Place({0, 0.1f, 0}, {0.3f, 0.12f, 0.3f}));
  m.Append(TubeShape(f.segments), Place({0, 0.17f, 0}, {0.1f, 0.1f, 0.1f}));
  m.Append(CylinderShape(f.segments), Place({0, 0.25f, 0}, {0.13f, 0.1f, 0.13f}));
  return m;
}

// The sellers' composed parts, in metres: legs and shoes from the feet at y = 0, the face and
// the hair styles from the neck at the head's pivot (facing -z); each hair's cap is a little
// larger than the face's crown, so that no facet of the scalp shows through it. Fewer facets than
// the products': a seller is many round parts, and smooth shading hides the difference.
static constexpr int kFigureRings = 8, kFigureSegments = 16;

// Hips, and legs that narrow from the hip to the ankle with a knee between: not two pillars.
static MeshData SellerLegs() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments), Place({0, 0.83f, 0}, {0.34f, 0.2f, 0.22f}));
  for (float x : {-0.085f, 0.085f}) {
    m.Append(CylinderShape(kFigureSegments), Place({x, 0.64f, 0}, {0.15f, 0.4f, 0.16f}));
    m.Append(SphereShape(kFigureRings, kFigureSegments),
             Place({x, 0.44f, 0}, {0.14f, 0.1f, 0.15f}));
    m.Append(CylinderShape(kFigureSegments), Place({x, 0.25f, 0}, {0.11f, 0.4f, 0.12f}));
  }
  return m;
}

// Rounded shoes, their toes forward.
static MeshData SellerShoes() {
  MeshData m;
  for (float x : {-0.085f, 0.085f}) {
    m.Append(SphereShape(kFigureRings, kFigureSegments),
             Place({x, 0.05f, -0.04f}, {0.14f, 0.1f, 0.25f}));
  }
  return m;
}

static MeshData SellerFace() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments), Place({0, 0.17f, 0}, {0.34f, 0.38f, 0.32f}));
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.14f, -0.16f}, {0.05f, 0.06f, 0.06f}));
  return m;
}

static MeshData ShortHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.24f, 0.045f}, {0.38f, 0.3f, 0.37f}));
  m.Append(BoxShape(), Place({0.05f, 0.3f, -0.13f}, {0.22f, 0.07f, 0.09f}));
  return m;
}

static MeshData BeardedHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.255f, 0.04f}, {0.38f, 0.26f, 0.37f}));
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.06f, -0.07f}, {0.28f, 0.18f, 0.22f}));
  return m;
}

static MeshData LongHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.235f, 0.05f}, {0.39f, 0.32f, 0.38f}));
  m.Append(CapsuleShape(kFigureRings, kFigureSegments),
           Place({0, 0.05f, 0.09f}, {0.34f, 0.2f, 0.18f}));
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.38f, 0.09f}, {0.15f, 0.15f, 0.15f}));
  return m;
}

// Hair pulled up into two buns, high on either side of the head.
static MeshData BunHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.245f, 0.045f}, {0.38f, 0.28f, 0.37f}));
  for (float side : {-1.0f, 1.0f})
    m.Append(SphereShape(kFigureRings, kFigureSegments),
             Place({side * 0.12f, 0.37f, 0.04f}, {0.15f, 0.15f, 0.15f}));
  return m;
}

// A pod: a flattened capsule with a mouthpiece.
static MeshData Pod(Facets f = kProductFacets) {
  MeshData m;
  m.Append(CapsuleShape(f.rings, f.segments), Place({0, -0.05f, 0}, {0.3f, 0.25f, 0.15f}));
  m.Append(BoxShape(), Place({0, 0.3f, 0}, {0.12f, 0.1f, 0.06f}));
  return m;
}

// A pen: a thin cylinder with a tip.
static MeshData Pen(Facets f = kProductFacets) {
  MeshData m;
  m.Append(CylinderShape(f.segments), Place({0, -0.05f, 0}, {0.1f, 0.6f, 0.1f}));
  m.Append(ConeShape(f.segments), Place({0, 0.3f, 0}, {0.1f, 0.1f, 0.1f}));
  return m;
}

// The glowing parts of the three menu objects, in metres from the object's foot on the counter,
// their fronts towards -z (the camera).

// The cash register's display, its keys and the strip of its drawer.
static MeshData RegisterLights() {
  MeshData m;
  m.Append(BoxShape(), Place({0, 0.47f, -0.035f}, {0.26f, 0.09f, 0.01f}));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      m.Append(BoxShape(),
               Place({-0.135f + col * 0.09f, 0.33f, -0.15f + row * 0.06f}, {0.06f, 0.025f, 0.04f}));
    }
  }
  m.Append(BoxShape(), Place({0, 0.1f, -0.205f}, {0.42f, 0.03f, 0.01f}));
  return m;
}

// The arcade cabinet's screen, its marquee and its stick and buttons.
static MeshData ArcadeLights() {
  MeshData m;
  m.Append(BoxShape(), Place({0, 0.46f, -0.181f}, {0.3f, 0.22f, 0.01f}));
  m.Append(BoxShape(), Place({0, 0.68f, -0.191f}, {0.34f, 0.06f, 0.01f}));
  m.Append(SphereShape(), Place({-0.09f, 0.31f, -0.21f}, {0.05f, 0.05f, 0.05f}));
  m.Append(SphereShape(), Place({0.05f, 0.29f, -0.21f}, {0.035f, 0.035f, 0.035f}));
  m.Append(SphereShape(), Place({0.11f, 0.29f, -0.21f}, {0.035f, 0.035f, 0.035f}));
  return m;
}

// A cog facing the camera on top of its stand: a wheel with eight teeth.
static MeshData Cog() {
  MeshData m;
  const Matrix4 centre = glm::translate(Matrix4(1), Vector3(0, 0.4f, 0));
  const Matrix4 facing = glm::rotate(centre, glm::radians(90.0f), Vector3(1, 0, 0));
  m.Append(CylinderShape(), facing * Place({0, 0, 0}, {0.24f, 0.05f, 0.24f}));
  for (int i = 0; i < 8; ++i) {
    const float angle = glm::radians(45.0f * static_cast<float>(i));
    const Matrix4 tooth = glm::rotate(centre, angle, Vector3(0, 0, 1)) *
                          Place({0, 0.135f, 0}, {0.065f, 0.06f, 0.05f});
    m.Append(BoxShape(), tooth);
  }
  return m;
}

std::optional<MeshData> ShapeNamed(std::string_view name) {
  if (name == "box") return BoxShape();
  if (name == "cylinder") return CylinderShape();
  if (name == "cone") return ConeShape();
  if (name == "sphere") return SphereShape();
  if (name == "capsule") return CapsuleShape();
  if (name == "sphere_low") return SphereShape(kFigureRings, kFigureSegments);
  if (name == "capsule_low") return CapsuleShape(kFigureRings, kFigureSegments);
  if (name == "plane") return PlaneShape();
  if (name == "quad") return QuadShape();
  if (name == "bottle") return Bottle();
  if (name == "seller_legs") return SellerLegs();
  if (name == "seller_shoes") return SellerShoes();
  if (name == "seller_face") return SellerFace();
  if (name == "hair_short") return ShortHair();
  if (name == "hair_bearded") return BeardedHair();
  if (name == "hair_long") return LongHair();
  if (name == "hair_buns") return BunHair();
  if (name == "pod") return Pod();
  if (name == "pen") return Pen();
  if (name == "menu_register_lights") return RegisterLights();
  if (name == "menu_arcade_lights") return ArcadeLights();
  if (name == "menu_cog") return Cog();
  return std::nullopt;
}

std::optional<MeshData> SmallShapeNamed(std::string_view name) {
  if (name == "cylinder") return CylinderShape(kSmallFacets.segments);
  if (name == "cone") return ConeShape(kSmallFacets.segments);
  if (name == "sphere") return SphereShape(kSmallFacets.rings, kSmallFacets.segments);
  if (name == "capsule") return CapsuleShape(kSmallFacets.rings, kSmallFacets.segments);
  if (name == "bottle") return Bottle(kSmallFacets);
  if (name == "pod") return Pod(kSmallFacets);
  if (name == "pen") return Pen(kSmallFacets);
  return std::nullopt;
}
