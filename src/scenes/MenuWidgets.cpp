/*
 * Builds two pieces of a menu canvas, a totals bar and a tutorial hint. Each goes under the canvas
 * it is given, and the caller keeps the returned texts or image to fill or show them later.
 */
#include "scenes/MenuWidgets.h"

#include <array>

#include "scenes/SceneKit.h"

namespace cs {

std::vector<Ref<Text>> addTotalsBar(GameObject& canvas) {
    constexpr std::array<const char*, 3> kLabels = {"coins", "score", "stars"};
    constexpr std::array<const char*, 3> kShown = {"Coins", "Score", "Stars"};
    GameObject& bar = addPanel(canvas, "upperBar", WidgetRect{{0.5f, 1.0f}, {0, -50}, {1920, 100}});
    std::vector<Ref<Text>> texts;
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        // Columns are centred at -500, 0 and 500; in the first, the label lands at -620 and its
        // number at -440.
        const float x = -500.0f + 500.0f * static_cast<float>(i);
        addText(bar, std::string(kLabels[i]) + "Label", kShown[i], at(x - 120, 0, 160, 44)).color =
            Color{1.0f, 0.82f, 0.3f, 1.0f};
        texts.emplace_back(
            &addText(bar, "upperlayerText" + std::to_string(i), "0", at(x + 60, 0, 200, 60)));
    }
    return texts;
}

Image& addTutorialHint(GameObject& canvas, std::string line) {
    Image& hint = canvas.createChild("Tutstates").AddComponent<Image>();
    hint.sprite = "tutorial-hand";
    hint.rect = at(0, -330, 900, 140);
    addText(hint.gameObject(), "Text", std::move(line), at(0, 0, 860, 80));
    hint.gameObject().SetActive(false);
    return hint;
}

}  // namespace cs
