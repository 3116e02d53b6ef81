#pragma once

#include "model/LevelProgress.h"

#include <string>

namespace cs {

class GameObject;
class GamePlayController;
class Scene;

// The pieces of a race scene, built in this order by buildRaceScene.
void buildRaceCars(Scene& scene, GamePlayController& race);
void buildRaceCameras(Scene& scene, GamePlayController& race);
void buildRaceHud(Scene& scene, GamePlayController& race);
// The race gauges (speed, clock, star targets, progress, wrong way, checkpoints) on the HUD.
void buildRaceGauges(GameObject& canvas);
void buildRacePanels(Scene& scene, GamePlayController& race);
// The level's ghost car and, on the HUD, its gap text.
void buildRaceGhost(Scene& scene, GameObject& canvas);
void buildRaceLevels(Scene& scene, GamePlayController& race, LevelSet set);

void buildRaceScene(Scene& scene, LevelSet set);

}  // namespace cs
