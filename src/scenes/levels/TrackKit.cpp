/*
 * Builds the boxes, triggers, lights and camera marker that a level is made of, and does the pose
 * arithmetic behind them. RoadPose turns distances ahead, across and up into a position; the add
 * functions use it to find a box's centre and pass that to addSolidBox or addTriggerBox, which set
 * the transform and collider. Slabs and their barriers share one rotation helper, so walls follow
 * the slope of their road. Angles are in degrees throughout and become radians only for the
 * trigonometry.
 */
#include "scenes/levels/TrackKit.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Physics.h"
#include "race/LightBehaviorAuto.h"
#include "race/SceneRotators.h"
#include "race/ScrollTexture.h"
#include "race/TrackMarkers.h"

namespace cs {

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

constexpr Color kCoinColor{1.0f, 0.84f, 0.1f, 1};
constexpr Color kNosColor{0.1f, 0.45f, 1.0f, 1};
constexpr Color kHurdleColor{0.85f, 0.1f, 0.1f, 1};
constexpr Color kFinishColor{0.95f, 0.95f, 0.95f, 1};

constexpr float kHurdleClearance = 3.2f;  // from the road to the bar's underside
constexpr float kHurdleDegreesPerFrame = 2.0f;
constexpr float kFinishLineScroll = 0.5f;  // stripe widths per second
constexpr float kFinishLampHeight = 7.0f;
constexpr float kFinishLampPulseSeconds = 2.0f;

// A trigger standing on the road, `size` wide, high and deep, turned with the road.
GameObject& addStandingTrigger(GameObject& parent, std::string name, std::string tag,
                               const RoadPose& at, Vec3 size) {
    // A box is placed by its centre, so raising it half its height rests its foot on the road. Its
    // rotation is the heading alone, so it does not tilt with a slope.
    return addTriggerBox(parent, std::move(name), std::move(tag),
                         {at.offset(0, 0, size.y * 0.5f), at.rotation(), size});
}

// A lamp over the finish that glows up and fades back, again and again.
void addFinishLamp(GameObject& parent, const RoadPose& at) {
    GameObject& lamp = parent.createChild("FinishLamp");
    lamp.transform().setLocalPosition(at.offset(0, 0, kFinishLampHeight));
    lamp.AddComponent<Light>().range = at.width * 2;
    auto& pulse = lamp.AddComponent<LightBehaviorAuto>();
    // The curve starts and ends at the same level, so repeating it shows no jump in brightness.
    pulse.LightCurve = AnimationCurve({{0, 0.2f}, {0.5f, 1.0f}, {1, 0.2f}});
    pulse.GraphScaleX = kFinishLampPulseSeconds;
}
}  // namespace

Vec3 RoadPose::forward() const {
    float h = heading * kDegToRad;
    // Heading 0 gives +Z and 90 gives +X. The vector is always level, even where the road climbs.
    return {std::sin(h), 0, std::cos(h)};
}

Vec3 RoadPose::right() const {
    float h = heading * kDegToRad;
    return {std::cos(h), 0, -std::sin(h)};
}

Vec3 RoadPose::offset(float along, float across, float up) const {
    // At the origin with heading 90, 2 along and 1 across gives (2, 0, -1).
    return position + forward() * along + right() * across + surfaceUp * up;
}

float headingOf(Vec3 direction) {
    // Undoes RoadPose::forward: +X gives 90 and -Z gives 180. Height plays no part, so a sloping
    // direction has the heading of its level run.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

void paint(GameObject& object, Color color) {
    // Adds the renderer as well as the colour. Triggers that are not painted, such as checkpoints
    // and crash zones, get no renderer here.
    object.AddComponent<MeshRenderer>().material->color = color;
}

GameObject& addSolidBox(GameObject& parent, std::string name, const BoxPose& box, Color color) {
    GameObject& object = parent.createChild(std::move(name));
    object.transform().setLocalPosition(box.centre);
    object.transform().setLocalRotation(box.rotation);
    object.transform().setLocalScale(box.size);
    object.AddComponent<BoxCollider>();
    paint(object, color);
    return object;
}

GameObject& addTriggerBox(GameObject& parent, std::string name, std::string tag,
                          const BoxPose& box) {
    GameObject& object = parent.createChild(std::move(name));
    object.setTag(std::move(tag));
    object.transform().setLocalPosition(box.centre);
    object.transform().setLocalRotation(box.rotation);
    object.transform().setLocalScale(box.size);
    object.AddComponent<BoxCollider>().isTrigger = true;
    return object;
}

namespace {

// A slab's rotation: its heading, then its pitch from `from` to `to`.
Quat slabRotation(const Slab& slab) {
    Vec3 run = slab.to - slab.from;
    float horizontal = std::hypot(run.x, run.z);
    float pitch = std::atan2(run.y, horizontal) * kRadToDeg;
    // The slab pitches about its own cross axis and is then turned about the vertical, so it never
    // rolls sideways. A positive turn about X dips the front, hence the minus: a rise of 3 over a
    // level run of 4 is a pitch of 36.9 and goes in as -36.9.
    return Quat::axisAngle({0, 1, 0}, headingOf(run)) * Quat::axisAngle({1, 0, 0}, -pitch);
}

constexpr float kBarrierThickness = 0.4f;

}  // namespace

GameObject& addEdgeBarrier(GameObject& parent, const Slab& slab, float side, float height,
                           Color color) {
    Quat rotation = slabRotation(slab);
    // Half the road plus half the wall: for a road 10 wide the wall's centre is 5.2 out and its
    // inner face at 5. `side` must be -1 or 1, since it scales the distance too.
    Vec3 across = rotation.rotate({side * (slab.width + kBarrierThickness) * 0.5f, 0, 0});
    Vec3 up = rotation.rotate({0, height * 0.5f, 0});
    Vec3 centre = (slab.from + slab.to) * 0.5f + across + up;
    // As long as the slab itself, extension included, so walls overlap at the joints just as the
    // road does.
    Vec3 size{kBarrierThickness, height, (slab.to - slab.from).length() + 2 * slab.extend};
    return addSolidBox(parent, "Barrier", {centre, rotation, size}, color);
}

GameObject& addRoadSlab(GameObject& parent, const Slab& slab, Color color) {
    Vec3 run = slab.to - slab.from;
    Quat rotation = slabRotation(slab);
    Vec3 up = rotation.rotate({0, 1, 0});
    // `from` and `to` lie on the road's surface, so the centre sinks half the thickness along the
    // slab's own normal. Sinking it straight down would shift the top off the line on a slope.
    Vec3 centre = (slab.from + slab.to) * 0.5f - up * (slab.thickness * 0.5f);
    Vec3 size{slab.width, slab.thickness, run.length() + 2 * slab.extend};
    return addSolidBox(parent, "Road", {centre, rotation, size}, color);
}

void addCoin(GameObject& parent, const RoadPose& at) {
    paint(addStandingTrigger(parent, "Coin", "Coins", at, {1, 1, 1}), kCoinColor);
}

void addNos(GameObject& parent, const RoadPose& at) {
    GameObject& nos = addStandingTrigger(parent, "Nitro", "NOS", at, {2, 2, 2});
    paint(nos, kNosColor);
    nos.AddComponent<NosRotator>();
}

void addCheckpoint(GameObject& parent, const RoadPose& at) {
    // Reaches 1 past each edge of the road when centred, so a car running along the edge still
    // touches it.
    addStandingTrigger(parent, "Checkpoint", "checkpoint", at, {at.width + 2, 6, 4});
}

void addSpeedZoneGate(GameObject& parent, const RoadPose& at, std::string name) {
    addStandingTrigger(parent, std::move(name), "Untagged", at, {at.width + 2, 6, 2});
}

void addSpeedBump(GameObject& parent, const RoadPose& at) {
    addStandingTrigger(parent, "SpeedBump", "Untagged", at, {at.width, 2, 1})
        .AddComponent<SpeedBracker>();
}

StuntEnabler& addStuntZone(GameObject& parent, const RoadPose& at) {
    GameObject& zone = addStandingTrigger(parent, "StuntZone", "Enabler", at, {at.width, 5, 6});
    // Handed back so the caller can tie the zone to the ramp it stands over.
    return zone.AddComponent<StuntEnabler>();
}

void addHurdle(GameObject& parent, const RoadPose& at) {
    Vec3 size{at.width - 1, 0.6f, 0.6f};
    // The clearance is measured to the underside, so the bar's centre goes half its height above
    // that, at 3.5. Unlike the markers, it is solid.
    GameObject& bar = addSolidBox(
        parent, "Hurdle", {at.offset(0, 0, kHurdleClearance + size.y * 0.5f), at.rotation(), size},
        kHurdleColor);
    bar.AddComponent<HurdleMover>().speed = kHurdleDegreesPerFrame;
}

void addFinish(GameObject& parent, const RoadPose& at) {
    addStandingTrigger(parent, "Finish", "Finish", at, {at.width + 2, 8, 4});
    GameObject& line = parent.createChild("FinishLine");
    // The strip is 0.02 thick, so lifting it 0.01 sets its underside on the road. It has no
    // collider; the trigger above marks the finish.
    line.transform().setLocalPosition(at.offset(0, 0, 0.01f));
    line.transform().setLocalRotation(at.rotation());
    line.transform().setLocalScale({at.width, 0.02f, 1.5f});
    paint(line, kFinishColor);
    line.AddComponent<ScrollTexture>().m_XValue = kFinishLineScroll;
    addFinishLamp(parent, at);
}

void addFinishCamera(GameObject& parent, const RoadPose& finish, const FinishCamera& pose) {
    Vec3 place = finish.offset(pose.along, pose.across, pose.up);
    // Aims at a point `lookUp` above the middle of the line. On a road of heading 0, a camera 10
    // along and 5 up with `lookUp` 1 looks back on heading 180 and 21.8 degrees down.
    Vec3 look = finish.offset(0, 0, pose.lookUp) - place;
    float pitch = std::atan2(look.y, std::hypot(look.x, look.z)) * kRadToDeg;
    GameObject& camera = parent.createChild("FinishCameraPos");
    camera.setTag("FinishCameraPos");
    camera.transform().setLocalPosition(place);
    camera.transform().setLocalRotation(Quat::axisAngle({0, 1, 0}, headingOf(look)) *
                                        Quat::axisAngle({1, 0, 0}, -pitch));
}

void addCrashZone(GameObject& parent, std::string name, const BoxPose& box) {
    // The tag is the same for each crash zone, whatever its name.
    addTriggerBox(parent, std::move(name), "gameover", box);
}

}  // namespace cs
