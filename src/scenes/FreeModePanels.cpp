/*
 * Builds the free-drive gift box and the three dialogs over the HUD, all of them inactive, and
 * stores each on the controller so that it can be shown later. The OK buttons of the gift dialogs
 * call the controller directly, while the pause buttons go through its ButtonClick. Their
 * callbacks hold the controller by reference, so it must outlive the buttons.
 */
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "race/TrackMarkers.h"
#include "scenes/FreeModeScene.h"
#include "scenes/levels/TrackKit.h"

namespace cs {

namespace {

constexpr float kGiftSize = 2.5f;  // metres a side

// Free drive's panels stop its HUD under them from being pressed (the pause button).
GameObject& addHiddenDialog(GameObject& canvas, std::string name, WidgetRect rect) {
    GameObject& panel = addDialog(canvas, std::move(name), rect);
    panel.SetActive(false);
    return panel;
}

void buildGiftBox(Scene& scene, freeModeController& freeMode) {
    GameObject& box = scene.createObject("giftBox");
    box.setTag("Gift");
    box.transform().setLocalScale({kGiftSize, kGiftSize, kGiftSize});
    // A trigger rather than a solid collider, because the car has to drive into the box to open
    // it.
    box.AddComponent<BoxCollider>().isTrigger = true;
    paint(box, kGiftColor);
    box.AddComponent<GiftCollector>();
    box.SetActive(false);
    freeMode.giftBox = &box;
}

void buildGiftPanels(GameObject& canvas, freeModeController& freeMode) {
    GameObject& girl = addHiddenDialog(canvas, "girlPanel", at(0, 0, 900, 500));
    addText(girl, "Title", "A gift box has appeared in the city!", at(0, 120, 800, 80));
    addText(girl, "Hint", "Drive into it to open it", at(0, 30, 800, 60));
    addButton(girl, "girlOk", "OK", at(0, -150), [&freeMode] { freeMode.girlOk(); }).back = true;
    freeMode.girlPanel = &girl;

    GameObject& reward = addHiddenDialog(canvas, "rewardPanel", at(0, 0, 900, 500));
    // Starts empty; the controller keeps the text so that the reward can be written into it before
    // the panel shows.
    freeMode.rewardText = &addText(reward, "rewardText", "", at(0, 80, 800, 80));
    addButton(reward, "RewardOK", "OK", at(0, -150), [&freeMode] { freeMode.RewardOK(); }).back =
        true;
    freeMode.rewardPanel = &reward;
}

void buildPausePanel(GameObject& canvas, freeModeController& freeMode) {
    GameObject& pause = addHiddenDialog(canvas, "pausPanel", at(0, 0, 900, 600));
    addText(pause, "Title", "PAUSED", at(0, 220, 600, 80));
    // ButtonClick tells these three apart by object name, the first string, so renaming one here
    // cuts it off from its action. The label can change freely.
    addFreeModeButton(pause, freeMode, "Resume", "Resume", at(0, 40)).back = true;
    addFreeModeButton(pause, freeMode, "Restart", "Restart", at(-220, -180));
    addFreeModeButton(pause, freeMode, "Home", "Home", at(220, -180));
    freeMode.pausPanel = &pause;
}

}  // namespace

void buildFreeModePanels(Scene& scene, freeModeController& freeMode) {
    buildGiftBox(scene, freeMode);
    GameObject& canvas = scene.createObject("Panels");
    buildGiftPanels(canvas, freeMode);
    buildPausePanel(canvas, freeMode);
}

}  // namespace cs
