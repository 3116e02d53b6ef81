#pragma once

namespace cs {

class Scene;
class SceneManager;

// The game's scene table, in build order: position 0 is the scene a run boots into.
void registerGameScenes(SceneManager& scenes);

void buildStartScene(Scene& scene);          // 0: boot (managers, music, splash)
void buildOrbisRelayScene(Scene& scene);     // 1
void buildModeSelectionScene(Scene& scene);  // 2
void buildMainScene(Scene& scene);           // 3: main menu and garage
void buildFreeModeScene(Scene& scene);       // 4: free-drive city
void buildLevelSelctionScene(Scene& scene);  // GT level list
void buildLevelSelctionImpossibeScene(Scene& scene);
void buildLevelsScene(Scene& scene);            // GT races
void buildImpossibleStuntsScene(Scene& scene);  // impossible races
void buildOrbisRelayNewScene(Scene& scene);     // the second boot path
void buildMainMenuNewScene(Scene& scene);
void buildVehicalSelectionScene(Scene& scene);  // the older car screen, not in the shipped flow
// A yard of widgets, a player body and a trigger pad: the engine's proving ground for scripts.
void buildTestYardScene(Scene& scene);
// A proving ground for swept roads: a car drives itself round a banked turn, a loop, a wall
// ride, a half-pipe, a pipe, crests, a jump, a bridge and a hurdle, watched by its own camera.
void buildRoadYardScene(Scene& scene);
// The ten cars parked in two rows under a day sky, for pictures of their models.
void buildCarLineupScene(Scene& scene);
void buildRecordsScene(Scene& scene);  // the best run of every level
// The adverts' debug screen: the test panel, every sequence index and the StartApp adapter.
void buildAdTestScene(Scene& scene);

}  // namespace cs
