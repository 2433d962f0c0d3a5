#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/picking/Camera.h"
#include "render/RenderPasses.h"
#include "render/SceneRenderer.h"

static constexpr int kPuffsPerSystem = 10;

// A small hash of an index, in [0, 1): puffs differ from each other but not from run to run.
static float Scatter(int i, int salt) {
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// Soft puffs that rise, spread and fade, placed by the system's own time so that a replay draws
// the same smoke.
void SceneRenderer::CollectParticles(const GameObject& object, const Camera& camera) {
  const auto* system = object.GetComponent<ParticleSystem>();
  const float t = static_cast<float>(system->time());
  const float duration = std::max(system->duration, 0.1f);
  const float life = std::min(1.6f, duration);
  const Vector3 origin = object.transform().position();
  const float scale = std::max(object.transform().lossyScale().x, 0.05f);
  const Quaternion facing = camera.transform().rotation();
  const Vector3 right = facing * Vector3(1, 0, 0), up = facing * Vector3(0, 1, 0);
  for (int i = 0; i < kPuffsPerSystem; ++i) {
    const float born =
        (duration - life) * static_cast<float>(i) / kPuffsPerSystem + 0.05f * Scatter(i, 1);
    float age = t - born;
    if (system->loop) age = std::fmod(age + duration, duration);
    if (age < 0 || age >= life) continue;
    const float k = age / life;
    const Vector3 drift{(Scatter(i, 2) - 0.5f) * 0.5f, 0.35f + 0.3f * Scatter(i, 3),
                        (Scatter(i, 4) - 0.5f) * 0.3f};
    const Vector3 centre = origin + (up * 0.25f + drift * age * 0.7f) * scale;
    const float half = scale * (0.12f + 0.35f * k);
    const Vector3 r = right * half, u = up * half;
    const Vector4 color{0.92f, 0.9f, 1.0f, 0.55f * (1 - k) * std::min(1.0f, age * 8)};
    AddQuad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, {0, 0, 1, 1}, color,
            kQuadKindSoft);
  }
}
