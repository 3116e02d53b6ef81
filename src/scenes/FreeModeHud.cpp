// Free drive's HUD: the gift countdown, the arrow to a gift box that is out, pause, the
// steering-mode buttons, the nitro button and the driving controls.
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "scenes/DrivingControls.h"
#include "scenes/FreeModeScene.h"

namespace cs {

namespace {

// Under the countdown, hidden until a box is out.
void buildGiftPointer(GameObject& canvas, freeModeController& freeMode) {
    Image& arrow = canvas.createChild("GiftArrow").AddComponent<Image>();
    arrow.sprite = "arrow";
    arrow.color = kGiftColor;
    arrow.raycastTarget = false;
    arrow.rect = at(0, 335, 120, 120);
    arrow.gameObject().SetActive(false);
    freeMode.giftPointer.arrow = &arrow;
    Text& distance = addText(canvas, "GiftDistance", "", at(0, 245, 300, 50));
    distance.gameObject().SetActive(false);
    freeMode.giftPointer.distance = &distance;
}

}  // namespace

void buildFreeModeHud(Scene& scene, freeModeController& freeMode) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.setTag("ZephCanvas");
    addText(canvas, "GiftLabel", "Next gift", at(0, 500, 300, 40));
    freeMode.TimerText = &addText(canvas, "TimerText", "", at(0, 450, 300, 60));
    buildGiftPointer(canvas, freeMode);
    addFreeModeButton(canvas, freeMode, "Paus", "II", at(880, 470, 110, 110)).keyFocus = false;
    freeMode.steering.tildaybtn = &touchControl(
        addFreeModeButton(canvas, freeMode, "Tilday", "Tilt", at(-880, 200, 140, 90)));
    freeMode.steering.LRbtn = &touchControl(
        addFreeModeButton(canvas, freeMode, "LRbtn", "Arrows", at(-880, 90, 140, 90)));
    buildNitroAndDrivingControls(canvas);
    addNitroFlame(scene);
}

}  // namespace cs
