/*
 * Takes the spawn point's pose once at the start, or stays put without one, then turns at a rate
 * scaled by frame time, whatever the frame rate.
 */
#include "race/IntroOrbit.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace cs {

void IntroOrbit::Start() {
    if (const GameObject* spawn = engine().scenes().find("SpawnPoint")) {
        transform().setLocalPosition(spawn->transform().position());
        transform().setLocalRotation(spawn->transform().rotation());
    }
}

void IntroOrbit::Update() {
    transform().rotate({0, 1, 0}, degreesPerSecond * engine().time().deltaTime());
}

}  // namespace cs
