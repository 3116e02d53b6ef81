/*
 * Builds each level of the chosen set under one root and leaves it inactive. A level's place in
 * race.setup.levels is its index in the set.
 */
#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "scenes/RaceScene.h"
#include "scenes/levels/LevelContent.h"

namespace cs {

void buildRaceLevels(Scene& scene, GamePlayController& race, LevelSet set) {
    GameObject& track = scene.createObject("Levels");
    for (int i = 0; i < kLevelsPerSet; ++i) {
        GameObject& root = track.createChild("levels" + std::to_string(i));
        buildSetLevel(root, set, i);
        root.SetActive(false);
        race.setup.levels.emplace_back(&root);
    }
}

}  // namespace cs
