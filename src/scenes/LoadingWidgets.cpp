/*
 * Builds the loading overlays of the garage, the race and the menus from the same bar and text
 * pieces. The garage and race overlays carry a component that is handed its bars and texts here,
 * while the menu overlay has none and returns its parts for the caller to drive.
 */
#include "scenes/LoadingWidgets.h"

#include <array>
#include <string>

#include "menus/LoadingScript.h"
#include "menus/Loading_Garage.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

Image& addBar(GameObject& parent, std::string name, float fill) {
    Image& bar = parent.createChild(std::move(name)).AddComponent<Image>();
    bar.sprite = "loading-bar";
    bar.fillMethod = ImageFill::Horizontal;
    bar.setFillAmount(fill);
    // Spans y -320 to -280, which leaves a gap of 20 under the progress texts centred at -230.
    bar.rect = at(0, -300, 1200, 40);
    return bar;
}

GameObject& addHiddenOverlay(GameObject& parent) {
    GameObject& loading = addPanel(parent, "loading", at(0, 0, 1920, 1080));
    loading.SetActive(false);
    return loading;
}

}  // namespace

GameObject& addGarageLoading(GameObject& parent) {
    GameObject& loading = addHiddenOverlay(parent);
    addText(loading, "Title", "Loading...", at(0, 0, 600, 80));
    auto& overlay = loading.AddComponent<Loading_Garage>();
    // This bar starts at 22% full; the race and menu bars start empty.
    overlay.slider = &addBar(loading, "slider", 0.22f);
    overlay.ProgressText = &addText(loading, "ProgressText", "", at(0, -230, 300, 60));
    return loading;
}

void addRaceLoadingPanels(GameObject& loading) {
    constexpr std::array<const char*, 4> kTitles = {"Loading...", "Level complete!", "Paused",
                                                    "Crashed!"};
    auto& overlay = loading.AddComponent<LoadingScript>();
    // One pass appends to slider, ProgressText and LoadingPanels together, so an index means the
    // same panel in each list: 2 is "Paused". Reordering the titles renumbers the panels.
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        const std::string index = std::to_string(i);
        GameObject& panel = loading.createChild("LoadingPanels" + index);
        addText(panel, "Title", kTitles[i], at(0, 0, 800, 80));
        overlay.slider.emplace_back(&addBar(panel, "slider" + index, 0.0f));
        overlay.ProgressText.emplace_back(
            &addText(panel, "ProgressText" + index, "", at(0, -230, 300, 60)));
        // Hides just the child panel; whether `loading` itself is active is left to the caller.
        panel.SetActive(false);
        overlay.LoadingPanels.emplace_back(&panel);
    }
}

MenuLoading addMenuLoading(GameObject& canvas) {
    GameObject& loading = addHiddenOverlay(canvas);
    addText(loading, "Title", "Loading...", at(0, 0, 600, 80));
    // The result holds references into the canvas's objects, so it must not be used after they are
    // gone.
    return {loading, addBar(loading, "loadingfill", 0.0f)};
}

}  // namespace cs
