#include "scenes/Scenes.h"

#include "engine/SceneManager.h"

namespace cs {

void registerGameScenes(SceneManager& scenes) {
    scenes.registerScene("Start", buildStartScene);
    scenes.registerScene("TestYard", buildTestYardScene);
}

}  // namespace cs
