#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "scenes/levels/LevelDescription.h"

namespace cs {

// What is wrong with a level: the field ("road.pieces[3].radius"; empty when the text is not
// JSON at all) and why.
struct LevelProblem {
    std::string field;
    std::string why;
};

// A level file's text read into a level (docs/levels.md), or its first problem: not JSON, a
// field missing, of the wrong type, out of range or unknown, an unknown piece or placement
// type. What the road and placements mean together is checkLevel's.
std::variant<LevelDescription, LevelProblem> parseLevel(std::string_view text);

// parseLevel, then checkLevel.
std::variant<LevelDescription, LevelProblem> readLevel(std::string_view text);

}  // namespace cs
