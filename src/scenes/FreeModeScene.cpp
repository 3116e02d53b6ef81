#include "engine/Scene.h"
#include "scenes/Scenes.h"

namespace cs {

// Not built yet: an empty scene holds the place in the table.
void buildFreeModeScene(Scene&) {}

}  // namespace cs
