#include <string>

#include "engine/Scene.h"
#include "menus/levelselection.h"
#include "model/LevelProgress.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

constexpr float kButtonSpacing = 530.0f;
constexpr int kStarsPerLevel = 3;

// The stars of level `index`, "levelStars_" + level number + star, hidden.
void addLevelStars(GameObject& level, levelselection& list, int index) {
    std::vector<Ref<Image>>& stars = *levelStars(list._levelStar, index + 1);
    for (int star = 0; star < kStarsPerLevel; ++star) {
        const std::string name = "levelStars_" + std::to_string(index + 1) + std::to_string(star);
        Image& image = level.createChild(name).AddComponent<Image>();
        image.sprite = "star";
        image.rect = at(-100.0f + 100.0f * static_cast<float>(star), -110, 80, 80);
        image.gameObject().SetActive(false);
        stars.emplace_back(&image);
    }
}

// Level button `index` in the strip, "levels" + index, with its lock "locked" + index.
void addLevelButton(GameObject& strip, levelselection& list, int index) {
    const float x = kButtonSpacing * static_cast<float>(index);
    Button& button = addButton(strip, "levels" + std::to_string(index), std::to_string(index + 1),
                               at(x, 0, 420, 300), [&list, index] { list.levelClick(index); });
    GameObject& level = button.gameObject();
    // Placed on its transform too, so the strip's scroll moves it.
    level.transform().setLocalPosition({x, 0, 0});
    Image& lock = level.createChild("locked" + std::to_string(index)).AddComponent<Image>();
    lock.sprite = "lock";
    lock.rect = at(0, 0, 160, 160);
    list.locked.emplace_back(&lock.gameObject());
    addLevelStars(level, list, index);
    list.levels.emplace_back(&level);
}

void buildLevelList(Scene& scene, const char* title) {
    auto& list = scene.createObject("levelselection").AddComponent<levelselection>();
    GameObject& canvas = scene.createObject("Canvas");
    addText(canvas, "Title", title, at(0, 330, 900, 100));
    list.upperlayerText = addTotalsBar(canvas);
    GameObject& viewport = addPanel(canvas, "Viewport", at(0, 0, 1920, 520));
    auto& strip = viewport.createChild("container").AddComponent<LayoutElement>();
    strip.rect = WidgetRect{{0.5f, 0.5f}, {0, 0}, {kButtonSpacing * kLevelCount, 520}};
    list.container = &strip;
    for (int index = 0; index < kLevelCount; ++index) {
        addLevelButton(strip.gameObject(), list, index);
    }
    addButton(canvas, "backBtn", "Back", at(-800, -450, 200, 90), [&list] {
        list.backBtn();
    }).back = true;
    list.Tutstates = &addTutorialHint(canvas, "Tap level 1");
    MenuLoading overlay = addMenuLoading(canvas);
    list.loading = &overlay.loading;
    list.loadingfill = &overlay.loadingfill;
}

}  // namespace

void buildLevelSelctionScene(Scene& scene) {
    buildLevelList(scene, "GT RACING");
}

void buildLevelSelctionImpossibeScene(Scene& scene) {
    buildLevelList(scene, "IMPOSSIBLE STUNTS");
}

}  // namespace cs
