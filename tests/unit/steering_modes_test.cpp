/*
 * Checks what each steering mode leaves behind: which of three HUD buttons are shown, which of two
 * input switches are on, whether the audio is still paused and which mode is stored. Every case
 * builds a new HUD with everything on and the audio paused, so a change made in one case cannot
 * leak into the next and nothing was already off. Modes are set in two ways, by select() with a
 * given mode and by carControl() from the stored number, and only the first stores a mode.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "model/Settings.h"
#include "race/SteeringModes.h"
#include "support/BuiltScene.h"
#include "vehicle/VehicleController.h"

namespace cs {
namespace {

// What a mode leaves on screen and in the steering switches.
struct Shown {
    bool tilt, wheel, arrows;
    bool accelerometer, steeringWheel;
};

// The three steering-mode buttons of a HUD, all shown as a scene builds them, both switches on
// and the audio paused, so that every change a mode makes shows.
class SteeringHud {
  public:
    SteeringHud() {
        test::loadBuiltScene(engine, "Hud", [this](Scene& scene) {
            modes.tildaybtn = &scene.createObject("Tilday");
            modes.steeringbtn = &scene.createObject("Steering");
            modes.LRbtn = &scene.createObject("LRbtn");
        });
        engine.global<VehicleInputSettings>() = {true, true};
        engine.audio().setPaused(true);
    }
    Shown shown() {
        const VehicleInputSettings& settings = engine.global<VehicleInputSettings>();
        return {modes.tildaybtn->activeSelf(), modes.steeringbtn->activeSelf(),
                modes.LRbtn->activeSelf(), settings.useAccelerometer, settings.useSteeringWheel};
    }

    // modes keeps bare pointers to objects of a scene in engine, so engine is declared first and
    // destroyed last.
    Engine engine;
    SteeringModes modes;
};

// Compares field by field so that a failure names the button or switch.
void expectShown(const Shown& actual, const Shown& expected) {
    EXPECT_EQ(actual.tilt, expected.tilt) << "tilt button";
    EXPECT_EQ(actual.wheel, expected.wheel) << "wheel button";
    EXPECT_EQ(actual.arrows, expected.arrows) << "arrows button";
    EXPECT_EQ(actual.accelerometer, expected.accelerometer) << "accelerometer";
    EXPECT_EQ(actual.steeringWheel, expected.steeringWheel) << "wheel steering";
}

TEST(SteeringModesTest, EachButtonStoresItsModeAndShowsTheWaysOut) {
    struct Case {
        SteeringMode mode;
        Shown shown;
        bool audioPaused;
    };
    const Case cases[] = {
        {SteeringMode::Buttons, {true, true, false, false, false}, true},
        {SteeringMode::Tilt, {false, false, true, true, false}, true},
        {SteeringMode::Wheel, {true, false, false, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SteeringHud hud;
        hud.modes.select(hud.engine, c.mode);
        expectShown(hud.shown(), c.shown);
        EXPECT_EQ(Settings(hud.engine).steeringMode(), static_cast<int>(c.mode));
        EXPECT_EQ(hud.engine.audio().paused(), c.audioPaused);
    }
}

TEST(SteeringModesTest, SceneStartAppliesTheStoredModeWithoutStoringIt) {
    struct Case {
        std::optional<int> stored;
        Shown shown;
        bool audioPaused;
    };
    // The state the HUD is built with, so a match means that nothing was changed.
    const Shown untouched{true, true, true, true, true};
    // Stored 2 gives what selecting Tilt gives above. Stored 1 also leaves the accelerometer on,
    // but keeps the wheel button shown and starts the audio. With nothing stored the result is
    // that of 0.
    const Case cases[] = {
        {0, {true, true, false, false, false}, true},
        {1, {false, true, true, true, false}, false},
        {2, {false, false, true, true, false}, true},
        // The wheel mode is not applied again: the scene's buttons and the last switches stay.
        {3, untouched, true},
        {std::nullopt, {true, true, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none stored");
        SteeringHud hud;
        if (c.stored) {
            Settings(hud.engine).setSteeringMode(*c.stored);
        }
        hud.modes.carControl(hud.engine);
        expectShown(hud.shown(), c.shown);
        // A HUD that falls back to a mode must not store that choice.
        EXPECT_EQ(Settings(hud.engine).hasSteeringMode(), c.stored.has_value());
        EXPECT_EQ(hud.engine.audio().paused(), c.audioPaused);
    }
}

TEST(SteeringModesTest, AHudWithoutSomeButtonsStillSwitchesTheSteering) {
    SteeringHud hud;
    // Null buttons must be skipped without stopping the rest of the switch.
    hud.modes.steeringbtn = nullptr;
    hud.modes.LRbtn = nullptr;
    hud.modes.select(hud.engine, SteeringMode::Wheel);
    const VehicleInputSettings& settings = hud.engine.global<VehicleInputSettings>();
    EXPECT_FALSE(settings.useAccelerometer);
    EXPECT_TRUE(settings.useSteeringWheel);
    EXPECT_TRUE(hud.modes.tildaybtn->activeSelf());
}

}  // namespace
}  // namespace cs
