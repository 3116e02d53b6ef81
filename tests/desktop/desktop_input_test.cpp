// The keyboard and the gamepad as the race's controls: which key or button is which control,
// and what the held controls set in each steering mode.
#include <gtest/gtest.h>

#include "app/desktop/input/DriveControls.h"
#include "app/desktop/input/GamepadMapping.h"
#include "vehicle/VehicleController.h"

namespace cs {
namespace {

TEST(DesktopKeys, EachKeyIsItsControl) {
    struct Case {
        SDL_Keycode key;
        std::optional<DriveControl> control;
    };
    const Case cases[] = {
        {SDLK_UP, DriveControl::Throttle},
        {SDLK_w, DriveControl::Throttle},
        {SDLK_DOWN, DriveControl::Brake},
        {SDLK_s, DriveControl::Brake},
        {SDLK_LEFT, DriveControl::Left},
        {SDLK_a, DriveControl::Left},
        {SDLK_RIGHT, DriveControl::Right},
        {SDLK_d, DriveControl::Right},
        {SDLK_SPACE, DriveControl::Nitro},
        {SDLK_LSHIFT, DriveControl::Nitro},
        {SDLK_RSHIFT, DriveControl::Nitro},
        {SDLK_c, DriveControl::RearView},
        {SDLK_ESCAPE, DriveControl::Pause},
        {SDLK_r, DriveControl::Reset},
        {SDLK_RETURN, std::nullopt},
        {SDLK_q, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyControl(c.key), c.control) << c.key;
    }
}

TEST(DesktopKeys, HeldKeysAddUpAndOpposedOnesCancel) {
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> held;
        float throttle, brake, steer;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, 0},
        {"up", {SDLK_UP}, 1, 0, 0},
        {"up and W, still one throttle", {SDLK_UP, SDLK_w}, 1, 0, 0},
        {"down with left", {SDLK_s, SDLK_LEFT}, 0, 1, -1},
        {"left and right", {SDLK_a, SDLK_RIGHT}, 0, 0, 0},
        {"right and the nitro", {SDLK_d, SDLK_SPACE}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const HeldDrive held = heldFromKeys(c.held);
        EXPECT_EQ(held.throttle, c.throttle) << c.what;
        EXPECT_EQ(held.brake, c.brake) << c.what;
        EXPECT_EQ(held.steer, c.steer) << c.what;
    }
}

TEST(DesktopKeys, TheSteeringModeDecidesWhereTheSteerGoes) {
    struct Case {
        const char* what;
        SteeringMode mode;
        HeldDrive held;
        float previousSteer;
        float vertical, horizontal;
        std::optional<float> tilt, wheel;
    };
    const Case cases[] = {
        {"arrows: the axes", SteeringMode::Arrows, {1, 0, -1}, 0, 1, -1, {}, {}},
        {"arrows: braking is a negative throttle",
         SteeringMode::Arrows,
         {0, 1, 0},
         0,
         -1,
         0,
         {},
         {}},
        {"tilt: right is a tilt that steers fully",
         SteeringMode::Tilt,
         {1, 0, 1},
         0,
         1,
         1,
         0.5f,
         {}},
        {"tilt: let go is level", SteeringMode::Tilt, {0, 0, 0}, 1, 0, 0, 0.0f, {}},
        {"wheel: a new steer turns the wheel",
         SteeringMode::Wheel,
         {0, 0, -1},
         0,
         0,
         -1,
         {},
         -1.0f},
        {"wheel: letting go centres it", SteeringMode::Wheel, {0, 0, 0}, 1, 0, 0, {}, 0.0f},
        {"wheel: an unchanged steer leaves it to the mouse",
         SteeringMode::Wheel,
         {0, 0, 0},
         0,
         0,
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        const DriveAxes axes = driveAxes(c.held, c.mode, c.previousSteer);
        EXPECT_EQ(axes.vertical, c.vertical) << c.what;
        EXPECT_EQ(axes.horizontal, c.horizontal) << c.what;
        EXPECT_EQ(axes.tilt, c.tilt) << c.what;
        EXPECT_EQ(axes.wheel, c.wheel) << c.what;
    }
}

TEST(DesktopKeys, TheGameSwitchesPickTheSteeringMode) {
    EXPECT_EQ(steeringMode({false, false}), SteeringMode::Arrows);
    EXPECT_EQ(steeringMode({true, false}), SteeringMode::Tilt);
    EXPECT_EQ(steeringMode({false, true}), SteeringMode::Wheel);
    EXPECT_EQ(steeringMode({true, true}), SteeringMode::Tilt);  // as the car reads them
}

TEST(DesktopGamepad, TriggersStickAndPadDriveAsTheKeysDo) {
    struct Case {
        const char* what;
        PadReading pad;
        float throttle, brake, steer;
    };
    const Case cases[] = {
        {"at rest", {}, 0, 0, 0},
        {"half the right trigger", {0, 0, 0.5f}, 0.5f, 0, 0},
        {"A is a full throttle", {.a = true}, 1, 0, 0},
        {"the left trigger brakes", {0, 0.8f, 0}, 0, 0.8f, 0},
        {"B is a full brake", {.b = true}, 0, 1, 0},
        {"a stick inside the dead zone", {.stickX = 0.1f}, 0, 0, 0},
        {"the stick fully left", {.stickX = -1}, 0, 0, -1},
        {"the pad right", {.dpadRight = true}, 0, 0, 1},
        {"the pad and the stick do not pass full", {.stickX = 1, .dpadRight = true}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const HeldDrive held = heldFromPad(c.pad);
        EXPECT_FLOAT_EQ(held.throttle, c.throttle) << c.what;
        EXPECT_FLOAT_EQ(held.brake, c.brake) << c.what;
        EXPECT_FLOAT_EQ(held.steer, c.steer) << c.what;
    }
    const HeldDrive halfway = heldFromPad({.stickX = 0.575f});
    EXPECT_NEAR(halfway.steer, 0.5f, 1e-5) << "steering starts from nothing at the dead zone";
}

TEST(DesktopGamepad, ButtonsPressTheKeyboardsControls) {
    struct Case {
        SDL_GameControllerButton button;
        std::optional<DriveControl> control;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_X, DriveControl::Nitro},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, DriveControl::Nitro},
        {SDL_CONTROLLER_BUTTON_Y, DriveControl::Reset},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, DriveControl::RearView},
        {SDL_CONTROLLER_BUTTON_START, DriveControl::Pause},
        {SDL_CONTROLLER_BUTTON_A, std::nullopt},  // held: read as the throttle
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(padButtonControl(c.button), c.control) << static_cast<int>(c.button);
    }
}

TEST(DesktopGamepad, KeysAndPadTogetherStayInRange) {
    const HeldDrive both = combined({1, 0, 1}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(both.throttle, 1);
    EXPECT_EQ(both.brake, 0.5f);
    EXPECT_EQ(both.steer, 1);
    EXPECT_EQ(combined({0, 0, -1}, {0, 0, 1}).steer, 0);
}

}  // namespace
}  // namespace cs
