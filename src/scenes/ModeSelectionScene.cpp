/*
 * Builds the mode selection screen around one modeselection component. The component is created
 * first because the button callbacks capture it by reference, so it has to outlive them. Its
 * fields are then filled with the totals, the tutorial hint and the loading overlay as each is
 * built.
 */
#include "engine/Scene.h"
#include "menus/modeselection.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

// A level-set button carries the name of the list it opens.
void addSetButton(GameObject& canvas, modeselection& mode, std::string list, std::string label,
                  float x) {
    // The name is copied, not moved, because the callback captures the same string for SceneLoad.
    addButton(canvas, list, std::move(label), at(x, 60, 520, 300),
              [&mode, list] { mode.SceneLoad(list); });
}

}  // namespace

void buildModeSelectionScene(Scene& scene) {
    auto& mode = scene.createObject("modeselection").AddComponent<modeselection>();
    GameObject& canvas = scene.createObject("Canvas");
    addText(canvas, "Title", "SELECT MODE", at(0, 330, 900, 100));
    mode.upperlayerText = addTotalsBar(canvas);
    addSetButton(canvas, mode, "LevelSelction", "GT Racing", -600);
    addSetButton(canvas, mode, "LevelSelctionImpossibe", "Impossible Stunts", 0);
    addButton(canvas, "FreeMode", "Free Drive", at(600, 60, 520, 300),
              [&mode] { mode.FreeMode(); });
    addButton(canvas, "back", "Back", at(-800, -450, 200, 90), [&mode] { mode.back(); }).back =
        true;
    mode.Tutstates = &addTutorialHint(canvas, "Pick a mode");
    MenuLoading overlay = addMenuLoading(canvas);
    mode.loading = &overlay.loading;
    mode.loadingfill = &overlay.loadingfill;
}

}  // namespace cs
