/*
 * Holds the GLSL for three programs: lit meshes, depth for the shadow map, and quads.
 * SceneRenderer's constructor compiles them in pairs and looks uniforms up by name, so a renamed
 * uniform must change there as well. Each pair's out and in variables must also match.
 */
#include "render/RenderShaders.h"

// The light's clip range of -1 to 1 becomes 0 to 1 in vLight, as the shadow lookup needs.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
uniform vec3 uTowardsLight;
uniform vec3 uEye;
out vec3 vNormal;
out vec3 vToEye;
out vec3 vHalf;
out vec3 vLight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vToEye = uEye - world.xyz;
  // The highlight's half vector, per corner: it turns slowly across a surface.
  vHalf = normalize(uTowardsLight + normalize(vToEye));
  // The shadow map's coordinates (the light's projection is orthographic: no divide).
  vLight = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// A full shadow leaves 0.35 of the key light and highlight, while points outside the map count as
// lit. Ambient blends by the normal's height: n.y = 0 gives half ground, half sky. The highlight
// and emission are not tinted by uColor, and the sum is capped at 1.
const char* const kLitFragment = R"(
in vec3 vNormal;
in vec3 vToEye;
in vec3 vHalf;
in vec3 vLight;
uniform mediump sampler2DShadow uShadow;
uniform int uShadowOn;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uTowardsLight;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  // Surfaces are drawn from both sides: light the side that faces the eye.
  if (dot(n, vToEye) < 0.0) n = -n;
  float facing = dot(n, uTowardsLight);
  float lightness = 1.0;
  // Only what faces the key light can be in a shadow of it. One tap: the sampler compares and
  // filters the four texels around it, which softens the shadow's edge.
  if (facing > 0.0 && uShadowOn == 1 && all(greaterThan(vLight, vec3(0.0))) &&
      all(lessThan(vLight, vec3(1.0)))) {
    lightness = mix(0.35, 1.0, texture(uShadow, vLight));
  }
  float diffuse = max(facing, 0.0) * lightness;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  // The highlight's power of 24, by squaring.
  float h = max(dot(n, normalize(vHalf)), 0.0);
  float h2 = h * h;
  float h8 = h2 * h2 * h2 * h2;
  float specular = h8 * h8 * h8 * 0.18 * lightness;
  vec3 lit = uColor.rgb * (ambient + uKey * diffuse) + uKey * specular + uEmission;
  fragColor = vec4(min(lit, vec3(1.0)), uColor.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty because the depth is written without any colour output.
const char* const kDepthFragment = R"(
void main() {}
)";

// Adding 0.5 before the cast rounds the kind, so a float slightly under 1 still gives 1.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
flat out int vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = int(aKind + 0.5);
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Glyphs take only their coverage from the red channel. Puffs sample nothing and need uv from 0 to
// 1: halfway from centre to edge d is 0.5, soft is 0.5 and the alpha is scaled by 0.25; from d = 1
// outwards it is zero.
const char* const kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in int vKind;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
  if (vKind == 0) {
    fragColor = texture(uSprites, vUv) * vColor;
  } else if (vKind == 1) {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).r);
  } else {
    float d = length(vUv * 2.0 - 1.0);
    float soft = 1.0 - smoothstep(0.0, 1.0, d);
    fragColor = vec4(vColor.rgb, vColor.a * soft * soft);
  }
}
)";
