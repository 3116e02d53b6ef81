/*
 * Keeps its object at the player's tail, offset along the car's own axes so that it holds its
 * place when the car rolls over, and looks the car up again when it is gone or inactive.
 */
#include "race/NitroFlame.h"

#include "engine/Engine.h"

namespace cs {

void NitroFlame::LateUpdate() {
    if (!car_ || !car_->activeInHierarchy()) {
        car_ = engine().scenes().findWithTag("Player");
    }
    const GameObject* car = car_.get();
    if (car == nullptr) {
        return;
    }
    const Transform& body = car->transform();
    const Vec3 up = body.rotation().rotate({0, 1, 0});
    transform().setPosition(body.position() - body.forward() * tailDistance + up * tailHeight);
    transform().setRotation(body.rotation());
}

}  // namespace cs
