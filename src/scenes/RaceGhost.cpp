/*
 * Sets up the ghost car and its time gap text, both hidden, and hands them to the GhostCar
 * component.
 */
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
    // Only the child is hidden; the ghost object holding the component stays active.
    model.SetActive(false);
    car.model = &model;
    // Beside the race clock, clear of the checkpoint's flash.
    Text& gap = addText(canvas, "GhostGap", "", at(250, 410, 200, 56));
    gap.fontSize = 40;
    gap.gameObject().SetActive(false);
    car.gap = &gap;
}

}  // namespace cs
