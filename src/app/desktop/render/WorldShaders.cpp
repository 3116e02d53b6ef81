#include "app/desktop/render/WorldShaders.h"

namespace cs {

// The lighting both the cubes' and the triangles' vertex shaders share: the sky's ambient,
// graded from the ground's below to the sky's above, and a softer fill from the sun's other
// side; the sun's own light apart, for the shadow map to take away. The cofactor matrix turns
// normals as the inverse transpose does, up to a scale (negative for a mirrored placement).
// Shadow lookups are made a little off the face, so that a face does not shadow itself.
const char* const kVertexLighting = R"(
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uTowardSun;
uniform vec3 uSunColour;
const vec3 kTowardFill = normalize(vec3(-0.5, 0.3, 0.6));
vec3 turnedNormal(mat3 m, vec3 normal) {
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactor * normal) * sign(dot(m[0], cross(m[1], m[2])));
}
vec3 skyLight(vec3 n) {
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    return light + uSunColour * (0.25 * max(dot(n, kTowardFill), 0.0));
}
vec3 sunLight(vec3 colour, vec3 n) {
    return colour * uSunColour * max(dot(n, uTowardSun), 0.0);
}
#ifdef SHADOWED
uniform mat4 uShadowMatrix;
out vec3 vShadowAt;
void placeShadowLookup(vec3 world, vec3 n) {
    vShadowAt = (uShadowMatrix * vec4(world + n * 0.2, 1.0)).xyz * 0.5 + 0.5;
}
#else
void placeShadowLookup(vec3 world, vec3 n) {}
#endif
)";

const char* const kCubeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColour;
layout(location = 7) in vec4 aFlags;
uniform mat4 uViewProjection;
uniform vec3 uEye;
flat out vec4 vLit;
flat out vec3 vSunLit;
flat out vec4 vLampBase;
flat out vec3 vNormal;
out vec3 vFromEye;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = turnedNormal(mat3(model), aNormal);
    vLit = vec4(aColour.rgb * skyLight(n), aColour.a);
    vSunLit = sunLight(aColour.rgb, n);
    vLampBase = vec4(aColour.rgb, aFlags.x);
    vNormal = n;
    vFromEye = world.xyz - uEye;
    placeShadowLookup(world.xyz, n);
    gl_Position = uViewProjection * world;
}
)";

// Lamps fade out smoothly at their range.
const char* const kCubeFragment = R"(#version 330 core
flat in vec4 vLit;
flat in vec3 vSunLit;
flat in vec4 vLampBase;
flat in vec3 vNormal;
in vec3 vFromEye;
uniform vec3 uEye;
uniform vec3 uHaze;
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColour[4];
uniform float uPointRange[4];
#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
in vec3 vShadowAt;
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOWED
    vec3 lit = vLit.rgb + vSunLit * texture(uShadowMap, vShadowAt);
#else
    vec3 lit = vLit.rgb + vSunLit;
#endif
    if (vLampBase.a > 0.5) {
        vec3 world = uEye + vFromEye;
        vec3 light = vec3(0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLamp = uPointPosition[i] - world;
            float near = 1.0 - dot(toLamp, toLamp) / (uPointRange[i] * uPointRange[i]);
            float reach = clamp(near, 0.0, 1.0);
            float facing = 0.2 + 0.8 * max(dot(vNormal, normalize(toLamp)), 0.0);
            light += uPointColour[i] * (reach * reach * facing);
        }
        lit += vLampBase.rgb * light;
    }
    float haze = clamp((length(vFromEye) - 60.0) / 500.0, 0.0, 0.85);
    fragColor = vec4(mix(lit, uHaze, haze), vLit.a);
}
)";

// The shadow map's depth: the solid cubes seen from the sun.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uShadowMatrix;
void main() {
    gl_Position = uShadowMatrix * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

const char* const kShadowFragment = R"(#version 330 core
void main() {}
)";

// A triangle mesh (a swept road) is lit at its vertices, which are close enough together for
// the sun's and lamps' light to vary smoothly between them; one seen from both sides is lit on
// the side in view. It is painted in its vertices' colours, but for a vertex whose red is
// negative: that names a paint slot (a car's body and lamps) coloured by the draw, and glowing
// by its share of unlit colour. The alpha (the blur's mask) is the vertex's times uMask.
const char* const kTriangleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform int uTwoSided;
uniform vec3 uSlotColour[3];
uniform float uSlotGlow[3];
uniform float uMask;
uniform float uGlow;
uniform int uPointCount;
uniform vec3 uPointPosition[4];
uniform vec3 uPointColour[4];
uniform float uPointRange[4];
out vec4 vLit;
out vec3 vSunLit;
out vec3 vFromEye;
const vec3 kGlowColour = vec3(1.0, 0.86, 0.56);
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = turnedNormal(mat3(uModel), aNormal);
    if (uTwoSided != 0 && dot(n, uEye - world.xyz) < 0.0) {
        n = -n;
    }
    vec3 light = skyLight(n);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLamp = uPointPosition[i] - world.xyz;
        float near = 1.0 - dot(toLamp, toLamp) / (uPointRange[i] * uPointRange[i]);
        float reach = clamp(near, 0.0, 1.0);
        float facing = 0.2 + 0.8 * max(dot(n, normalize(toLamp)), 0.0);
        light += uPointColour[i] * (reach * reach * facing);
    }
    // A car's paint slots carry their colour and glow; otherwise a vertex alpha under 0.35
    // marks a surface that always glows, under 0.75 one that glows after dark (lamp glass,
    // windows).
    int slot = aColour.r < 0.0 ? int(-aColour.r - 0.5) : -1;
    vec3 base = slot >= 0 ? uSlotColour[slot] : aColour.rgb;
    float glow = slot >= 0 ? uSlotGlow[slot]
                           : (aColour.a < 0.35 ? 1.0 : (aColour.a < 0.75 ? uGlow : 0.0));
    vec3 glowColour = slot >= 0 ? base : kGlowColour;
    float alpha = aColour.a < 0.75 ? 1.0 : aColour.a;
    vLit = vec4(mix(base * light, glowColour, glow), alpha * uMask);
    vSunLit = sunLight(base, n) * (1.0 - glow);
    vFromEye = world.xyz - uEye;
    placeShadowLookup(world.xyz, n);
    gl_Position = uViewProjection * world;
}
)";

const char* const kTriangleFragment = R"(#version 330 core
in vec4 vLit;
in vec3 vSunLit;
in vec3 vFromEye;
uniform vec3 uHaze;
#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
in vec3 vShadowAt;
#endif
out vec4 fragColor;
void main() {
#ifdef SHADOWED
    vec3 lit = vLit.rgb + vSunLit * texture(uShadowMap, vShadowAt);
#else
    vec3 lit = vLit.rgb + vSunLit;
#endif
    float haze = clamp((length(vFromEye) - 60.0) / 500.0, 0.0, 0.85);
    fragColor = vec4(mix(lit, uHaze, haze), vLit.a);
}
)";

const char* const kShadowTriangleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uShadowMatrix;
uniform mat4 uModel;
void main() {
    gl_Position = uShadowMatrix * (uModel * vec4(aPosition, 1.0));
}
)";

namespace {

std::string afterVersion(const char* source, const char* lines) {
    const std::string text = source;
    const std::size_t cut = text.find('\n') + 1;
    return text.substr(0, cut) + lines + text.substr(cut);
}

}  // namespace

std::string withShadows(const char* source) {
    return afterVersion(source, "#define SHADOWED 1\n");
}

std::string withLighting(const char* source) {
    return afterVersion(source, kVertexLighting);
}

// On the far plane a pixel's point moves linearly across the screen, so the view ray through
// each corner of the screen-covering triangle interpolates to the ray through every pixel.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
noperspective out vec3 vRay;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vec2 screen = corner * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(screen, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(screen, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(screen, 1.0, 1.0);
}
)";

// The sun's (or moon's) disc with a glow round it, and after dark a field of stars: a cell of
// the view directions' grid holds a star when its hash falls high enough.
const char* const kSkyFragment = R"(#version 330 core
noperspective in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uTowardSun;
uniform vec3 uDisc;
uniform float uStars;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    float toSun = max(dot(ray, uTowardSun), 0.0);
    sky += uDisc * (smoothstep(0.9990, 0.9994, toSun) + 0.22 * pow(toSun, 48.0));
    if (uStars > 0.0 && up > 0.05) {
        vec3 cell = floor(ray * 260.0);
        float star = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
        sky += vec3(step(0.9975, star) * uStars * smoothstep(0.05, 0.3, up));
    }
    vec3 below = mix(uHorizon, uHorizon * 0.55, smoothstep(0.0, 0.3, -up));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

const char* const kBlobVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;
uniform mat4 uViewProjection;
out vec2 vAcross;
flat out float vStrength;
void main() {
    vAcross = aShape.xy;
    vStrength = aShape.z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kBlobFragment = R"(#version 330 core
in vec2 vAcross;
flat in float vStrength;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.35, 1.0, length(vAcross));
    fragColor = vec4(0.0, 0.0, 0.0, vStrength * fade);
}
)";

}  // namespace cs
