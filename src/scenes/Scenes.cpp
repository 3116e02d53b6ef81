/*
 * Fills the scene manager's table, pairing each scene name with the function that builds it. The
 * order of the calls decides the positions, so the sequence matters as much as the names.
 */
#include "scenes/Scenes.h"

#include "engine/SceneManager.h"

namespace cs {

// Positions 0 to 4 are fixed: the splash loads position 1, the older car screen positions 0
// and 2, and free drive is loaded as position 4.
void registerGameScenes(SceneManager& scenes) {
    // A line inserted anywhere above FreeMode would push it from position 4 to 5, so additions
    // belong after it.
    scenes.registerScene("Start", buildStartScene);
    scenes.registerScene("OrbisRelay", buildOrbisRelayScene);
    scenes.registerScene("ModeSelection", buildModeSelectionScene);
    scenes.registerScene("Main", buildMainScene);
    scenes.registerScene("FreeMode", buildFreeModeScene);
    // Whatever loads a scene by name has to match its string letter for letter, so a spelling
    // changed here must change there too.
    scenes.registerScene("LevelSelction", buildLevelSelctionScene);
    scenes.registerScene("LevelSelctionImpossibe", buildLevelSelctionImpossibeScene);
    scenes.registerScene("LevelsScene", buildLevelsScene);
    scenes.registerScene("ImpossibleStunts", buildImpossibleStuntsScene);
    scenes.registerScene("OrbisRelayNew", buildOrbisRelayNewScene);
    scenes.registerScene("MainMenuNew", buildMainMenuNewScene);
    scenes.registerScene("VehicalSelection", buildVehicalSelectionScene);
    scenes.registerScene("TestYard", buildTestYardScene);
    scenes.registerScene("AdTest", buildAdTestScene);
    scenes.registerScene("RoadYard", buildRoadYardScene);
    scenes.registerScene("Records", buildRecordsScene);
    scenes.registerScene("CarLineup", buildCarLineupScene);
}

}  // namespace cs
