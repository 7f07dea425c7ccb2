#include "platform/desktop/shaders.hpp"

namespace engine::shaders {

// Lit meshes, drawn instanced: each instance brings its model matrix, colour and texture
// offset and scale. Software GL pays for every value handed from vertex to pixel and for every
// step per pixel, so the work is done per vertex where that gives the same picture: the shapes
// are flat-shaded, so lighting per vertex is exact, and the haze changes slowly enough (the
// ground plane is a grid for it). A pixel only reads its texture (in the TEXTURED variant: most
// of the farm is plain colour) and, on ground-like shapes (the GRAIN variant), the grain that
// keeps fields and lawns from looking flat. Both only scale the colour, and the haze after them
// is linear in it, so the vertex hands over the colour already scaled for the haze (vScale): a
// pixel is vScale times its texture and grain, plus the haze's colour times the haze. With
// neither, that is the same all over a triangle, and so is the dim. Every value handed over
// costs each pixel, so they are packed tight.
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
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uFogDensity;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uDim;  // a dim over the whole window: colour * w + rgb
out vec4 vScale;  // colour times light, kept from the haze; and alpha
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef GRAIN
out vec4 vDetail;  // grain position (xy), grain strength, haze
#elif defined(TEXTURED)
out float vHaze;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 linear = mat3(model);
    vec3 squared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]),
                        dot(linear[2], linear[2]));
    vec3 n = normalize(linear * (aNormal / max(squared, vec3(1e-8))));
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * diffuse;
    vec3 toCamera = world.xyz - uCameraPosition;
    float haze = 1.0 - exp2(-1.4427 * dot(toCamera, toCamera) * uFogDensity * uFogDensity);
    vec3 shade = iColor.rgb * light;
#if defined(TEXTURED) || defined(GRAIN)
    vScale = vec4(shade * (1.0 - haze), iColor.a);
#else
    vScale = vec4(min(mix(shade, uFogColor, haze), 1.0) * uDim.w + uDim.rgb, iColor.a);
#endif
#ifdef TEXTURED
    vUv = aUv * iUv.zw + iUv.xy;
#endif
#ifdef GRAIN
    vDetail = vec4(world.xz * 0.045, smoothstep(0.6, 0.95, n.y), haze);
#elif defined(TEXTURED)
    vHaze = haze;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vScale;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef GRAIN
in vec4 vDetail;
#define vHaze vDetail.w
#elif defined(TEXTURED)
in float vHaze;
#endif
uniform sampler2D uTexture;
uniform sampler2D uGrain;
uniform highp vec3 uFogColor;  // shared with the vertex shader, so as precise
uniform highp vec4 uDim;
out vec4 fragColor;
void main() {
#if defined(TEXTURED) || defined(GRAIN)
    vec4 color = vScale;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef GRAIN
    // Where the shape faces up, the colour is scaled by 0.86 to 1.14 as the grain goes 0 to 1.
    color.rgb *= 1.0 + vDetail.z * (0.28 * texture(uGrain, vDetail.xy).r - 0.14);
#endif
    fragColor = vec4(min(color.rgb + uFogColor * vHaze, 1.0) * uDim.w + uDim.rgb, color.a);
#else
    fragColor = vScale;
#endif
}
)";

// The sky: a sphere of directions drawn at the far plane behind everything. The gradient and
// the sun's glow are worked out per vertex; a pixel only reads the clouds and looks for the
// sun's disc, in the SUN_DISC variant: the one drawn while the sun is in view, since looking for
// it costs every pixel of sky. "_Rotation" turns the clouds around the vertical axis.
//
// Every scene shader ends with uDim, the widgets' full-window dim (ScreenDim) taken out of
// them, applied to the colour as the window would keep it (at most 1), as the dim would have
// been; where a colour is made per vertex, so is the dim.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aDirection;
uniform mat4 uSkyViewProjection;
uniform float uRotation;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;
out vec3 vColor;
#ifdef SUN_DISC
out vec3 vDirection;
#endif
out vec2 vCloudUv;
out float vCloudCover;
void main() {
    vec3 d = aDirection;
    float height = d.y;
    vec3 color = height > 0.0 ? mix(uHorizon, uZenith, pow(clamp(height, 0.0, 1.0), 0.6))
                              : mix(uHorizon, uGround, clamp(-height * 4.0, 0.0, 1.0));
    float sun = max(dot(d, -uSunDirection), 0.0);
    color += vec3(1.0, 0.92, 0.7) * pow(sun, 12.0) * 0.18;
    vColor = color * uTint.rgb;
    float angle = radians(uRotation);
    vec3 turned = vec3(cos(angle) * d.x - sin(angle) * d.z, d.y,
                       sin(angle) * d.x + cos(angle) * d.z);
    vCloudUv = turned.xz / (max(turned.y, 0.0) + 0.12) * 0.126;
    vCloudCover = smoothstep(0.01, 0.25, height) * 0.85;
#ifdef SUN_DISC
    vDirection = d;
#endif
    gl_Position = (uSkyViewProjection * vec4(d, 0.0)).xyww;
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vColor;
#ifdef SUN_DISC
in vec3 vDirection;
#endif
in vec2 vCloudUv;
in float vCloudCover;
uniform vec3 uSunDirection;
uniform sampler2D uNoise;
uniform vec4 uDim;
out vec4 fragColor;
void main() {
    vec3 color = vColor;
#ifdef SUN_DISC
    float sun = dot(normalize(vDirection), -uSunDirection);
    color += vec3(1.0, 0.95, 0.8) * smoothstep(0.9990, 0.9996, sun);
#endif
    float cover = smoothstep(0.5, 0.75, texture(uNoise, vCloudUv).r);
    color = mix(color, vec3(1.0, 1.0, 0.98), cover * vCloudCover);
    fragColor = vec4(min(color, 1.0) * uDim.w + uDim.rgb, 1.0);
}
)";

// Sprites, line ribbons, particles and blob shadows: world-space vertices with colour, fogged
// like the meshes. Their quads are small, so the haze is worked out per vertex. Sprites read
// their texture; the others need none, and software GL pays far more for a texture read than
// for the few steps that give the same picture: a ribbon is its colour (PLAIN), and a shadow
// spot (SPOT, a solid core with a soft rim) or a puff (PUFF, fading all the way out) is its
// colour with an opacity worked out from the distance to the quad's centre. Without a texture
// the colour is the same all over a quad, so the haze and the dim are mixed in per vertex.
const char* const kBatchVertex = R"(#version 300 es
#if defined(SPOT) || defined(PUFF) || defined(PLAIN)
#define COLOUR_PER_VERTEX
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform vec4 uDim;
out vec2 vUv;
out vec4 vColor;
#ifndef COLOUR_PER_VERTEX
out float vFog;
#endif
void main() {
    vec3 toCamera = aPosition - uCameraPosition;
    float fog = 1.0 - exp2(-1.4427 * dot(toCamera, toCamera) * uFogDensity * uFogDensity);
#ifdef COLOUR_PER_VERTEX
    vUv = aUv * 2.0 - 1.0;  // the quad's centre at 0, its edges at -1 and 1
    vColor = vec4(min(mix(aColor.rgb, uFogColor, fog), 1.0) * uDim.w + uDim.rgb, aColor.a);
#else
    vUv = aUv;
    vColor = aColor;
    vFog = fog;
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kBatchFragment = R"(#version 300 es
#if defined(SPOT) || defined(PUFF) || defined(PLAIN)
#define COLOUR_PER_VERTEX
#endif
precision mediump float;
in vec2 vUv;
in vec4 vColor;
#ifndef COLOUR_PER_VERTEX
in float vFog;
#endif
uniform sampler2D uTexture;
uniform highp vec3 uFogColor;  // shared with the vertex shader, so as precise
uniform float uAlphaCutoff;
uniform highp vec4 uDim;
out vec4 fragColor;
void main() {
#if defined(SPOT)
    // As BlobShadows::opacity. Shadow spots are drawn as the polygon around the part of them at
    // least uAlphaCutoff opaque and keep a pixel from the others with the stencil: they throw
    // no pixel away, so software GL tests depth and stencil before shading, and pixels hidden
    // or already shadowed cost next to nothing. What little of the polygon is fainter than the
    // cutoff is left clear.
    float t = clamp((1.0 - length(vUv)) / 0.55, 0.0, 1.0);
    float alpha = vColor.a * t * t * (3.0 - 2.0 * t);
    fragColor = vec4(vColor.rgb, alpha < uAlphaCutoff ? 0.0 : alpha);
#elif defined(PUFF)
    float fade = clamp(1.0 - length(vUv), 0.0, 1.0);
    float alpha = vColor.a * fade * fade;
#elif defined(PLAIN)
    float alpha = vColor.a;
#endif
#if defined(PUFF) || defined(PLAIN)
    if (alpha < uAlphaCutoff) discard;
    fragColor = vec4(vColor.rgb, alpha);
#elif !defined(SPOT)
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a < uAlphaCutoff) discard;
    fragColor = vec4(min(mix(color.rgb, uFogColor, vFog), 1.0) * uDim.w + uDim.rgb, color.a);
#endif
}
)";

// Widgets: screen pixels, one texture per batch. Glyph atlases are one channel, read as
// coverage in the COVERAGE variant; the plain one is texture times colour, the form software GL
// draws fastest.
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
out vec4 fragColor;
void main() {
#ifdef COVERAGE
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

// The scene, drawn offscreen, over the whole window: a rectangle of two triangles made from the
// vertex number alone (software GL copies rectangles it recognises row by row).
const char* const kUpscaleVertex = R"(#version 300 es
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                 vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
void main() {
    vec2 corner = kCorners[gl_VertexID];
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The scene, opaque.
const char* const kUpscaleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// The widget layer over the window, texel for texel, in the rectangles the widgets drew on; it
// holds colour already multiplied by coverage. The plain read is the form software GL blends
// without running a shader per pixel.
const char* const kLayerVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uScreen;
uniform vec2 uInverseSize;
out vec2 vUv;
void main() {
    vUv = aPosition * uInverseSize;
    gl_Position = uScreen * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kLayerFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() {
    fragColor = texture(uLayer, vUv);
}
)";

}  // namespace engine::shaders
