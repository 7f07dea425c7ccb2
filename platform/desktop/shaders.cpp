#include "platform/desktop/shaders.hpp"

namespace engine::shaders {

// Lit meshes, drawn instanced: each instance brings its model matrix, colour and texture
// offset and scale. Surfaces facing up get a little noise so fields and lawns do not look flat.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 linear = mat3(model);
    vec3 squared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]),
                        dot(linear[2], linear[2]));
    vNormal = linear * (aNormal / max(squared, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv * iUv.zw + iUv.xy;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform sampler2D uNoise;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 n = normalize(vNormal);
    float up = clamp(n.y, 0.0, 1.0);
    float grain = texture(uNoise, vWorld.xz * 0.011).r * 0.55 + texture(uNoise, vWorld.xz * 0.09).g * 0.45;
    albedo.rgb *= mix(1.0, 0.86 + 0.26 * grain, smoothstep(0.6, 0.95, up));
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 lit = albedo.rgb * (ambient + uSunColor * diffuse);
    float distance = length(vWorld - uCameraPosition);
    float fog = 1.0 - exp(-pow(distance * uFogDensity, 2.0));
    fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), albedo.a);
}
)";

// The sky: one triangle over the screen; each pixel's view ray picks a gradient colour, a sun
// and a drifting layer of clouds. "_Rotation" turns the clouds around the vertical axis.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uTanHalf;
uniform float uRotation;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;
uniform sampler2D uNoise;
out vec4 fragColor;
float clouds(vec2 p) {
    return texture(uNoise, p * 0.09).r * 0.8 + texture(uNoise, p * 0.31).g * 0.2;
}
void main() {
    vec3 ray = normalize(uForward + vNdc.x * uTanHalf.x * uRight + vNdc.y * uTanHalf.y * uUp);
    float angle = radians(uRotation);
    vec3 turned = vec3(cos(angle) * ray.x - sin(angle) * ray.z, ray.y,
                       sin(angle) * ray.x + cos(angle) * ray.z);
    float height = ray.y;
    vec3 color = height > 0.0 ? mix(uHorizon, uZenith, pow(clamp(height, 0.0, 1.0), 0.6))
                              : mix(uHorizon, uGround, clamp(-height * 4.0, 0.0, 1.0));
    float sun = max(dot(ray, -uSunDirection), 0.0);
    color += vec3(1.0, 0.92, 0.7) * (pow(sun, 900.0) * 1.5 + pow(sun, 12.0) * 0.18);
    if (height > 0.01) {
        vec2 plane = turned.xz / (turned.y + 0.12) * 1.4;
        float cover = smoothstep(0.5, 0.75, clouds(plane));
        float fade = smoothstep(0.01, 0.25, height);
        color = mix(color, vec3(1.0, 1.0, 0.98), cover * fade * 0.85);
    }
    fragColor = vec4(color * uTint.rgb, 1.0);
}
)";

// Sprites, line ribbons, particles and blob shadows: world-space vertices with colour and one
// texture per batch, fogged like the meshes.
const char* const kBatchVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kBatchFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform float uAlphaCutoff;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a < uAlphaCutoff) discard;
    float distance = length(vWorld - uCameraPosition);
    float fog = 1.0 - exp(-pow(distance * uFogDensity, 2.0));
    fragColor = vec4(mix(color.rgb, uFogColor, clamp(fog, 0.0, 1.0)), color.a);
}
)";

// Widgets: screen pixels, one texture per batch. Glyph atlases are one channel, read as
// coverage when uCoverage is 1.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uScreen * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 sampled = mix(texel, vec4(1.0, 1.0, 1.0, texel.r), uCoverage);
    fragColor = sampled * vColor;
}
)";

}  // namespace engine::shaders
