#include "render/MeshShapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

void MeshData::Append(const MeshData& other, const Matrix4& placement) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const LitVertex& v : other.vertices) {
    vertices.push_back(
        {Vector3(placement * Vector4(v.position, 1)), glm::normalize(normalMatrix * v.normal)});
  }
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

static void AddFace(MeshData& m, Vector3 normal, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (Vector3 p : {a, b, c, d}) m.vertices.push_back({p, normal});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData BoxShape() {
  MeshData m;
  const float h = 0.5f;
  AddFace(m, {0, 0, -1}, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});
  AddFace(m, {0, 0, 1}, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});
  AddFace(m, {-1, 0, 0}, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h});
  AddFace(m, {1, 0, 0}, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});
  AddFace(m, {0, 1, 0}, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});
  AddFace(m, {0, -1, 0}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h});
  return m;
}

// A solid of revolution about Y: profile points (radius, height) from bottom to top, each ring
// with its own normal direction (radial part, vertical part).
struct ProfilePoint {
  float radius, y, normalRadial, normalY;
};

static MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
  MeshData m;
  const auto rings = static_cast<std::uint32_t>(profile.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const ProfilePoint& p : profile) {
    for (int s = 0; s <= segments; ++s) {
      const float a =
          2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(a), si = std::sin(a);
      m.vertices.push_back(
          {{p.radius * c, p.y, p.radius * si},
           glm::normalize(Vector3(p.normalRadial * c, p.normalY, p.normalRadial * si))});
    }
  }
  for (std::uint32_t r = 0; r + 1 < rings; ++r) {
    for (std::uint32_t s = 0; s < columns - 1; ++s) {
      const std::uint32_t a = r * columns + s, b = a + 1, c = a + columns, d = c + 1;
      for (std::uint32_t i : {a, c, b, b, c, d}) m.indices.push_back(i);
    }
  }
  return m;
}

// A flat disc at height y facing up (or down).
static MeshData Disc(float radius, float y, bool up, int segments) {
  const float n = up ? 1.0f : -1.0f;
  return Lathe({{0, y, 0, n}, {radius, y, 0, n}}, segments);
}

MeshData CylinderShape(int segments) {
  MeshData m = Lathe({{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, segments);
  m.Append(Disc(0.5f, 0.5f, true, segments), Matrix4(1));
  m.Append(Disc(0.5f, -0.5f, false, segments), Matrix4(1));
  return m;
}

MeshData ConeShape(int segments) {
  MeshData m = Lathe({{0.5f, -0.5f, 1, 0.5f}, {0.0f, 0.5f, 1, 0.5f}}, segments);
  m.Append(Disc(0.5f, -0.5f, false, segments), Matrix4(1));
  return m;
}

// Half-sphere rings from the equator (t = 0) to the pole (t = 1), centred at height y.
static void AddCap(std::vector<ProfilePoint>& profile, float radius, float y, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    const int k = top ? i : rings - i;
    const float a =
        std::numbers::pi_v<float> / 2 * static_cast<float>(k) / static_cast<float>(rings);
    const float sign = top ? 1.0f : -1.0f;
    profile.push_back(
        {radius * std::cos(a), y + sign * radius * std::sin(a), std::cos(a), sign * std::sin(a)});
  }
}

MeshData SphereShape(int rings, int segments) {
  std::vector<ProfilePoint> profile;
  AddCap(profile, 0.5f, 0, false, rings / 2);
  AddCap(profile, 0.5f, 0, true, rings / 2);
  return Lathe(profile, segments);
}

MeshData CapsuleShape(int rings, int segments) {
  std::vector<ProfilePoint> profile;
  AddCap(profile, 0.5f, -0.5f, false, rings / 2);
  AddCap(profile, 0.5f, 0.5f, true, rings / 2);
  return Lathe(profile, segments);
}

MeshData PlaneShape() {
  MeshData m;
  AddFace(m, {0, 1, 0}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
  return m;
}

MeshData QuadShape() {
  MeshData m;
  AddFace(m, {0, 0, -1}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
  return m;
}

static Matrix4 Place(Vector3 position, Vector3 scale) {
  return glm::scale(glm::translate(Matrix4(1), position), scale);
}

// A bottle 0.3 across and 0.6 tall: body, shoulder, neck and cap.
static MeshData Bottle() {
  MeshData m;
  m.Append(CylinderShape(), Place({0, -0.1f, 0}, {0.3f, 0.4f, 0.3f}));
  m.Append(SphereShape(), Place({0, 0.1f, 0}, {0.3f, 0.12f, 0.3f}));
  m.Append(CylinderShape(), Place({0, 0.17f, 0}, {0.1f, 0.1f, 0.1f}));
  m.Append(CylinderShape(), Place({0, 0.25f, 0}, {0.13f, 0.1f, 0.13f}));
  return m;
}

// The sellers' composed parts, in metres: legs and shoes from the feet at y = 0, the face and
// the three hair styles from the neck at the head's pivot (facing -z). Fewer facets than the
// products': a seller is many round parts, and smooth shading hides the difference.
static constexpr int kFigureRings = 8, kFigureSegments = 16;

static MeshData SellerLegs() {
  MeshData m;
  for (float x : {-0.085f, 0.085f})
    m.Append(CylinderShape(), Place({x, 0.42f, 0}, {0.14f, 0.84f, 0.15f}));
  return m;
}

static MeshData SellerShoes() {
  MeshData m;
  for (float x : {-0.085f, 0.085f})
    m.Append(BoxShape(), Place({x, 0.03f, -0.03f}, {0.15f, 0.06f, 0.24f}));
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
           Place({0, 0.23f, 0.015f}, {0.36f, 0.28f, 0.35f}));
  m.Append(BoxShape(), Place({0.05f, 0.3f, -0.13f}, {0.22f, 0.07f, 0.09f}));
  return m;
}

static MeshData BeardedHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.25f, 0.02f}, {0.35f, 0.22f, 0.34f}));
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.06f, -0.07f}, {0.28f, 0.18f, 0.22f}));
  return m;
}

static MeshData LongHair() {
  MeshData m;
  m.Append(SphereShape(kFigureRings, kFigureSegments),
           Place({0, 0.22f, 0.03f}, {0.37f, 0.3f, 0.36f}));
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
           Place({0, 0.24f, 0.025f}, {0.355f, 0.25f, 0.345f}));
  for (float side : {-1.0f, 1.0f})
    m.Append(SphereShape(kFigureRings, kFigureSegments),
             Place({side * 0.12f, 0.37f, 0.04f}, {0.15f, 0.15f, 0.15f}));
  return m;
}

// A pod: a flattened capsule with a mouthpiece.
static MeshData Pod() {
  MeshData m;
  m.Append(CapsuleShape(), Place({0, -0.05f, 0}, {0.3f, 0.25f, 0.15f}));
  m.Append(BoxShape(), Place({0, 0.3f, 0}, {0.12f, 0.1f, 0.06f}));
  return m;
}

// A pen: a thin cylinder with a tip.
static MeshData Pen() {
  MeshData m;
  m.Append(CylinderShape(), Place({0, -0.05f, 0}, {0.1f, 0.6f, 0.1f}));
  m.Append(ConeShape(), Place({0, 0.3f, 0}, {0.1f, 0.1f, 0.1f}));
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
