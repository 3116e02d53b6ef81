/*
 * Works out where a car should stand again and writes that pose with all motion cleared. Both
 * choices made on the driving line go through onLine, which takes position and heading from one
 * distance along it; the checkpoint choice copies the checkpoint's pose instead.
 */
#include "race/CarReset.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "race/LineGeometry.h"
#include "race/playercontroller.h"

namespace cs {

namespace {

constexpr float kAboveRoad = 1.0f;     // metres: the car drops onto its wheels, as at the spawn
constexpr float kBackFromEdge = 5.0f;  // metres before where it left the road

void placeStill(GameObject& car, Vec3 position, Quat rotation) {
    car.transform().setPosition(position);
    car.transform().setRotation(rotation);
    // Otherwise the old speed and spin would carry over into the new pose. A car without a
    // Rigidbody is only moved.
    if (auto* body = car.GetComponent<Rigidbody>()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
}

void onLine(GameObject& car, const LineGeometry& line, float along) {
    placeStill(car, line.pointAt(along) + Vec3{0, kAboveRoad, 0},
               Quat::axisAngle({0, 1, 0}, yawDegrees(line.directionAt(along))));
}

}  // namespace

void putCarBackOnRoad(GameObject& car, const LineGeometry& line, std::optional<float> leftRoadAt) {
    if (leftRoadAt) {
        // Held at the start of the line: 12 m becomes 7 m, 3 m becomes 0.
        onLine(car, line, std::max(0.0f, *leftRoadAt - kBackFromEdge));
        return;
    }
    const playercontroller* contacts = car.GetComponent<playercontroller>();
    if (const GameObject* checkpoint = contacts ? contacts->checkPosition.get() : nullptr) {
        // Used as it stands, without the kAboveRoad lift or a turn towards the line.
        placeStill(car, checkpoint->transform().position(), checkpoint->transform().rotation());
        return;
    }
    onLine(car, line, line.project(car.transform().position()).along);
}

}  // namespace cs
