#pragma once

namespace cs {

class Scene;
class SceneManager;

// The game's scene table, in build order: position 0 is the scene a run boots into.
void registerGameScenes(SceneManager& scenes);

void buildStartScene(Scene& scene);
void buildLevelsScene(Scene& scene);
void buildImpossibleStuntsScene(Scene& scene);
// A yard of widgets, a player body and a trigger pad: the engine's proving ground for scripts.
void buildTestYardScene(Scene& scene);

}  // namespace cs
