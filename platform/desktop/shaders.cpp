#include "platform/desktop/shaders.hpp"

namespace engine::shaders {

// Lit meshes, drawn instanced: each instance brings its model matrix, colour and texture
// offset and scale. Software GL pays for every value handed from vertex to pixel and for every
// step per pixel, so the work is done per vertex where that gives the same picture: the shapes
// are flat-shaded, so lighting per vertex is exact, and the haze changes slowly enough (the
// ground plane is a grid for it). A pixel only reads its texture (in the TEXTURED variant: most
// of the farm is plain colour) and, on ground-like shapes (the GRAIN variant), the grain that
// keeps fields and lawns from looking flat. With neither, a triangle's colour is the same all
// over, so even the haze is mixed in per vertex (exactly: the mix is linear in the haze) and a
// pixel only takes the colour it is handed.
const char* const kMeshVertex = R"(#version 300 es
#if !defined(TEXTURED) && !defined(GRAIN)
#define HAZE_PER_VERTEX
#endif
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
out vec4 vShade;   // colour times light, and alpha
out vec4 vDetail;  // grain position (xy), grain strength, haze
out vec2 vUv;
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
#ifdef HAZE_PER_VERTEX
    vShade = vec4(mix(iColor.rgb * light, uFogColor, haze) * uDim.w + uDim.rgb, iColor.a);
#else
    vShade = vec4(iColor.rgb * light, iColor.a);
    vDetail = vec4(world.xz * 0.045, smoothstep(0.6, 0.95, n.y), haze);
#endif
    vUv = aUv * iUv.zw + iUv.xy;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
#if !defined(TEXTURED) && !defined(GRAIN)
#define HAZE_PER_VERTEX
#endif
precision highp float;
in vec4 vShade;
in vec4 vDetail;
in vec2 vUv;
uniform sampler2D uTexture;
uniform sampler2D uGrain;
uniform vec3 uFogColor;
uniform vec4 uDim;
out vec4 fragColor;
void main() {
#ifdef HAZE_PER_VERTEX
    fragColor = vShade;
#else
    vec4 color = vShade;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef GRAIN
    color.rgb *= mix(1.0, 0.86 + 0.28 * texture(uGrain, vDetail.xy).r, vDetail.z);
#endif
    fragColor = vec4(mix(color.rgb, uFogColor, vDetail.w) * uDim.w + uDim.rgb, color.a);
#endif
}
)";

// The sky: a sphere of directions drawn at the far plane behind everything. The gradient and
// the sun's glow are worked out per vertex; a pixel only reads the clouds and looks for the
// sun's disc. "_Rotation" turns the clouds around the vertical axis.
//
// Every scene shader ends with uDim, the widgets' full-window dim (ScreenDim) taken out of
// them; where a colour is made per vertex, so is the dim.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aDirection;
uniform mat4 uSkyViewProjection;
uniform float uRotation;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;
uniform vec4 uDim;
out vec3 vColor;
out vec3 vDirection;
out vec2 vCloudUv;
out float vCloudCover;
void main() {
    vec3 d = aDirection;
    float height = d.y;
    vec3 color = height > 0.0 ? mix(uHorizon, uZenith, pow(clamp(height, 0.0, 1.0), 0.6))
                              : mix(uHorizon, uGround, clamp(-height * 4.0, 0.0, 1.0));
    float sun = max(dot(d, -uSunDirection), 0.0);
    color += vec3(1.0, 0.92, 0.7) * pow(sun, 12.0) * 0.18;
    vColor = color * uTint.rgb * uDim.w + uDim.rgb;
    float angle = radians(uRotation);
    vec3 turned = vec3(cos(angle) * d.x - sin(angle) * d.z, d.y,
                       sin(angle) * d.x + cos(angle) * d.z);
    vCloudUv = turned.xz / (max(turned.y, 0.0) + 0.12) * 0.126;
    vCloudCover = smoothstep(0.01, 0.25, height) * 0.85;
    vDirection = d;
    gl_Position = (uSkyViewProjection * vec4(d, 0.0)).xyww;
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vColor;
in vec3 vDirection;
in vec2 vCloudUv;
in float vCloudCover;
uniform vec3 uSunDirection;
uniform sampler2D uNoise;
uniform vec4 uDim;
out vec4 fragColor;
void main() {
    vec3 color = vColor;
    float sun = dot(normalize(vDirection), -uSunDirection);
    color += vec3(1.0, 0.95, 0.8) * uDim.w * smoothstep(0.9990, 0.9996, sun);
    float cover = smoothstep(0.5, 0.75, texture(uNoise, vCloudUv).r);
    vec3 cloud = vec3(1.0, 1.0, 0.98) * uDim.w + uDim.rgb;
    fragColor = vec4(mix(color, cloud, cover * vCloudCover), 1.0);
}
)";

// Sprites, line ribbons, particles and blob shadows: world-space vertices with colour and one
// texture per batch, fogged like the meshes. Their quads are small, so the haze is worked out
// per vertex.
const char* const kBatchVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec3 toCamera = aPosition - uCameraPosition;
    vFog = 1.0 - exp2(-1.4427 * dot(toCamera, toCamera) * uFogDensity * uFogDensity);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kBatchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform float uAlphaCutoff;
uniform vec4 uDim;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a < uAlphaCutoff) discard;
    fragColor = vec4(mix(color.rgb, uFogColor, vFog) * uDim.w + uDim.rgb, color.a);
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
