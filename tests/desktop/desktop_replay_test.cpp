// The replay view's pieces without a window: its pace (speed and pause, in whole fixed steps),
// the orbit camera, and the control bar's buttons where they are placed.
#include <gtest/gtest.h>

#include <cmath>

#include <SDL.h>

#include "app/desktop/window/OrbitCamera.h"
#include "app/desktop/window/ReplayControls.h"
#include "app/desktop/window/ReplayPace.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WidgetLayout.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

// Serves both as the fixed step and as the length of a shown frame, so at normal speed each frame
// is worth one step.
constexpr double kStep = 1.0 / 60.0;

// The steps a second of real time owes, shown at 60 frames.
int stepsInASecond(ReplayPace& pace) {
    // The pace has to carry fractions of a step from call to call. At the slowest speed a frame is
    // worth a quarter of a step, so 60 frames add up to 15 steps; dropping the fraction each time
    // would give none.
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        steps += pace.stepsOwed(kStep);
    }
    return steps;
}

TEST(ReplayPaceTest, EachSpeedRunsItsShareOfFixedStepsAndAPauseRunsNone) {
    // Steps out of 60 frames for each speed index: 15 is quarter speed, 60 is normal and 240 is
    // four times as fast.
    const int expected[] = {15, 30, 60, 120, 240};
    for (int speed = 0; speed < 5; ++speed) {
        ReplayPace pace(kStep);
        pace.stepsOwed(0);  // the first frame's step, owed at once
        pace.choose(speed);
        EXPECT_EQ(stepsInASecond(pace), expected[speed]) << "speed " << kReplaySpeeds[speed];
    }
    ReplayPace pace(kStep);
    // Takes the first step out of the way, as in the loop above, so that it is not counted in the
    // paused second, which must come to exactly 0.
    pace.stepsOwed(0);
    pace.togglePause();
    EXPECT_EQ(stepsInASecond(pace), 0);
    pace.togglePause();
    // A pace that was never told a speed plays at the normal one, and the paused second leaves no
    // backlog: 60 steps, not 120.
    EXPECT_EQ(stepsInASecond(pace), 60);
}

TEST(ReplayPaceTest, ASpeedOutsideTheListIsIgnored) {
    ReplayPace pace(kStep);
    // Index 4 is the last in the list, so 5 and -1 are the nearest misses on either side. Both
    // must leave the earlier choice standing rather than clamp or wrap it.
    pace.choose(4);
    pace.choose(5);
    pace.choose(-1);
    EXPECT_EQ(pace.speedIndex(), 4);
    EXPECT_FLOAT_EQ(pace.speed(), 4.0f);
}

float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

TEST(OrbitCameraTest, LooksAtThePointFromItsDistanceAboveIt) {
    OrbitCamera orbit;
    const Vec3 car{10, 2, -5};
    for (int turn = 0; turn < 8; ++turn) {
        const OrbitCamera::Pose pose = orbit.around(car);
        // The camera looks along its own +z, so going forward from its position by the orbit
        // distance must land on the car. This checks position and rotation against each other,
        // which neither length nor height alone would do.
        const Vec3 ahead = pose.position + pose.rotation.rotate({0, 0, orbit.distance()});
        EXPECT_LT(length(ahead - car), 1e-3f) << "turn " << turn;
        EXPECT_NEAR(length(pose.position - car), orbit.distance(), 1e-3f);
        EXPECT_GT(pose.position.y, car.y) << "a positive pitch looks down on the car";
        // A sideways drag turns the camera and leaves its pitch alone, so the height check holds
        // on every turn.
        orbit.drag(150, 0);
    }
}

TEST(OrbitCameraTest, DragAndWheelStayWithinTheirLimits) {
    OrbitCamera orbit;
    orbit.drag(0, 10000);
    EXPECT_FLOAT_EQ(orbit.pitch(), OrbitCamera::kHighest);
    orbit.drag(0, -10000);
    EXPECT_FLOAT_EQ(orbit.pitch(), OrbitCamera::kLowest);
    const float start = orbit.distance();
    orbit.zoom(1);
    EXPECT_LT(orbit.distance(), start) << "the wheel up comes nearer";
    // A hundred notches is far more than the range holds, so the result must be the limit itself,
    // and the same the other way.
    orbit.zoom(100);
    EXPECT_FLOAT_EQ(orbit.distance(), OrbitCamera::kNearest);
    orbit.zoom(-100);
    EXPECT_FLOAT_EQ(orbit.distance(), OrbitCamera::kFarthest);
}

TEST(ReplayKeysTest, KeysAndPadButtonsStandForTheBarsButtons) {
    using Kind = ReplayCommand::Kind;
    struct Case {
        std::optional<ReplayCommand> asked;
        Kind kind;
        int speed;
    };
    // Keys count speeds from 1 and commands from 0, so key 5 asks for index 4. The shoulder
    // buttons step from the speed passed in: from 2, left gives 1 and right gives 3. Commands that
    // are not about speed carry 0.
    const Case cases[] = {
        {replayCommandOfKey(SDLK_1), Kind::Speed, 0},
        {replayCommandOfKey(SDLK_5), Kind::Speed, 4},
        {replayCommandOfKey(SDLK_SPACE), Kind::Pause, 0},
        {replayCommandOfKey(SDLK_r), Kind::Restart, 0},
        {replayCommandOfKey(SDLK_c), Kind::Camera, 0},
        {replayCommandOfKey(SDLK_ESCAPE), Kind::Done, 0},
        {replayCommandOfKey(SDLK_BACKSPACE), Kind::Done, 0},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 2), Kind::Speed, 1},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 2), Kind::Speed, 3},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_A, 2), Kind::Pause, 0},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_X, 2), Kind::Camera, 0},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_Y, 2), Kind::Restart, 0},
        {replayCommandOfPad(SDL_CONTROLLER_BUTTON_B, 2), Kind::Done, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // An assertion rather than an expectation, because the lines after it read the optional
        // and must not run when it is empty.
        ASSERT_TRUE(cases[i].asked) << "case " << i;
        EXPECT_EQ(cases[i].asked->kind, cases[i].kind) << "case " << i;
        EXPECT_EQ(cases[i].asked->speed, cases[i].speed) << "case " << i;
    }
    // There are five speeds, so the next digit stands for nothing.
    EXPECT_FALSE(replayCommandOfKey(SDLK_6));
    EXPECT_FALSE(replayCommandOfKey(SDLK_RETURN));
}

// Puts the control bar on a real level scene. The order matters: scenes are registered and levels
// linked before the load, and the controls are built only once the scene has been stepped, which
// is why they sit in an optional. They are declared after the engine and so are destroyed before
// it.
class ReplayControlsTest : public ::testing::Test {
  protected:
    ReplayControlsTest() {
        registerGameScenes(engine.scenes());
        test::linkShippedLevels(engine);
        engine.scenes().LoadScene("LevelsScene");
        engine.step();
        controls.emplace(engine);
    }

    // The command at the centre of the named button as it is placed now.
    std::optional<ReplayCommand> pressed(const std::string& name) {
        // Places the widgets on every call, so a test can call show or change the scene in between
        // and still press the button where it is now.
        const std::vector<PlacedWidget> placed = placeWidgets(engine.scenes());
        for (const PlacedWidget& widget : placed) {
            if (widget.widget->gameObject().name() == name) {
                return controls->commandAt(placed, widget.rect.centre());
            }
        }
        // A missing button fails the test outright. Otherwise the empty result would look the same
        // as a button that cannot be pressed, and EXPECT_FALSE(pressed(...)) would pass for the
        // wrong reason.
        ADD_FAILURE() << name << " is not placed";
        return std::nullopt;
    }

    Engine engine;
    std::optional<ReplayControls> controls;
};

TEST_F(ReplayControlsTest, EachButtonGivesItsCommandWhereItIsDrawn) {
    using Kind = ReplayCommand::Kind;
    ReplayPace pace(kStep);
    controls->show(pace, false);
    // Index 2 is left out because a new pace starts there, and the button of the current speed
    // gives no command.
    for (int speed : {0, 1, 3, 4}) {
        const auto command = pressed("ReplaySpeed" + std::to_string(speed));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->kind, Kind::Speed);
        EXPECT_EQ(command->speed, speed);
    }
    EXPECT_FALSE(pressed("ReplaySpeed2")) << "the speed playing cannot be pressed";
    const std::pair<const char*, Kind> others[] = {{"ReplayPause", Kind::Pause},
                                                   {"ReplayRestart", Kind::Restart},
                                                   {"ReplayCamera", Kind::Camera},
                                                   {"ReplayDone", Kind::Done}};
    for (const auto& [name, kind] : others) {
        const auto command = pressed(name);
        ASSERT_TRUE(command) << name;
        EXPECT_EQ(command->kind, kind) << name;
    }
}

TEST_F(ReplayControlsTest, TheLabelsFollowThePaceAndTheCamera) {
    ReplayPace pace(kStep);
    pace.choose(4);
    pace.togglePause();
    // The pace is changed before show, which puts it on the bar: with speed 4 playing, button 2
    // can be pressed again and button 4 no longer can.
    controls->show(pace, true);
    EXPECT_TRUE(pressed("ReplaySpeed2"));
    EXPECT_FALSE(pressed("ReplaySpeed4"));
    const GameObject* pause = engine.scenes().find("ReplayPause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetComponent<Button>()->label, "Resume");
    const GameObject* status = engine.scenes().find("ReplayStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetComponent<Text>()->text,
              "Replay  4x, paused  -  orbit camera: drag to turn, wheel to zoom");
}

}  // namespace
}  // namespace cs
