#include "app/desktop/input/KeyboardInput.h"

#include <algorithm>

#include "engine/Engine.h"
#include "race/Cameras.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

template <class W>
W* activeWidget(Engine& engine, std::string_view name) {
    GameObject* object = engine.scenes().find(name);
    return object != nullptr ? object->GetComponent<W>() : nullptr;
}

}  // namespace

void KeyboardInput::key(const SDL_KeyboardEvent& event, Engine& engine) {
    if (event.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    std::erase(held_, key);
    if (down) {
        held_.push_back(key);
    }
    if (const std::optional<DriveControl> which = keyControl(key)) {
        control(*which, down, engine);
    }
}

void KeyboardInput::control(DriveControl control, bool down, Engine& engine) {
    switch (control) {
        case DriveControl::Nitro:
            nitro(down, engine);
            break;
        case DriveControl::RearView:
            if (BackCameraView* view = BackCameraView::instance(engine)) {
                view->isCamera = down;
            }
            break;
        case DriveControl::Pause:
            if (Button* pause = activeWidget<Button>(engine, "Paus"); down && pause != nullptr) {
                pause->click();
            }
            break;
        case DriveControl::Reset:
            if (Button* reset = activeWidget<Button>(engine, "Reset"); down && reset != nullptr) {
                reset->click();
            }
            break;
        default:
            break;  // the pedals and the steering are read each step
    }
}

void KeyboardInput::nitro(bool down, Engine& engine) {
    if (down) {
        if (Button* button = activeWidget<Button>(engine, "NOS");
            button != nullptr && nitro_.get() == nullptr && button->pointerDown()) {
            nitro_ = button;
        }
    } else if (Button* held = nitro_.get()) {
        nitro_ = nullptr;
        held->pointerUp();
    }
}

void KeyboardInput::feed(Engine& engine, bool typing, const HeldDrive& pad) {
    const HeldDrive held = typing ? HeldDrive{} : combined(heldFromKeys(held_), pad);
    const DriveAxes axes =
        driveAxes(held, steeringMode(engine.global<VehicleInputSettings>()), lastSteer_);
    lastSteer_ = held.steer;
    Input& input = engine.input();
    input.setAxis("Vertical", axes.vertical);
    input.setAxis("Horizontal", axes.horizontal);
    if (axes.tilt) {
        const Vec3 tilt = input.acceleration();
        input.setAcceleration({*axes.tilt, tilt.y, tilt.z});
    }
    if (Slider* wheel = activeWidget<Slider>(engine, "SteeringWheel"); wheel && axes.wheel) {
        wheel->setValue(*axes.wheel);
    }
}

}  // namespace cs
