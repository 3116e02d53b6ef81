/*
 * Turns what is stored about the player's cars into a car set up to drive. A car index picks both
 * the car from the scene's list and the upgrades that become its CarTuning, which is then written
 * to the car's controller; the camera takes its distance from that same controller.
 */
#include "race/CarSetup.h"

#include "model/CarUpgrades.h"
#include "model/Garage.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

CarTuning storedTuning(Engine& engine, int carIndex) {
    const CarUpgrades upgrades(engine);
    return {upgrades.tuning(Stat::Speed, carIndex), upgrades.steeringAngle(carIndex),
            upgrades.tuning(Stat::Accel, carIndex)};
}

std::optional<int> chosenCarIndex(Engine& engine, const std::vector<Ref<GameObject>>& cars) {
    // A car is present when its index is in range and its Ref is not empty. The range test comes
    // first because it guards the indexing.
    const auto present = [&cars](int index) {
        return index >= 0 && index < static_cast<int>(cars.size()) &&
               cars[static_cast<std::size_t>(index)];
    };
    const int stored = Garage(engine).storedChoice();
    if (present(stored)) {
        return stored;
    }
    return present(0) ? std::optional(0) : std::nullopt;
}

bool tuneCar(GameObject& car, const CarTuning& tuning) {
    auto* controller = car.GetComponentInChildren<VehicleController>(true);
    if (controller == nullptr) {
        return false;
    }
    controller->topSpeed = static_cast<float>(tuning.topSpeed);
    controller->maxSteerAngle = tuning.steeringAngle;
    controller->engineTorque = static_cast<float>(tuning.engineTorque);
    return true;
}

void followWithCamera(ChaseCamera* chase, GameObject& car) {
    if (chase == nullptr) {
        return;
    }
    // The target is set even for a car without a controller; the camera then keeps the distance it
    // had.
    chase->target = &car;
    if (const auto* controller = car.GetComponentInChildren<VehicleController>(true)) {
        chase->distance = controller->chaseDistance;
    }
}

}  // namespace cs
