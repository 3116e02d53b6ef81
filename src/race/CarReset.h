#pragma once

namespace cs {

class GameObject;
class LineGeometry;

// Puts the player's car back on the road, standing still: on the last checkpoint it passed,
// facing as the checkpoint does, or before the first one on the driving line where the car is
// nearest to it, facing along the line.
void putCarBackOnRoad(GameObject& car, const LineGeometry& line);

}  // namespace cs
