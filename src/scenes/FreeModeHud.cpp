// Free drive's HUD: the gift countdown, pause, the steering-mode buttons, the nitro button
// and the driving controls.
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "scenes/DrivingControls.h"
#include "scenes/FreeModeScene.h"

namespace cs {

void buildFreeModeHud(Scene& scene, freeModeController& freeMode) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.setTag("ZephCanvas");
    addText(canvas, "GiftLabel", "Next gift", at(0, 500, 300, 40));
    freeMode.TimerText = &addText(canvas, "TimerText", "", at(0, 450, 300, 60));
    addFreeModeButton(canvas, freeMode, "Paus", "II", at(880, 470, 110, 110));
    freeMode.steering.tildaybtn =
        &addFreeModeButton(canvas, freeMode, "Tilday", "Tilt", at(-880, 200, 140, 90)).gameObject();
    freeMode.steering.LRbtn =
        &addFreeModeButton(canvas, freeMode, "LRbtn", "Arrows", at(-880, 90, 140, 90)).gameObject();
    buildNitroAndDrivingControls(canvas);
    addNitroFlame(scene);
}

}  // namespace cs
