#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace cs {

class ChaseCamera;
class Engine;

// What the chosen car drives with, from its stored upgrades.
struct CarTuning {
    int topSpeed = 0;
    float steeringAngle = 0.0f;
    int engineTorque = 0;
};

CarTuning storedTuning(Engine& engine, int carIndex);

// The stored car index when `cars` has that car, else car 0 when it has that one, else nothing.
std::optional<int> chosenCarIndex(Engine& engine, const std::vector<Ref<GameObject>>& cars);

// Sets the car's vehicle controller to `tuning`; false for a car without one.
bool tuneCar(GameObject& car, const CarTuning& tuning);

// Has the chase camera follow the car at the car's own distance; without a camera, nothing.
void followWithCamera(ChaseCamera* chase, GameObject& car);

}  // namespace cs
