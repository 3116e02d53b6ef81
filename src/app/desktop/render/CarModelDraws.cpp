/*
 * Gathers the frame's cars as finished matrices, colours and glows, then draws them with meshes
 * built once in the constructor. add() takes everything it needs from the renderer and the
 * physics, so draw() reads only the list and can run for several passes over the same cars.
 * clear() has to come before the next frame's add() calls, or the old cars are drawn again.
 */
#include "app/desktop/render/CarModelDraws.h"

#include <algorithm>

#include "app/desktop/render/TriangleMeshDraws.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/TriangleMesh.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

// The size the one shared wheel mesh is built at; wheelAt() scales from it to the size asked for.
constexpr float kWheelRadius = 0.4f;
constexpr float kWheelWidth = 0.3f;

struct Lamp {
    Vec3 colour;
    float glow;
};
constexpr Lamp kHeadlightDay{{0.92f, 0.90f, 0.78f}, 0.45f};
constexpr Lamp kHeadlightNight{{1.0f, 1.0f, 0.9f}, 1.0f};
constexpr Lamp kTailLight{{0.55f, 0.05f, 0.05f}, 0.35f};
constexpr Lamp kBrakeLight{{1.0f, 0.12f, 0.08f}, 1.0f};

void setSlot(std::array<float, 3 * kCarPaintCount>& colours,
             std::array<float, kCarPaintCount>& glow, CarPaint slot, Vec3 colour, float shine) {
    // Three floats a slot, so slot 2 fills colours 6, 7 and 8 and glow 2.
    const auto i = static_cast<std::size_t>(slot);
    colours[3 * i] = colour.x;
    colours[3 * i + 1] = colour.y;
    colours[3 * i + 2] = colour.z;
    glow[i] = shine;
}

Mat4 wheelAt(Vec3 position, Quat rotation, float radius, float width) {
    // Width runs along x, the axle, and the radius across y and z. A wheel of radius 0.5 and width
    // 0.3 is scaled by (1, 1.25, 1.25).
    return Mat4::trs(position, rotation,
                     {width / kWheelWidth, radius / kWheelRadius, radius / kWheelRadius});
}

}  // namespace

CarModelDraws::CarModelDraws()
    : wheel_(std::make_shared<const TriangleMesh>(buildWheel(kWheelRadius, kWheelWidth))) {
    for (int i = 0; i < kCarModelCount; ++i) {
        bodies_[static_cast<std::size_t>(i)] = std::make_shared<const TriangleMesh>(
            buildCarBody(carModelProfiles()[static_cast<std::size_t>(i)]));
    }
}

void CarModelDraws::clear() {
    cars_.clear();
}

void CarModelDraws::add(const MeshRenderer& renderer, bool sharp, bool night) {
    Car& car = cars_.emplace_back();
    // A model number out of range takes the first or last body instead of indexing past the array.
    car.model = std::clamp(renderer.model, 0, kCarModelCount - 1);
    car.mask = sharp ? 0.0f : 1.0f;
    const Mat4 placed = renderer.transform().localToWorld();
    const RaycastCar* physics = renderer.gameObject().GetComponent<RaycastCar>();
    // The renderer must have a material by now.
    const Color paint = renderer.material->color;
    setSlot(car.colours, car.glow, CarPaint::Body, {paint.r, paint.g, paint.b}, 0);
    const Lamp head = night ? kHeadlightNight : kHeadlightDay;
    // Goes by the throttle input alone, not the speed; the margin keeps a barely negative input
    // from lighting the lamps.
    const bool braking = physics != nullptr && physics->throttleInput < -0.1f;
    const Lamp tail = braking ? kBrakeLight : kTailLight;
    setSlot(car.colours, car.glow, CarPaint::Headlight, head.colour, head.glow);
    setSlot(car.colours, car.glow, CarPaint::TailLight, tail.colour, tail.glow);
    if (physics == nullptr) {
        // A display model stands on the floor under its collider box, wheels at rest.
        car.body = placed * Mat4::translation({0, kRestGroundBelowBox, 0});
        for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
            // Rest positions are relative to the body, so they go through its matrix.
            car.wheels[static_cast<std::size_t>(i)] =
                car.body * wheelAt(restWheelCentre(i), Quat::identity(), kWheelRadius, kWheelWidth);
        }
        return;
    }
    car.body = placed;
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        // The physics' poses are used as they come, without the body's matrix; applying it too
        // would move the wheels twice.
        const RaycastCar::WheelPose pose = physics->wheelPose(i);
        car.wheels[static_cast<std::size_t>(i)] =
            wheelAt(pose.position, pose.rotation, physics->wheelRadius, physics->wheelWidth);
    }
}

void CarModelDraws::draw(const GlProgram& program, TriangleMeshDraws& meshes) const {
    for (const Car& car : cars_) {
        program.setVec3Array("uSlotColour", car.colours.data(), kCarPaintCount);
        program.setFloatArray("uSlotGlow", car.glow.data(), kCarPaintCount);
        program.set("uMask", car.mask);
        meshes.drawMesh(program, bodies_[static_cast<std::size_t>(car.model)], car.body);
        for (const Mat4& wheel : car.wheels) {
            meshes.drawMesh(program, wheel_, wheel);
        }
    }
    // The uniform outlives this call, so it is put back, or a sharp car drawn last would leave
    // later meshes in this program with a mask of 0.
    program.set("uMask", 1.0f);
}

}  // namespace cs
