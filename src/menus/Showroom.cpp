/*
 * Puts a copy of a car's model at the entry point and slides it frame by frame to its parent's
 * position. The turntable holds on to the car it was aimed at, so aimTurntable has to follow a
 * spawn to target the new one.
 */
#include "menus/Showroom.h"

#include "engine/Engine.h"
#include "garage/CarRoster.h"
#include "race/Cameras.h"

namespace cs {

void Showroom::spawn(int car) {
    if (instantiatedCar) {
        engine_.Destroy(*instantiatedCar);
        instantiatedCar = nullptr;
    }
    const Ref<GameObject> model = perCar(vehicalList, car);
    // The previous car is already gone here, so a car without a model leaves the stage empty.
    if (!model || !CarPoint) {
        return;
    }
    const Transform& point = CarPoint->transform();
    GameObject& copy = engine_.Instantiate(*model, point.position(), point.rotation());
    // Read before parenting, which may alter the local scale, and written back after it.
    carScale_ = copy.transform().localScale();
    copy.setParent(CarParent.get());
    copy.transform().setLocalScale(carScale_);
    instantiatedCar = &copy;
}

void Showroom::aimTurntable() {
    CameraMove* turntable = CameraMove::instance(engine_);
    if (turntable != nullptr && instantiatedCar) {
        turntable->target = instantiatedCar;
    }
}

void Showroom::centre() {
    if (CarParent) {
        CarParent->transform().setLocalPosition({});
    }
}

void Showroom::slideCar() {
    if (!instantiatedCar || !CarParent) {
        return;
    }
    Transform& car = instantiatedCar->transform();
    const Vec3 toRest = CarParent->transform().position() - car.position();
    const float distance = toRest.length();
    const float step = speed * engine_.time().deltaTime();
    // The last step lands exactly on the target instead of passing it: with a step of 0.12, a
    // remaining 0.1 is covered whole. A distance of zero also takes this branch, which avoids
    // dividing by it.
    car.setPosition(distance <= step ? car.position() + toRest
                                     : car.position() + toRest * (step / distance));
}

}  // namespace cs
