#pragma once

#include "engine/GameObject.h"
#include "scenes/levels/LevelDescription.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

// What a level is dressed in, made from its laid road so it follows whatever road the level
// has: on a GT level hills round its ground, trees, rocks, fences, billboards and grandstands
// beside the road, a start gate and a finish arch; under an impossible course pillars down to a
// far ground, and rock islands floating round it. Drawn only: nothing of it collides, it is two
// objects (the scenery, and its finer part left out at the low quality) whatever it holds, and
// it is built only where a window draws the world (never headless).
void addLevelScenery(GameObject& root, const LevelDescription& level, const TrackPath& path);

}  // namespace cs
