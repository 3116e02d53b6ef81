#include "scenes/Scenes.h"

#include "engine/SceneManager.h"

namespace cs {

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene("Start", buildStartScene);
    scenes.registerScene("LevelsScene", buildLevelsScene);
    scenes.registerScene("ImpossibleStunts", buildImpossibleStuntsScene);
    scenes.registerScene("TestYard", buildTestYardScene);
}

}  // namespace cs
