#pragma once

#include <optional>

namespace cs {

class GameObject;
class LineGeometry;

// Puts the player's car back on the road, standing still and facing along the driving line: a
// little before `leftRoadAt` (metres along the line where it was last on the road) when given,
// else on the last checkpoint it passed, else on the line where the car is nearest to it.
void putCarBackOnRoad(GameObject& car, const LineGeometry& line,
                      std::optional<float> leftRoadAt = std::nullopt);

}  // namespace cs
