#pragma once

#include <vector>

namespace cs {

class Engine;
class GameObject;
class LineGeometry;

// The running level's checkpoints in their order along its driving line.
std::vector<const GameObject*> checkpointsAlongLine(Engine& engine, const LineGeometry& line);

// The index in `checkpoints` of the one the player's car passed last; -1 before the first.
int checkpointPassed(const GameObject& car, const std::vector<const GameObject*>& checkpoints);

}  // namespace cs
