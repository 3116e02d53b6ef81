#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "scenes/levels/LevelDescription.h"

namespace cs {

class StuntEnabler;

// Where the road is at some point: its surface on the centre line, its heading (degrees about
// +Y; 0 runs along +Z) and its width.
struct RoadPose {
    Vec3 position;
    float heading = 0;
    float width = 0;
    Vec3 surfaceUp{0, 1, 0};  // the road's normal: upside down at a loop's top

    Vec3 forward() const;
    Vec3 right() const;
    Quat rotation() const { return Quat::axisAngle({0, 1, 0}, heading); }
    // `along` ahead, `across` towards +X and `up` off the surface, along its normal.
    Vec3 offset(float along, float across, float up) const;
};

float headingOf(Vec3 direction);

// A box: its centre, rotation and size, in its parent's coordinates. Every box of a level is a
// unit box scaled by its transform; colliders keep their unit size.
struct BoxPose {
    Vec3 centre;
    Quat rotation;
    Vec3 size{1, 1, 1};
};

GameObject& addSolidBox(GameObject& parent, std::string name, const BoxPose& box, Color color);
GameObject& addTriggerBox(GameObject& parent, std::string name, std::string tag,
                          const BoxPose& box);
void paint(GameObject& object, Color color);

// A slab of road whose top runs along the centre line from `from` to `to`, reaching `extend`
// past both ends so neighbouring slabs overlap.
struct Slab {
    Vec3 from;
    Vec3 to;
    float width = 0;
    float thickness = 0;
    float extend = 0;
};
GameObject& addRoadSlab(GameObject& parent, const Slab& slab, Color color);
// A low wall along one edge of a slab (`side` -1 its left, 1 its right, facing from `from` to
// `to`), standing `height` above the road's surface, its inner face on the road's edge.
GameObject& addEdgeBarrier(GameObject& parent, const Slab& slab, float side, float height,
                           Color color);

// Pick-ups and markers, standing on the road at `at`.
void addCoin(GameObject& parent, const RoadPose& at);
void addNos(GameObject& parent, const RoadPose& at);
void addCheckpoint(GameObject& parent, const RoadPose& at);
void addSpeedZoneGate(GameObject& parent, const RoadPose& at, std::string name);
void addSpeedBump(GameObject& parent, const RoadPose& at);
StuntEnabler& addStuntZone(GameObject& parent, const RoadPose& at);
void addHurdle(GameObject& parent, const RoadPose& at);
void addFinish(GameObject& parent, const RoadPose& at);
// The finish camera's place, from the finish line's middle, looking back at the line.
void addFinishCamera(GameObject& parent, const RoadPose& finish, const FinishCamera& camera);
// A crash zone: everything inside ends the run.
void addCrashZone(GameObject& parent, std::string name, const BoxPose& box);

}  // namespace cs
