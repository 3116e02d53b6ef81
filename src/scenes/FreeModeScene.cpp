/*
 * Assembles the free-drive scene around one controller: it gets its skies and reward tables first,
 * then passes through the city, car, HUD and panel builders, which attach their objects to it.
 */
#include "scenes/FreeModeScene.h"

#include "engine/Scene.h"
#include "race/freeModeController.h"
#include "scenes/SceneSky.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

void setRewards(freeModeController& freeMode) {
    freeMode.giftApearTime = {30, 45, 60};
    freeMode.coins = {250, 500, 1000};
    freeMode.stars = {1, 2, 3};
    freeMode.scors = {50, 100, 200};
}

}  // namespace

void buildFreeModeScene(Scene& scene) {
    // Created first, so it wakes first, when the whole scene already exists.
    auto& freeMode = scene.createObject("freeModeController").AddComponent<freeModeController>();
    freeMode.skyboxes = {skyMaterial("SkyDay", {0.45f, 0.65f, 0.95f, 1}),
                         skyMaterial("SkyDusk", {0.85f, 0.5f, 0.35f, 1}),
                         skyMaterial("SkyNight", {0.05f, 0.07f, 0.2f, 1})};
    setRewards(freeMode);
    // The city has to come before the cars, because it returns the starting place they are put at.
    const GameObject& spawn = buildFreeModeCity(scene, freeMode);
    buildFreeModeCars(scene, freeMode, spawn);
    buildFreeModeHud(scene, freeMode);
    buildFreeModePanels(scene, freeMode);
}

}  // namespace cs
