/*
 * Gains speed by elapsed time but moves by a step per frame, however long the frame lasts.
 */
#include "race/Runner.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace cs {

void Runner::Update() {
    if (speed < 1.0f) {
        speed += acceleration * engine().time().deltaTime();
    }
    transform().translate(Vec3{0, 0, 1} * speed);
}

}  // namespace cs
