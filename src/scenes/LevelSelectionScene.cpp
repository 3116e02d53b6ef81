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

// The strip is a carousel: at offset 0 the first tile sits in the middle of the screen, and
// each tile takes its turn there down to the last. The race stores the offset for the level it
// plays (0 for the first down to -6720 for the last two), which at this spacing brings that
// level to the middle, or the last two into view.
constexpr float kCanvasWidth = 1920.0f;
constexpr float kTileSpacing = 530.0f;
constexpr float kTileWidth = 420.0f;
constexpr float kTileHeight = 300.0f;
constexpr float kStripHeight = 520.0f;
// Room before the first tile and after the last, so either end can reach the middle.
constexpr float kEndRoom = (kCanvasWidth - kTileSpacing) / 2;
constexpr int kStarsPerLevel = 3;
constexpr float kStarSize = 76.0f;
constexpr float kStarGap = 96.0f;
constexpr float kStarsY = -92.0f;  // below the level number, inside the tile

Image& addTileImage(GameObject& level, const std::string& name, const char* sprite,
                    WidgetRect rect) {
    Image& image = level.createChild(name).AddComponent<Image>();
    image.sprite = sprite;
    image.rect = rect;
    image.raycastTarget = false;  // drawn on the tile: the tile takes the press
    return image;
}

// The stars of level `index`: an empty slot for each, under the star "levelStars_" + level
// number + star that lights up once earned (hidden until then).
void addLevelStars(GameObject& level, levelselection& list, int index) {
    std::vector<Ref<Image>>& stars = *levelStars(list._levelStar, index + 1);
    for (int star = 0; star < kStarsPerLevel; ++star) {
        const WidgetRect place =
            at(kStarGap * static_cast<float>(star - 1), kStarsY, kStarSize, kStarSize);
        addTileImage(level, "starSlot" + std::to_string(star), "starSlot", place);
        const std::string name = "levelStars_" + std::to_string(index + 1) + std::to_string(star);
        Image& image = addTileImage(level, name, "star", place);
        image.gameObject().SetActive(false);
        stars.emplace_back(&image);
    }
}

// Level button `index` in the strip, "levels" + index, with its lock "locked" + index.
void addLevelButton(GameObject& strip, levelselection& list, int index) {
    const float x = kTileSpacing * static_cast<float>(index);
    const WidgetRect tile{{0.0f, 0.5f}, {kCanvasWidth / 2 + x, 0}, {kTileWidth, kTileHeight}};
    Button& button = addButton(strip, "levels" + std::to_string(index), std::to_string(index + 1),
                               tile, [&list, index] { list.levelClick(index); });
    GameObject& level = button.gameObject();
    // Placed on its transform too, from the middle of the strip, so the strip's scroll moves it.
    level.transform().setLocalPosition({x, 0, 0});
    Image& lock = addTileImage(level, "locked" + std::to_string(index), "lock",
                               at(0, 0, kTileWidth, kTileHeight));
    list.locked.emplace_back(&lock.gameObject());
    addLevelStars(level, list, index);
    list.levels.emplace_back(&level);
}

void buildLevelList(Scene& scene, const char* title) {
    auto& list = scene.createObject("levelselection").AddComponent<levelselection>();
    GameObject& canvas = scene.createObject("Canvas");
    addText(canvas, "Title", title, at(0, 330, 900, 100));
    list.upperlayerText = addTotalsBar(canvas);
    const WidgetRect view = at(0, 0, kCanvasWidth, kStripHeight);
    GameObject& viewport = addPanel(canvas, "Viewport", view);
    auto& strip = viewport.createChild("container").AddComponent<LayoutElement>();
    strip.rect = WidgetRect{{0.0f, 0.5f},
                            {0, 0},
                            {kTileSpacing * kLevelCount + 2 * kEndRoom, kStripHeight},
                            {0.0f, 0.5f}};
    auto& scroll = viewport.AddComponent<ScrollStrip>();
    scroll.rect = view;
    scroll.content = &strip;
    list.container = &strip;
    for (int index = 0; index < kLevelCount; ++index) {
        addLevelButton(strip.gameObject(), list, index);
    }
    addButton(canvas, "backBtn", "Back", at(-800, -450, 200, 90), [&list] {
        list.backBtn();
    }).back = true;
    addButton(canvas, "recordsBtn", "Records", at(780, -450, 260, 90),
              [&list] { list.recordsBtn(); });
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
