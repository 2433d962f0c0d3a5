#include "render/RenderShaders.h"

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vLight;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLight = uLightViewProjection * world;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vLight;
uniform mediump sampler2DShadow uShadow;
uniform int uShadowOn;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uTowardsLight;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec3 toEye = normalize(uEye - vWorld);
  vec3 n = normalize(vNormal);
  // Surfaces are drawn from both sides: light the side that faces the eye.
  if (dot(n, toEye) < 0.0) n = -n;
  float lightness = 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (uShadowOn == 1 && all(greaterThan(p, vec3(0.0))) && all(lessThan(p, vec3(1.0)))) {
    // Four taps a texel apart soften the shadow's edge.
    vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
    lightness = 0.25 * (texture(uShadow, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z)) +
                        texture(uShadow, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z)));
    lightness = mix(0.35, 1.0, lightness);
  }
  float diffuse = max(dot(n, uTowardsLight), 0.0) * lightness;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  float specular = pow(max(dot(n, normalize(uTowardsLight + toEye)), 0.0), 24.0) * 0.18 * lightness;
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

const char* const kDepthFragment = R"(
void main() {}
)";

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
