#include "scenes/RaceScene.h"

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "scenes/SceneSky.h"
#include "scenes/Scenes.h"
#include "services/Review.h"

namespace cs {

void buildRaceScene(Scene& scene, LevelSet set) {
    // Created first so every button can be bound to it; it wakes first too, when the whole
    // scene already exists.
    GameObject& controllerObject = scene.createObject("GamePlayController");
    auto& race = controllerObject.AddComponent<GamePlayController>();
    controllerObject.AddComponent<AudioSource>();
    controllerObject.AddComponent<Review>();
    race.setup.skyboxes = {skyMaterial("SkyDay", {0.45f, 0.65f, 0.95f, 1}),
                           skyMaterial("SkyDusk", {0.85f, 0.5f, 0.35f, 1}),
                           skyMaterial("SkyNight", {0.05f, 0.07f, 0.2f, 1})};
    buildRaceLevels(scene, race, set);
    buildRaceCars(scene, race);
    buildRaceCameras(scene, race);
    buildRaceHud(scene, race);
    buildRacePanels(scene, race);
}

void buildLevelsScene(Scene& scene) {
    buildRaceScene(scene, LevelSet::Gt);
}
void buildImpossibleStuntsScene(Scene& scene) {
    buildRaceScene(scene, LevelSet::Impossible);
}

}  // namespace cs
