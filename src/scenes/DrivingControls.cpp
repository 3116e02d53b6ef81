#include "scenes/DrivingControls.h"

#include "engine/Audio.h"
#include "engine/Rendering.h"
#include "race/Booster.h"
#include "race/NitroFlame.h"
#include "race/SteeringControlsView.h"
#include "scenes/SceneKit.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// A button held down by the finger: `held` follows the finger.
Button& addPedal(GameObject& parent, CarTouchInput& touch, std::string name, std::string label,
                 WidgetRect rect, bool CarTouchInput::*held) {
    Button& pedal = addButton(parent, std::move(name), std::move(label), rect);
    pedal.onPointerDown.add([&touch, held] { touch.*held = true; });
    pedal.onPointerUp.add([&touch, held] { touch.*held = false; });
    return pedal;
}

GameObject& buildDrivingControls(GameObject& canvas) {
    GameObject& racer = canvas.createChild("Controls");
    auto& touch = racer.AddComponent<CarTouchInput>();
    addPedal(racer, touch, "accelarator", "Gas", at(820, -380, 200, 220), &CarTouchInput::gasHeld);
    addPedal(racer, touch, "brake", "Brake", at(580, -400, 180, 180), &CarTouchInput::brakeHeld);
    Button& left =
        addPedal(racer, touch, "left", "<", at(-820, -400, 180, 180), &CarTouchInput::leftHeld);
    Button& right =
        addPedal(racer, touch, "right", ">", at(-600, -400, 180, 180), &CarTouchInput::rightHeld);
    // The wheel: a strip along the bottom between the arrows and the pedals, its knob
    // dragged left and right under the thumb.
    Slider& wheel = addSlider(racer, "SteeringWheel", at(0, -440, 640, 90));
    wheel.minValue = -1;
    wheel.maxValue = 1;
    wheel.onValueChanged.add([&touch](float value) { touch.wheel = value; });
    // Let go, the wheel springs back to straight ahead at once, as a thumb lifted off it.
    wheel.onPointerUp.add([&wheel] { wheel.setValue(0.0f); });
    auto& view = racer.AddComponent<SteeringControlsView>();
    view.wheel = &wheel.gameObject();
    view.left = &left.gameObject();
    view.right = &right.gameObject();
    return racer;
}

}  // namespace

Booster& buildNitroAndDrivingControls(GameObject& canvas) {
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
    return booster;
}

GameObject& addNitroFlame(Scene& scene) {
    GameObject& flame = scene.createObject("NosPartical");
    MeshRenderer& puffs = flame.AddComponent<MeshRenderer>();
    puffs.mesh = "particles";
    puffs.material->name = "NitroFlame";
    puffs.material->color = Color{0.35f, 0.75f, 1.0f, 0.85f};  // a hot blue, half see-through
    flame.AddComponent<NitroFlame>();
    flame.SetActive(false);  // until the nitro fires
    return flame;
}

}  // namespace cs
