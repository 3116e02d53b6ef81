#include "race/CarReset.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "race/LineGeometry.h"
#include "race/playercontroller.h"

namespace cs {

namespace {

constexpr float kAboveRoad = 1.0f;  // metres: the car drops onto its wheels, as at the spawn

void placeStill(GameObject& car, Vec3 position, Quat rotation) {
    car.transform().setPosition(position);
    car.transform().setRotation(rotation);
    if (auto* body = car.GetComponent<Rigidbody>()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
}

}  // namespace

void putCarBackOnRoad(GameObject& car, const LineGeometry& line) {
    const playercontroller* contacts = car.GetComponent<playercontroller>();
    if (const GameObject* checkpoint = contacts ? contacts->checkPosition.get() : nullptr) {
        placeStill(car, checkpoint->transform().position(), checkpoint->transform().rotation());
        return;
    }
    const LineProjection at = line.project(car.transform().position());
    placeStill(car, at.onLine + Vec3{0, kAboveRoad, 0},
               Quat::axisAngle({0, 1, 0}, yawDegrees(at.direction)));
}

}  // namespace cs
