#include "race/CarSetup.h"

#include "model/CarUpgrades.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {

CarTuning storedTuning(Engine& engine, int carIndex) {
    const CarUpgrades upgrades(engine);
    return {upgrades.tuning(Stat::Speed, carIndex), upgrades.steeringAngle(carIndex),
            upgrades.tuning(Stat::Accel, carIndex)};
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
    chase->target = &car;
    if (const auto* controller = car.GetComponentInChildren<VehicleController>(true)) {
        chase->distance = controller->chaseDistance;
    }
}

}  // namespace cs
