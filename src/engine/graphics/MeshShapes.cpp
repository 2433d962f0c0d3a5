/*
 * Builds simple solids and flat shapes as vertices with normals and triangle indices. Flat-sided
 * shapes are put together from four-cornered faces; round ones come from a profile that Lathe
 * turns about the Y axis, with closed ends joined on as discs through Append. Pieces that touch
 * keep their own vertices and normals, so the edge between them stays sharp.
 */
#include "engine/graphics/MeshShapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

void MeshData::Append(const MeshData& other, const Matrix4& placement) {
  // Taken before any vertex is added: joined to a mesh of 50 vertices, index 3 becomes 53. The
  // other mesh must not be this one, as push_back may move the vertices being read.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to the surface under uneven scale; the
  // placement must be invertible, so no axis may be scaled to 0.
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
  // Both triangles share the diagonal from a to c, so the corners must be given in order round the
  // face.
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
  // The last column lies on the first but has its own vertices, so the index sums below need no
  // wrap-around. With 24 segments there are 25 columns, and ring 1, column 2 is vertex 27.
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
  // A ring of no radius (a pole, a disc's centre) makes half its band's triangles of no area,
  // and two equal rings (where two caps meet) the whole band: they would show nothing.
  const auto point = [&](std::uint32_t r) { return std::abs(profile[r].radius) < 1e-6f; };
  for (std::uint32_t r = 0; r + 1 < rings; ++r) {
    // A sphere's two caps both reach the equator at radius 0.5 and height 0, so that band is
    // skipped; a capsule's equators lie at -0.5 and 0.5, and the band between them becomes its
    // straight side.
    if (profile[r].radius == profile[r + 1].radius && profile[r].y == profile[r + 1].y) continue;
    for (std::uint32_t s = 0; s < columns - 1; ++s) {
      const std::uint32_t a = r * columns + s, b = a + 1, c = a + columns, d = c + 1;
      if (!point(r)) {
        for (std::uint32_t i : {a, c, b}) m.indices.push_back(i);
      }
      if (!point(r + 1)) {
        for (std::uint32_t i : {b, c, d}) m.indices.push_back(i);
      }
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

MeshData DiscShape(int segments) {
  return Disc(0.5f, 0, true, segments);
}

MeshData TubeShape(int segments) {
  return Lathe({{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, segments);
}

MeshData ConeShape(int segments) {
  // The radius falls by 0.5 over a height of 1, and (1, 0.5) is the direction at right angles to
  // that slope.
  MeshData m = Lathe({{0.5f, -0.5f, 1, 0.5f}, {0.0f, 0.5f, 1, 0.5f}}, segments);
  m.Append(Disc(0.5f, -0.5f, false, segments), Matrix4(1));
  return m;
}

// Half-sphere rings from the equator (t = 0) to the pole (t = 1), centred at height y.
static void AddCap(std::vector<ProfilePoint>& profile, float radius, float y, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    // The lower cap counts down so that the profile still climbs from bottom to top. With 6 rings,
    // k = 2 is 30 degrees. rings must be at least 1, or the angle becomes 0 / 0.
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

MeshData DomeShape(int rings, int segments) {
  std::vector<ProfilePoint> profile;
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
