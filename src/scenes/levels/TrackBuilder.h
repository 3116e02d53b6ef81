#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "scenes/levels/LevelDescription.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

// Lays a level under `root` as its description says: the spawn, the road (its last piece the
// run-off past the finish) with a wall at its end, what is placed along it in the order given,
// the finish and its camera, the driving line, the ground and the crash floor. The description
// must have passed checkLevel.
void buildLevel(GameObject& root, const LevelDescription& level);

// Lays one piece at the end of `path`; a jump's parts go on `jumps`.
void layPiece(TrackPath& path, const Piece& piece, const TrackStyle& style,
              std::vector<JumpSpan>& jumps);

}  // namespace cs
