/*
 * Turns a steering mode, either stored or just picked, into the set of mode buttons on show and
 * the pair of global switches. Both entry points use the same helpers, which leave at most one
 * switch on. At scene start the stored mode is only read; a button press writes it first.
 */
#include "race/SteeringModes.h"

#include "engine/Engine.h"
#include "engine/OptionalRefs.h"
#include "vehicle/VehicleController.h"

namespace cs {

namespace {

void setSwitches(Engine& engine, bool tilt, bool wheel) {
    auto& settings = engine.global<VehicleInputSettings>();
    settings.useAccelerometer = tilt;
    settings.useSteeringWheel = wheel;
}

}  // namespace

void SteeringModes::carControl(Engine& engine) const {
    const int stored = Settings(engine).steeringMode();
    if (stored == static_cast<int>(SteeringMode::Buttons)) {
        useButtons(engine);
    } else if (stored == static_cast<int>(SteeringMode::Tilt)) {
        useTilt(engine, false);
        // Only this branch and the wheel choice in `select` unpause the audio; the other paths
        // leave it as it is.
        engine.audio().setPaused(false);
    } else if (stored == 2) {
        useTilt(engine, true);
    }
}

void SteeringModes::select(Engine& engine, SteeringMode mode) const {
    Settings(engine).setSteeringMode(static_cast<int>(mode));
    switch (mode) {
        case SteeringMode::Buttons:
            useButtons(engine);
            break;
        case SteeringMode::Tilt:
            useTilt(engine, true);
            break;
        case SteeringMode::Wheel:
            useWheel(engine);
            engine.audio().setPaused(false);
            break;
    }
}

void SteeringModes::useButtons(Engine& engine) const {
    setActive(tildaybtn, true);
    setActive(LRbtn, false);
    setSwitches(engine, false, false);
}

// With `hideWheelButton` false the wheel button keeps the state it had, just as `useButtons`
// leaves it.
void SteeringModes::useTilt(Engine& engine, bool hideWheelButton) const {
    setActive(tildaybtn, false);
    if (hideWheelButton) {
        setActive(steeringbtn, false);
    }
    setActive(LRbtn, true);
    setSwitches(engine, true, false);
}

void SteeringModes::useWheel(Engine& engine) const {
    setActive(tildaybtn, true);
    setActive(steeringbtn, false);
    setActive(LRbtn, false);
    setSwitches(engine, false, true);
}

}  // namespace cs
