// The keyboard and the gamepad as the race's controls: which key or button is which control,
// and what the held controls set in each steering mode.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "app/desktop/input/DriveControls.h"
#include "app/desktop/input/GamepadMapping.h"
#include "app/desktop/input/TouchControls.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "vehicle/VehicleController.h"

namespace cs {
namespace {

// Hands keys, buttons and pad readings to the input functions as plain values and compares the
// results, mostly case by case from a table. A single press maps to a control or a menu key, with
// nullopt where it does nothing, while held keys and the pad's state become a HeldDrive of
// throttle, brake and steer. driveAxes then turns a HeldDrive into axes, a tilt or a wheel
// position, depending on the steering mode. Steer is -1 to the left and 1 to the right throughout.
TEST(DesktopKeys, EachKeyIsItsControl) {
    struct Case {
        SDL_Keycode key;
        std::optional<DriveControl> control;
    };
    const Case cases[] = {
        {SDLK_UP, DriveControl::Throttle},  {SDLK_w, DriveControl::Throttle},
        {SDLK_DOWN, DriveControl::Brake},   {SDLK_s, DriveControl::Brake},
        {SDLK_LEFT, DriveControl::Left},    {SDLK_a, DriveControl::Left},
        {SDLK_RIGHT, DriveControl::Right},  {SDLK_d, DriveControl::Right},
        {SDLK_SPACE, DriveControl::Nitro},  {SDLK_LSHIFT, DriveControl::Nitro},
        {SDLK_RSHIFT, DriveControl::Nitro}, {SDLK_c, DriveControl::RearView},
        {SDLK_ESCAPE, DriveControl::Pause}, {SDLK_r, DriveControl::Reset},
        {SDLK_RETURN, std::nullopt},        {SDLK_q, std::nullopt},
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
    // Two keys of one control count once, so Up with W gives 1, not 2, while left and right make
    // -1 + 1 = 0. The nitro changes none of the three values.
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
        // The steer before this one. The wheel is set only when the steer differs from it: going
        // from 1 to 0 sets 0, but 0 after 0 sets nothing, or the keys at rest would keep pulling a
        // wheel held by the mouse back to the centre.
        float previousSteer;
        float vertical, horizontal;
        // Empty means nothing is set, which differs from 0: a 0 levels the tilt or centres the
        // wheel.
        std::optional<float> tilt, wheel;
    };
    // The horizontal axis carries the steer in all three modes, beside the tilt or the wheel. A
    // full steer of 1 is a tilt of 0.5.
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
    // Without names the values are the stick's x, the left trigger and the right trigger; whatever
    // a case leaves out is at rest. A and B count as a trigger pressed fully, the pad as a stick
    // pushed fully.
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
    // The numbers fit a dead zone of 0.15 with the rest stretched to the full range: (0.575 -
    // 0.15) / (1 - 0.15) = 0.5. Without the stretch the steering would jump at the zone's edge.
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
    // The steers add up and stop at full, so 1 + 0.5 gives 1 and -1 + 1 gives 0. Throttle and
    // brake do not cancel each other here.
    const HeldDrive both = combined({1, 0, 1}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(both.throttle, 1);
    EXPECT_EQ(both.brake, 0.5f);
    EXPECT_EQ(both.steer, 1);
    EXPECT_EQ(combined({0, 0, -1}, {0, 0, 1}).steer, 0);
}

TEST(DesktopKeys, ChosenKeysComeFirstAndWasdOnlyWhileUnbound) {
    Engine engine;
    DesktopSettings settings(engine);
    // W is also the throttle's alternate key, so this choice makes two controls claim one key.
    settings.setDrivingKey(DrivingAction::Nitro, "W");
    settings.setDrivingKey(DrivingAction::Pause, "P");
    settings.setDrivingKey(DrivingAction::Gas, "Keypad 8");
    const DrivingKeys bound = drivingKeys(settings);
    struct Case {
        SDL_Keycode key;
        std::optional<DriveControl> control;
    };
    // A chosen key replaces its control's main key, so Up and Escape fall silent. The left Shift
    // still fires the nitro although W was chosen for it, since no other action has taken Shift.
    const Case cases[] = {
        {SDLK_w, DriveControl::Nitro},  // bound: no longer the throttle
        {SDLK_KP_8, DriveControl::Throttle}, {SDLK_UP, std::nullopt},  // the gas moved away from it
        {SDLK_p, DriveControl::Pause},       {SDLK_ESCAPE, std::nullopt},
        {SDLK_s, DriveControl::Brake},  // unbound alternates still drive
        {SDLK_LSHIFT, DriveControl::Nitro},  {SDLK_LEFT, DriveControl::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyControl(c.key, bound), c.control) << SDL_GetKeyName(c.key);
    }
    EXPECT_EQ(heldFromKeys({SDLK_w, SDLK_KP_8}, bound).throttle, 1);
    // Held keys follow the same binding as presses: W adds no throttle, so the 1 above came from
    // the keypad.
    EXPECT_EQ(heldFromKeys({SDLK_w}, bound).throttle, 0);

    // A name SDL does not know leaves its control without a key rather than on another one.
    settings.setDrivingKey(DrivingAction::Brake, "No Such Key");
    EXPECT_EQ(keyControl(SDLK_DOWN, drivingKeys(settings)), std::nullopt);
    // SDL turns a name it does not know into SDLK_UNKNOWN, a code that key events can carry too.
    // Were it kept as the brake's key, any unrecognised key would brake.
    EXPECT_EQ(keyControl(SDLK_UNKNOWN, drivingKeys(settings)), std::nullopt);
}

TEST(DesktopTouchControls, TheLastDeviceDecidesUnlessTheSettingDoes) {
    struct Case {
        TouchControlsMode mode;
        InputDevice last;
        bool shown;
    };
    // Only Automatic looks at the last device, and only the pointer shows the controls there.
    const Case cases[] = {
        {TouchControlsMode::Automatic, InputDevice::Pointer, true},
        {TouchControlsMode::Automatic, InputDevice::Keyboard, false},
        {TouchControlsMode::Automatic, InputDevice::Gamepad, false},
        {TouchControlsMode::Always, InputDevice::Keyboard, true},
        {TouchControlsMode::Always, InputDevice::Gamepad, true},
        {TouchControlsMode::Never, InputDevice::Pointer, false},
        {TouchControlsMode::Never, InputDevice::Keyboard, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(touchControlsShown(c.mode, c.last), c.shown)
            << static_cast<int>(c.mode) << " " << static_cast<int>(c.last);
    }
}

TEST(DesktopTouchControls, HiddenControlsAndWhatHangsBelowThemLeaveTheDrawnWidgets) {
    Engine engine;
    engine.scenes().registerScene("Race", [](Scene& scene) {
        GameObject& canvas = scene.createObject("Canvas");
        canvas.createChild("Paus").AddComponent<Button>();
        Button& pedal = canvas.createChild("accelarator").AddComponent<Button>();
        pedal.touchControl = true;
        // The glow is not marked as a touch control itself. It has to go because its parent does,
        // or it would stay on screen without its pedal.
        pedal.gameObject().createChild("glow").AddComponent<Image>();
        canvas.createChild("SteeringWheel").AddComponent<Slider>().touchControl = true;
    });
    engine.scenes().LoadScene("Race");
    engine.step();
    std::vector<PlacedWidget> placed = placeWidgets(engine.scenes());
    // The canvas object has no widget of its own, so the four are Paus, the pedal, its glow and
    // the wheel.
    ASSERT_EQ(placed.size(), 4u);
    removeTouchControls(placed);
    // An ASSERT, because placed[0] below must not be read from an empty list.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].widget->gameObject().name(), "Paus");
}

TEST(DesktopGamepad, TheDpadStickAAndBWorkTheMenus) {
    struct Case {
        SDL_GameControllerButton button;
        std::optional<std::string_view> key;
    };
    // The pad's buttons become key names, so B does in the menus what Escape does.
    const Case buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
        {SDL_CONTROLLER_BUTTON_A, "Return"},       {SDL_CONTROLLER_BUTTON_B, "Escape"},
        {SDL_CONTROLLER_BUTTON_X, std::nullopt},
    };
    for (const Case& c : buttons) {
        EXPECT_EQ(padMenuKey(c.button), c.key) << static_cast<int>(c.button);
    }
    EXPECT_EQ(stickMenuKey(SDL_CONTROLLER_AXIS_LEFTX, -0.9f), "Left");
    EXPECT_EQ(stickMenuKey(SDL_CONTROLLER_AXIS_LEFTY, -0.9f), "Up");  // y grows downwards
    EXPECT_EQ(stickMenuKey(SDL_CONTROLLER_AXIS_LEFTY, 0.7f), "Down");
    // The push needed lies between 0.4 and 0.7, so a stick slightly off its centre does not move
    // through the menu.
    EXPECT_EQ(stickMenuKey(SDL_CONTROLLER_AXIS_LEFTX, 0.4f), std::nullopt);  // not pushed far
    // Triggers are axes to SDL as well, so even one pressed fully must not count as a stick.
    EXPECT_EQ(stickMenuKey(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f), std::nullopt);
}

}  // namespace
}  // namespace cs
