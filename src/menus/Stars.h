#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

// The star images of the fifteen level buttons, one array per level number, each in display
// order.
struct Stars {
    std::vector<Ref<Image>> levelStars_1, levelStars_2, levelStars_3, levelStars_4, levelStars_5,
        levelStars_6, levelStars_7, levelStars_8, levelStars_9, levelStars_10, levelStars_11,
        levelStars_12, levelStars_13, levelStars_14, levelStars_15;
};

// The array of level number 1 to 15 (levelStars_1 for 1); none outside that range.
std::vector<Ref<Image>>* levelStars(Stars& stars, int number);

}  // namespace cs
