/*
 * Collects a frame's lights from the scene's objects into a LightRig of one sun and at most
 * kMaxPointLights lamps. lightRigOf fills the caller's scratch list with the enabled lights and
 * picks the sun from it. Only then may placeLamps run, since it strips everything but point lights
 * from the same list. lampsReach works on the finished rig alone, so it can be asked about many
 * spheres without touching the scene again.
 */
#include "app/desktop/render/SceneLights.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

constexpr float kSunStrength = 0.85f;

Vec3 unit(Vec3 v) {
    // A zero vector has no direction to scale, so it becomes straight up instead of dividing by
    // zero.
    const float length = v.length();
    return length > 0.0f ? v * (1.0f / length) : Vec3{0, 1, 0};
}

Vec3 lightColour(const Light& light) {
    return rgb(light.color) * light.intensity;
}

void findEnabledLights(Engine& engine, std::vector<Light*>& lights) {
    lights.clear();
    engine.scenes().forEachRoot(
        [&](GameObject& root) { root.GetComponentsInChildren(lights, false); });
    // Lights without intensity go too, so that a dark one can neither be taken as the sun nor use
    // up a lamp's place.
    std::erase_if(lights, [](const Light* light) {
        return !light->isActiveAndEnabled() || light->intensity <= 0.0f;
    });
}

void placeSun(LightRig& rig, const std::vector<Light*>& lights, const SkyColours& sky) {
    for (const Light* light : lights) {
        if (light->type == LightType::Directional) {
            // The light's forward points the way it shines; the rig wants the opposite, from the
            // surface to the sun.
            rig.towardSun = unit(light->transform().forward() * -1.0f);
            rig.sunColour = lightColour(*light) * kSunStrength;
            return;
        }
    }
    rig.towardSun = sky.towardSun;
    rig.sunColour = sky.sunColour;
}

void putVec3(std::array<float, 3 * kMaxPointLights>& out, std::size_t index, Vec3 v) {
    out[3 * index] = v.x;
    out[3 * index + 1] = v.y;
    out[3 * index + 2] = v.z;
}

// How far outside its reach the eye is: lamps the eye stands in come first.
float reachFrom(const Light& light, Vec3 eye) {
    // Negative inside the reach: a lamp 10 away with range 12 gives -2 and comes before one 3 away
    // with range 1, which gives 2.
    return (light.transform().position() - eye).length() - light.range;
}

// Leaves only the lamps in `lights`.
void placeLamps(LightRig& rig, std::vector<Light*>& lights, Vec3 eye) {
    std::erase_if(lights, [](const Light* light) {
        return light->type != LightType::Point || light->range <= 0.0f;
    });
    const auto count = std::min<std::size_t>(lights.size(), kMaxPointLights);
    // Only the first `count` places are put in order; the lamps behind them stay unsorted and are
    // not read.
    std::partial_sort(
        lights.begin(), lights.begin() + static_cast<std::ptrdiff_t>(count), lights.end(),
        [eye](const Light* a, const Light* b) { return reachFrom(*a, eye) < reachFrom(*b, eye); });
    for (std::size_t i = 0; i < count; ++i) {
        putVec3(rig.pointPositions, i, lights[i]->transform().position());
        putVec3(rig.pointColours, i, lightColour(*lights[i]));
        rig.pointRanges[i] = lights[i]->range;
    }
    rig.pointCount = static_cast<int>(count);
}

}  // namespace

LightRig lightRigOf(Engine& engine, Vec3 eye, const SkyColours& sky, std::vector<Light*>& scratch) {
    findEnabledLights(engine, scratch);
    LightRig rig;
    placeSun(rig, scratch, sky);
    placeLamps(rig, scratch, eye);
    return rig;
}

bool lampsReach(const LightRig& rig, Vec3 centre, float radius) {
    for (int i = 0; i < rig.pointCount; ++i) {
        const auto at = static_cast<std::size_t>(3 * i);
        const Vec3 lamp{rig.pointPositions[at], rig.pointPositions[at + 1],
                        rig.pointPositions[at + 2]};
        const float reach = rig.pointRanges[static_cast<std::size_t>(i)] + radius;
        const Vec3 apart = lamp - centre;
        // Squares are compared to spare a root: range 8 and radius 2 reach 10, so a lamp 9 away
        // passes with 81 < 100. Merely touching does not count.
        if (dot(apart, apart) < reach * reach) {
            return true;
        }
    }
    return false;
}

}  // namespace cs
