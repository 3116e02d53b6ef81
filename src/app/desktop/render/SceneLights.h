#pragma once

#include <array>
#include <vector>

#include "app/desktop/render/SkyColours.h"
#include "engine/Math.h"

namespace cs {

class Engine;

inline constexpr int kMaxPointLights = 4;

// The lights the world's surfaces are shaded with this frame; point lights as uniform arrays.
struct LightRig {
    Vec3 towardSun;  // unit length
    Vec3 sunColour;  // colour × intensity
    int pointCount = 0;
    std::array<float, 3 * kMaxPointLights> pointPositions{};
    std::array<float, 3 * kMaxPointLights> pointColours{};
    std::array<float, kMaxPointLights> pointRanges{};
};

class Light;

// The scene's first enabled directional light as the sun (without one, a sun as bright as the
// sky) and the enabled point lights that reach nearest to `eye`. `scratch` holds the lights
// found, kept from frame to frame so that the search allocates nothing.
LightRig lightRigOf(Engine& engine, Vec3 eye, const SkyColours& sky, std::vector<Light*>& scratch);

// Whether a lamp of the rig reaches into the sphere.
bool lampsReach(const LightRig& rig, Vec3 centre, float radius);

}  // namespace cs
