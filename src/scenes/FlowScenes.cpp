#include "engine/Scene.h"
#include "scenes/Scenes.h"

namespace cs {

// Not built yet: an empty scene holds the place in the table.
void buildOrbisRelayScene(Scene&) {}
void buildModeSelectionScene(Scene&) {}
void buildLevelSelctionScene(Scene&) {}
void buildLevelSelctionImpossibeScene(Scene&) {}
void buildOrbisRelayNewScene(Scene&) {}
void buildMainMenuNewScene(Scene&) {}

}  // namespace cs
