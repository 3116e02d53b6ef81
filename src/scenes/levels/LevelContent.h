#pragma once

#include "model/LevelProgress.h"

namespace cs {

class GameObject;

// The race's fifteen tracks of each set, built under a level root in the root's own
// coordinates from the levels the host linked (LevelLibrary): the race places the root. Each
// holds a "SpawnPoint" (the car faces its +Z), the road to the finish with its pick-ups and
// markers, crash zones and, on a child named "Waypoints", the TrackWaypoints driving line.
inline constexpr int kLevelsPerSet = kLevelCount;

void buildSetLevel(GameObject& root, LevelSet set, int index);
// Road racing on open ground: 14 m roads with curves, chicanes and hills.
void buildGtLevel(GameObject& root, int index);
// Stunt tracks in the sky, 40 m over a void: ramps, jumps over gaps, narrow parts, hurdles.
void buildImpossibleLevel(GameObject& root, int index);

}  // namespace cs
