/*
 * Applies the player's driving input to the engine. Key events update the list of held keys and
 * fire the controls that act on press or release; pad buttons can enter by the same control path.
 * Once a step, feed turns the held keys and the pad's amounts into axes, tilt or wheel position.
 * Buttons are found by object name and worked as if touched, so the game's own button handling
 * runs.
 */
#include "app/desktop/input/KeyboardInput.h"

#include <algorithm>

#include "app/desktop/input/PointerInput.h"
#include "engine/Engine.h"
#include "race/Cameras.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

// Null both when no object has the name and when the object lacks the component, so callers need
// one check.
template <class W>
W* activeWidget(Engine& engine, std::string_view name) {
    GameObject* object = engine.scenes().find(name);
    return object != nullptr ? object->GetComponent<W>() : nullptr;
}

}  // namespace

void KeyboardInput::key(const SDL_KeyboardEvent& event, Engine& engine) {
    // Auto-repeat would otherwise press the controls again while a key stays down.
    if (event.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.keysym.sym;
    // Removing before adding keeps a key in the list at most once, and a release of a key not
    // listed does no harm.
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
                // The rear view lasts as long as the control is held: the release sets it back to
                // false.
                view->isCamera = down;
            }
            break;
        case DriveControl::Pause:
            if (down) {
                pause(engine);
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

// The pause key taps the race's pause button, or on the pause panel its "Resume", as a finger
// would: not a button that a panel or the loading overlay covers, so the key cannot pause a
// race that a panel has already stopped.
void KeyboardInput::pause(Engine& engine) {
    for (const char* name : {"Paus", "Resume"}) {
        if (Button* button = activeWidget<Button>(engine, name);
            button != nullptr && tappable(*button)) {
            button->click();
            // One press clicks at most one button, so it cannot pause and then resume in the same
            // call.
            return;
        }
    }
}

bool KeyboardInput::tappable(const Button& button) const {
    // Without a known screen layout nothing counts as tappable, and the pause key does nothing.
    if (screen_ == nullptr || !button.pressable()) {
        return false;
    }
    for (const PlacedWidget& placed : *screen_) {
        if (placed.widget == &button) {
            const Vec2 middle{placed.rect.x + placed.rect.width / 2,
                              placed.rect.y + placed.rect.height / 2};
            // A widget lying over the button's middle is hit instead, and the comparison fails. A
            // button at x 100 with width 40 is tested at x 120.
            return hitAt(*screen_, middle) == &button;
        }
    }
    return false;
}

void KeyboardInput::nitro(bool down, Engine& engine) {
    if (down) {
        // Several keys and pad buttons share the nitro. While one press is held a second is
        // ignored, and the first release ends it. A button that refuses the press is not
        // remembered, so its release does nothing.
        if (Button* button = activeWidget<Button>(engine, "NOS");
            button != nullptr && nitro_.get() == nullptr && button->pointerDown()) {
            nitro_ = button;
        }
    } else if (Button* held = nitro_.get()) {
        // Forgotten before pointerUp runs, so whatever that call sets off finds no nitro held.
        nitro_ = nullptr;
        held->pointerUp();
    }
}

void KeyboardInput::feed(Engine& engine, bool typing, const HeldDrive& pad, ScrollStrip* strip) {
    // While typing, keyboard and pad both count as released, but held_ is kept, so a key still
    // down drives again afterwards.
    const HeldDrive held = typing ? HeldDrive{} : combined(heldFromKeys(held_), pad);
    if (strip != nullptr && held.steer != 0.0f) {
        strip->hold(held.steer);
    }
    const DriveAxes axes =
        driveAxes(held, steeringMode(engine.global<VehicleInputSettings>()), lastSteer_);
    // Must follow driveAxes, which compares the new steer with the old one; updated earlier, the
    // wheel would never see a change.
    lastSteer_ = held.steer;
    Input& input = engine.input();
    input.setAxis("Vertical", axes.vertical);
    input.setAxis("Horizontal", axes.horizontal);
    if (axes.tilt) {
        const Vec3 tilt = input.acceleration();
        // Only x carries the steering; the other two parts keep what the input already had.
        input.setAcceleration({*axes.tilt, tilt.y, tilt.z});
    }
    // The test is whether a position was given, not its value, so a 0 from a released steer still
    // centres the wheel.
    if (Slider* wheel = activeWidget<Slider>(engine, "SteeringWheel"); wheel && axes.wheel) {
        wheel->setValue(*axes.wheel);
    }
}

}  // namespace cs
