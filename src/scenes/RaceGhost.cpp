#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "race/GhostCar.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

void buildRaceGhost(Scene& scene, GameObject& canvas) {
    GameObject& ghost = scene.createObject("Ghost");
    GhostCar& car = ghost.AddComponent<GhostCar>();
    GameObject& model = ghost.createChild("GhostModel");
    model.SetActive(false);
    car.model = &model;
    // Under the clock and the progress bar.
    Text& gap = addText(canvas, "GhostGap", "", at(0, 320, 300, 64));
    gap.fontSize = 48;
    gap.gameObject().SetActive(false);
    car.gap = &gap;
}

}  // namespace cs
