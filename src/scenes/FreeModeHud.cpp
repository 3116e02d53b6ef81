// Free drive's HUD: the gift countdown, pause, the steering-mode buttons, the nitro button
// and the driving controls.
#include "engine/Audio.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "platform/VehicleController.h"
#include "race/Booster.h"
#include "scenes/FreeModeScene.h"

namespace cs {

namespace {

// A button held down by the finger: `held` follows the finger.
void addPedal(GameObject& parent, CarTouchInput& touch, std::string name, std::string label,
              WidgetRect rect, bool CarTouchInput::*held) {
    Button& pedal = addButton(parent, std::move(name), std::move(label), rect);
    pedal.onPointerDown.add([&touch, held] { touch.*held = true; });
    pedal.onPointerUp.add([&touch, held] { touch.*held = false; });
}

GameObject& buildDrivingControls(GameObject& canvas) {
    GameObject& racer = canvas.createChild("Controls");
    auto& touch = racer.AddComponent<CarTouchInput>();
    addPedal(racer, touch, "accelarator", "Gas", at(820, -380, 200, 220), &CarTouchInput::gasHeld);
    addPedal(racer, touch, "brake", "Brake", at(580, -400, 180, 180), &CarTouchInput::brakeHeld);
    addPedal(racer, touch, "left", "<", at(-820, -400, 180, 180), &CarTouchInput::leftHeld);
    addPedal(racer, touch, "right", ">", at(-600, -400, 180, 180), &CarTouchInput::rightHeld);
    // The wheel: a strip along the bottom between the arrows and the pedals, its knob
    // dragged left and right under the thumb.
    Slider& wheel = addSlider(racer, "SteeringWheel", at(0, -440, 640, 90));
    wheel.minValue = -1;
    wheel.maxValue = 1;
    wheel.onValueChanged.add([&touch](float value) { touch.wheel = value; });
    return racer;
}

// The nitro button: always there in free drive, and its bar never drains.
void buildBooster(GameObject& canvas) {
    Button& nos = addButton(canvas, "NOS", "NITRO", at(820, -130, 180, 180));
    auto& booster = nos.gameObject().AddComponent<Booster>();
    nos.gameObject().AddComponent<AudioSource>().clip = "nitro";
    nos.onPointerDown.add([&booster] { booster.press(); });
    nos.onPointerUp.add([&booster] { booster.switchMethodeUp(); });
    Image& background = nos.gameObject().createChild("fillBg").AddComponent<Image>();
    background.rect = at(0, 110, 200, 24);  // offset from the button's centre: above it
    background.gameObject().SetActive(false);
    Image& bar = nos.gameObject().createChild("fillNos").AddComponent<Image>();
    bar.rect = at(0, 110, 200, 24);
    bar.fillMethod = ImageFill::Horizontal;
    booster.fillBg = &background;
    booster.fillNos = &bar;
    booster.racer = &buildDrivingControls(canvas);
}

}  // namespace

void buildFreeModeHud(Scene& scene, freeModeController& freeMode) {
    GameObject& canvas = scene.createObject("Canvas");
    canvas.setTag("ZephCanvas");
    addText(canvas, "GiftLabel", "Next gift", at(0, 500, 300, 40));
    freeMode.TimerText = &addText(canvas, "TimerText", "", at(0, 450, 300, 60));
    addFreeModeButton(canvas, freeMode, "Paus", "II", at(880, 470, 110, 110));
    freeMode.tildaybtn =
        &addFreeModeButton(canvas, freeMode, "Tilday", "Tilt", at(-880, 200, 140, 90)).gameObject();
    freeMode.LRbtn =
        &addFreeModeButton(canvas, freeMode, "LRbtn", "Arrows", at(-880, 90, 140, 90)).gameObject();
    buildBooster(canvas);
    scene.createObject("NosPartical").AddComponent<MeshRenderer>().mesh = "particles";
}

}  // namespace cs
