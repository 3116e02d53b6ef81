#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The menus' top bar of totals: "upperlayerText0" to "upperlayerText2" (coins, score, stars).
std::vector<Ref<Text>> addTotalsBar(GameObject& canvas);

// A tutorial hint image "Tutstates" with its line of text, hidden until the tutorial shows it.
Image& addTutorialHint(GameObject& canvas, std::string line);

}  // namespace cs
