/*
 * Polls the steering switches every frame and matches the controls to them, so code that changes a
 * switch need not call the view. If both switches are on, tilt wins and the wheel stays hidden.
 */
#include "race/SteeringControlsView.h"

#include "engine/Engine.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    // Acts only on a change, since this runs every frame; an empty reference is skipped.
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void SteeringControlsView::Update() {
    const VehicleInputSettings& settings = engine().global<VehicleInputSettings>();
    const bool arrows = !settings.useAccelerometer && !settings.useSteeringWheel;
    show(wheel, settings.useSteeringWheel && !settings.useAccelerometer);
    show(left, arrows);
    show(right, arrows);
    if (!arrows) {
        if (auto* touch = gameObject().GetComponent<CarTouchInput>()) {
            touch->leftHeld = false;
            touch->rightHeld = false;
        }
    }
}

}  // namespace cs
