/*
 * Turns objects about their Y axis, one by elapsed time, the other by frame.
 */
#include "race/SceneRotators.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace cs {

void NosRotator::Update() {
    transform().rotate({0, 1, 0}, degreesPerSecond * engine().time().deltaTime());
}

void GarageRotator::Update() {
    transform().rotate({0, 1, 0}, speed);
}

}  // namespace cs
