/*
 * Tells a race being driven from everything else: a controller exists, neither won nor failed, and
 * no SceneCameraRotator is found in the scenes.
 */
#include "app/desktop/window/RaceFrames.h"

#include "engine/Engine.h"
#include "race/Cameras.h"
#include "race/GamePlayController.h"

namespace cs {

bool raceUnderWay(Engine& engine) {
    const GamePlayController* race = GamePlayController::instance(engine);
    return race != nullptr && !race->isWin && !race->isFailed &&
           engine.scenes().findObjectOfType<SceneCameraRotator>() == nullptr;
}

}  // namespace cs
