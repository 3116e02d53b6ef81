/*
 * Checks the camera scripts by stepping a real engine frame by frame over small scenes built in
 * code. Garage holds a turntable that turns a car from touches or the mouse axis, Intro holds a
 * level opening that gives way to the HUD and the driving camera, and the rear view test builds
 * its scene in place. Scenes are opened through openScene, which also runs the first frames, so
 * the raw pointers filled by the builders are ready when it returns. A test then writes public
 * fields or input, steps the engine and reads the outcome from the objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "model/ProgressStore.h"
#include "race/Cameras.h"
#include "race/GamePlayController.h"

namespace cs {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs frames until `seconds` of scaled time have passed at the current time scale (not 0).
void runFor(Engine& engine, double seconds) {
    // Scaled time covered by one frame. At 60 frames a second and a time scale of 0.25 it is 1/240
    // s, so 0.3 s takes 72 frames. Rounding the quotient keeps a value such as 71.9999 from losing
    // a frame.
    const double perFrame = engine.time().frameStep() * engine.time().timeScale();
    for (long i = std::lround(seconds / perFrame); i > 0; --i) {
        engine.step();
    }
}

// Registers `build` as the only scene, loads it and runs the frame of its Start.
void openScene(Engine& engine, std::string name, std::function<void(Scene&)> build) {
    // The builder is handed over to the engine, but callers rely on it having run by the time this
    // function returns, because they use the pointers it fills right away.
    engine.scenes().registerScene(name, std::move(build));
    engine.scenes().LoadScene(name);
    engine.step();
    engine.step();
}

// The heading of an object's forward direction about +y, in degrees within [-180, 180).
float heading(const GameObject& object) {
    // With x as the first argument of atan2, facing +z gives 0 and facing +x gives 90.
    const Vec3 forward = object.transform().forward();
    return static_cast<float>(std::atan2(forward.x, forward.z) * 180.0 / 3.14159265358979);
}

float wrapped(float degrees) {
    // remainder goes to the nearest multiple of 360, so 335 becomes -25 and 360 becomes 0; fmod
    // would leave 335 as it is.
    return static_cast<float>(std::remainder(degrees, 360.0));
}

Touch finger(int id, float dx, TouchPhase phase = TouchPhase::Moved) {
    // Fingers sit 100 pixels apart, id 0 at x = 860 and id 2 at x = 1060. The swipe is carried by
    // dx alone; the position stays the same whatever dx is.
    return Touch{id, {860.0f + 100.0f * static_cast<float>(id), 540.0f}, {dx, 0.0f}, phase};
}

// What a garage test can vary. Cases name only the fields that differ, and designated initializers
// must follow the order of declaration, so reordering these fields can stop the cases from
// compiling.
struct GarageSetup {
    std::string turntableName = "Camera-4-Orbit";
    bool withCamera = true;
    bool withTarget = true;
    bool isGarage = true;
    std::function<void(Scene&)> extra = nullptr;
};

// The garage: the car on show, the turntable camera aimed at it and a player's car elsewhere.
class Garage {
  public:
    explicit Garage(GarageSetup setup = {}) {
        // The builder keeps `this` and fills the members through it, so a Garage has to stay where
        // it was constructed.
        openScene(engine, "Garage", [this, setup](Scene& scene) {
            car = &scene.createObject("ShowCar");
            player = &scene.createObject("PlayerCar");
            player->setTag("Player");
            GameObject& view = scene.createObject(setup.turntableName);
            if (setup.withCamera) {
                view.AddComponent<Camera>();
            }
            turntable = &view.AddComponent<CameraMove>();
            turntable->isGarage = setup.isGarage;
            if (setup.withTarget) {
                turntable->target = car;
            }
            // Extra objects are added last, when the turntable is complete, but still within the
            // build, so they go through the same first frames as everything else.
            if (setup.extra) {
                setup.extra(scene);
            }
        });
    }

    // Runs until the turntable's start routine is over; false if it never ends.
    bool waitForTurntable() {
        // The start routine takes 0.3 s, about 18 frames at full speed, so 60 are ample. The limit
        // ends the loop when no instance ever appears.
        for (int i = 0; i < 60 && CameraMove::instance(engine) == nullptr; ++i) {
            engine.step();
        }
        // Compared with this garage's own turntable, so a different CameraMove becoming the
        // instance counts as a failure too.
        return CameraMove::instance(engine) == turntable;
    }
    void frame(std::vector<Touch> touches, float mouseX = 0.0f) {
        engine.input().setTouches(std::move(touches));
        // The axis is written on every call, so a mouse value from an earlier frame cannot carry
        // over into a frame that passes none.
        engine.input().setAxis("Mouse X", mouseX);
        engine.step();
    }

    Engine engine;
    CameraMove* turntable = nullptr;
    GameObject* car = nullptr;
    GameObject* player = nullptr;
};

TEST(CameraMoveTest, GetsReadyAfterThreeTenthsOfAScaledSecond) {
    for (float scale : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Garage garage;
        garage.engine.time().setTimeScale(scale);
        // Stops two frames short of 0.3 s; the three frames run below then end one frame past it.
        // At scale 1 that means 16 and 19 frames around the 18 needed, at scale 0.25 it means 70
        // and 73 around 72. A wait in unscaled time would be over too early at the slower scales
        // and fail the first check.
        runFor(garage.engine, 0.3 - 2 * kFrame * scale);
        EXPECT_EQ(CameraMove::instance(garage.engine), nullptr);
        EXPECT_NE(garage.turntable->x, garage.turntable->newXValue);

        runFor(garage.engine, 3 * kFrame * scale);
        EXPECT_EQ(CameraMove::instance(garage.engine), garage.turntable);
        EXPECT_EQ(garage.turntable->x, -15.0f);
    }
}

// The target set in the scene is kept until the start routine is over and is replaced only then,
// and only outside the garage. A turntable with no target does not pick up the player's car,
// although the scene has one.
TEST(CameraMoveTest, OutsideTheGarageItTurnsThePlayersCar) {
    struct Case {
        const char* what;
        bool isGarage;
        bool withTarget;
        // A pointer to member lets the table name an object of a Garage that is not built until
        // the loop runs.
        GameObject* Garage::*expected;  // nullptr: no target
    };
    const Case cases[] = {
        {"in the garage", true, true, &Garage::car},
        {"in a race", false, true, &Garage::player},
        {"in a race with nothing to turn", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Garage garage({.withTarget = c.withTarget, .isGarage = c.isGarage});
        const GameObject* before = garage.turntable->target.get();
        ASSERT_TRUE(garage.waitForTurntable());
        EXPECT_EQ(before, c.withTarget ? garage.car : nullptr) << "kept until it is ready";
        const GameObject* expected = c.expected != nullptr ? garage.*c.expected : nullptr;
        EXPECT_EQ(garage.turntable->target.get(), expected);
    }
}

TEST(CameraMoveTest, SwipesSpinTheCarAboutItsVerticalAxis) {
    struct Case {
        const char* what;
        std::vector<Touch> touches;
        float mouseX;
        float turn;  // added to x
    };
    // One moving finger adds 3.5 degrees to x per pixel, so 100 gives 350 and -30 gives -105. With
    // two fingers their own movement is ignored and the mouse axis counts instead, 4 giving 3.5. A
    // finger that is landing or lifting adds nothing even though its dx is 100.
    const Case cases[] = {
        {"a 100-pixel swipe", {finger(0, 100)}, 0, 350},
        {"a swipe to the left", {finger(0, -30)}, 0, -105},
        {"one finger leaves the mouse axis alone", {finger(0, 100)}, 4, 350},
        {"a finger landing", {finger(0, 100, TouchPhase::Began)}, 0, 0},
        {"a finger lifting", {finger(0, 100, TouchPhase::Ended)}, 0, 0},
        {"two fingers follow the mouse axis", {finger(0, 100), finger(1, 100)}, 4, 3.5f},
        {"two fingers without the mouse axis", {finger(0, 100), finger(1, 100)}, 0, 0},
        {"three fingers", {finger(0, 100), finger(1, 100), finger(2, 100)}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Garage garage;
        ASSERT_TRUE(garage.waitForTurntable());
        garage.turntable->canDrag = true;
        garage.frame(c.touches, c.mouseX);
        EXPECT_NEAR(garage.turntable->x, -15.0f + c.turn, 1e-3f);
        // The car's yaw is the negative of x. After the 100-pixel swipe x is 335 and the heading
        // is 25; they add up to 360, which wraps to 0.
        EXPECT_NEAR(wrapped(heading(*garage.car) + garage.turntable->x), 0.0f, 1e-2f);
        // Turning about the vertical leaves the up vector alone, so any pitch or roll would show
        // as up.y below 1.
        const Vec3 up = garage.car->transform().rotation().rotate({0, 1, 0});
        EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "a pure yaw";
    }
}

TEST(CameraMoveTest, StaysStillUnlessItCanDragATargetThroughACamera) {
    struct Case {
        const char* what;
        GarageSetup setup;
        bool canDrag;
    };
    const Case cases[] = {
        {"dragging off", {}, false},
        {"no camera on the turntable", {.withCamera = false}, true},
        {"nothing to turn", {.withTarget = false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Garage garage(c.setup);
        ASSERT_TRUE(garage.waitForTurntable());
        garage.turntable->canDrag = c.canDrag;
        // Both kinds of input are tried, ten one-finger frames and then a two-finger frame with
        // the mouse axis, since either could move x on its own.
        for (int i = 0; i < 10; ++i) {
            garage.frame({finger(0, 100)});
        }
        garage.frame({finger(0, 100), finger(1, 100)}, 4);
        EXPECT_EQ(garage.turntable->x, -15.0f);
        // The heading stays 0 and not 15: with dragging off or no camera, not even the starting x
        // of -15 is applied to the car.
        EXPECT_NEAR(heading(*garage.car), 0.0f, 1e-5f);
    }
}

TEST(DragCameraTest, FindsTheOrbitTurntableWithinItsFirstFrame) {
    enum class Found { Orbit, Showroom, None };
    struct Case {
        const char* what;
        std::string turntableName;
        bool emptyOrbit;    // an object named Camera-4-Orbit without a turntable
        bool presetToShow;  // cm already points at the showroom's turntable
        Found found;
    };
    const Case cases[] = {
        {"the orbit camera's turntable", "Camera-4-Orbit", false, false, Found::Orbit},
        {"one set in the scene", "Camera-4-Orbit", false, true, Found::Showroom},
        {"no orbit camera", "Camera-Side", false, false, Found::None},
        {"an orbit camera without a turntable", "Camera-Side", true, false, Found::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragCamera* drag = nullptr;
        CameraMove* showroom = nullptr;
        // The builder refers to drag and showroom, so they are declared before the garage whose
        // engine holds it. No waitForTurntable follows: the frames run by the constructor must be
        // enough for the lookup.
        Garage garage({.turntableName = c.turntableName, .extra = [&](Scene& scene) {
                           if (c.emptyOrbit) {
                               scene.createObject("Camera-4-Orbit");
                           }
                           showroom = &scene.createObject("Showroom").AddComponent<CameraMove>();
                           drag = &scene.createObject("DragArea").AddComponent<DragCamera>();
                           if (c.presetToShow) {
                               drag->cm = showroom;
                           }
                       }});
        const CameraMove* expected = c.found == Found::Orbit      ? garage.turntable
                                     : c.found == Found::Showroom ? showroom
                                                                  : nullptr;
        EXPECT_EQ(drag->cm.get(), expected);
        // A DragCamera that ends up without a turntable switches itself off.
        EXPECT_EQ(drag->enabled(), expected != nullptr);

        // Called in the cases without a turntable as well, where cm is null, to show that the call
        // copes with that.
        drag->EnableDrag(true);
        if (expected != nullptr) {
            EXPECT_TRUE(expected->canDrag);
            drag->EnableDrag(false);
            EXPECT_FALSE(expected->canDrag);
        }
    }
}

TEST(DragCameraTest, TheDragAreaSwitchesTheTurntableOnAndOff) {
    DragCamera* drag = nullptr;
    Garage garage({.extra = [&](Scene& scene) {
        drag = &scene.createObject("DragArea").AddComponent<DragCamera>();
    }});
    ASSERT_TRUE(garage.waitForTurntable());

    drag->EnableDrag(true);
    garage.frame({finger(0, 100)});
    // The starting -15 plus 100 pixels at 3.5 degrees each makes 335.
    EXPECT_NEAR(garage.turntable->x, 335.0f, 1e-3f);

    drag->EnableDrag(false);
    garage.frame({finger(0, 100)});
    // The same swipe adds nothing once the area is off, and x keeps its value instead of going
    // back to -15.
    EXPECT_NEAR(garage.turntable->x, 335.0f, 1e-3f);
}

TEST(BackCameraViewTest, TheRearCameraIsOnExactlyWhileAsked) {
    Engine engine;
    Camera* camera = nullptr;
    BackCameraView* view = nullptr;
    openScene(engine, "Race", [&](Scene& scene) {
        GameObject& rear = scene.createObject("BackCamera");
        camera = &rear.AddComponent<Camera>();
        view = &rear.AddComponent<BackCameraView>();
        // Set to true before the first frame, so that the check for false below proves a reset and
        // not just a default value.
        view->isCamera = true;
    });
    EXPECT_EQ(BackCameraView::instance(engine), view);
    EXPECT_FALSE(view->isCamera) << "every race starts without the rear view";
    EXPECT_FALSE(camera->enabled());

    struct Step {
        const char* what;
        bool isCamera;
        std::optional<bool> cameraSetTo;  // someone else switches the camera first
    };
    // The steps share one scene and build on each other: the second starts with the camera left on
    // by the first, the fourth with it left off by the third.
    const Step steps[] = {
        {"asked for", true, std::nullopt},
        {"switched off by someone else while asked for", true, false},
        {"no longer asked for", false, std::nullopt},
        {"switched on by someone else", false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        view->isCamera = s.isCamera;
        if (s.cameraSetTo) {
            // Switched before the frame runs, so the view has exactly one frame in which to
            // overrule it.
            camera->setEnabled(*s.cameraSetTo);
        }
        engine.step();
        EXPECT_EQ(camera->enabled(), s.isCamera);
    }
}

// Frames of 1/64 s: a step exact in binary, so whole seconds of waiting add up exactly.
constexpr int kIntroFps = 64;

EngineOptions exactFrames() {
    EngineOptions options;
    options.framesPerSecond = kIntroFps;
    return options;
}

struct IntroSetup {
    float timer = 3.0f;
    int tutStates = 0;
    bool withRaceController = false;
};

// A level's opening: the HUD canvas, the driving camera on a child of its rig, the blinking
// intro sprite and the rotator running the intro.
class Intro {
  public:
    explicit Intro(IntroSetup setup) {
        // Stored before the scene opens, because a timer of 0 hands over during openScene and the
        // tutorial step must be readable by then.
        ProgressStore(engine).WriteInt("TutStates", setup.tutStates);
        openScene(engine, "Level", [this, setup](Scene& scene) {
            canvas = &scene.createObject("Canvas");
            canvas->setTag("ZephCanvas");
            GameObject& rig = scene.createObject("ZephCamera");
            // The camera sits on a child while the rotator is given only the rig, so it has to be
            // reached through the rig.
            drivingCamera = &rig.createChild("Driver").AddComponent<Camera>();
            GameObject& sprite = scene.createObject("IntroSprite");
            material = sprite.AddComponent<MeshRenderer>().material.get();
            GameObject& intro = scene.createObject("Intro");
            rotator = &intro;
            SceneCameraRotator& r = intro.AddComponent<SceneCameraRotator>();
            r.timer = setup.timer;
            r.zeph_camera = &rig;
            r._sprite = &sprite;
            if (setup.withRaceController) {
                addRaceController(scene);
            }
        });
        // Time zero comes after the first frames, which is why a timer of 3 is expected to end at
        // 3.0 and a timer of 0 at 0.0.
        startedAt = engine.time().time();
    }

    bool handedOver() const { return canvas->activeSelf() && drivingCamera->enabled(); }
    // Seconds from the start to the hand-over, if it comes within `limit` seconds.
    std::optional<double> handOverTime(double limit) {
        // The condition is tested before stepping, so an intro that has already handed over
        // reports 0 and not one frame.
        while (!handedOver() && engine.time().time() - startedAt < limit) {
            engine.step();
        }
        return handedOver() ? std::optional(engine.time().time() - startedAt) : std::nullopt;
    }

    Engine engine{exactFrames()};
    GameObject* canvas = nullptr;
    Camera* drivingCamera = nullptr;
    Material* material = nullptr;
    // A Ref and not a plain pointer, since it tests false once its object is destroyed; that is
    // how a test sees that the intro is gone.
    Ref<GameObject> rotator;
    GameObject* firstHint = nullptr;
    double startedAt = 0;

  private:
    // A race controller that never woke, holding only the tutorial hints.
    void addRaceController(Scene& scene) {
        firstHint = &scene.createObject("TutHint0");
        // Hidden from the start, so a hint found visible later was shown by the hand-over.
        firstHint->SetActive(false);
        GameObject& holder = scene.createObject("RaceController");
        // Switched off before the component is added, which keeps the controller from waking; the
        // instance therefore has to be set by hand below.
        holder.SetActive(false);
        GamePlayController& race = holder.AddComponent<GamePlayController>();
        race.tutStates = {firstHint};
        engine.global<GamePlayControllerStatics>().instance = &race;
    }
};

TEST(SceneCameraRotatorTest, HoldsTheHudAndDrivingCameraForWholeSeconds) {
    struct Case {
        float timer;
        std::optional<double> handOver;  // seconds after the start
    };
    // The whole-second timers end on time, while 2.5 does not hand over within the 6 s limit and
    // leaves the intro in place.
    const Case cases[] = {{0.0f, 0.0}, {1.0f, 1.0}, {3.0f, 3.0}, {2.5f, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE("timer " + std::to_string(c.timer));
        Intro intro({.timer = c.timer});
        // With a timer of 0 the hand-over has already happened in the constructor, so there is no
        // hidden state left to check.
        if (c.timer > 0) {
            EXPECT_FALSE(intro.canvas->activeSelf());
            EXPECT_FALSE(intro.drivingCamera->enabled());
        }
        const std::optional<double> at = intro.handOverTime(6.0);
        ASSERT_EQ(at.has_value(), c.handOver.has_value());
        if (c.handOver) {
            // Half a frame is about 0.008 s, so the hand-over has to fall on the exact frame.
            EXPECT_NEAR(*at, *c.handOver, 0.5 / kIntroFps);
            EXPECT_FALSE(intro.rotator) << "the intro is gone once it has handed over";
            EXPECT_EQ(intro.engine.time().timeScale(), 1.0f);
        } else {
            EXPECT_TRUE(intro.rotator);
        }
    }
}

TEST(SceneCameraRotatorTest, TheFirstRaceOfTheTutorialStartsInSlowMotion) {
    struct Case {
        const char* what;
        IntroSetup setup;
        float timeScale;
        bool hintShown;
    };
    // Slow motion depends on the stored step alone, 6 against 5, while the hint also needs a race
    // controller to hold it. A timer of 0 makes both visible without waiting.
    const Case cases[] = {
        {"tutorial step 6", {.timer = 0, .tutStates = 6, .withRaceController = true}, 0.3f, true},
        {"tutorial step 6 without a race controller", {.timer = 0, .tutStates = 6}, 0.3f, false},
        {"another tutorial step",
         {.timer = 0, .tutStates = 5, .withRaceController = true},
         1.0f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Intro intro(c.setup);
        ASSERT_TRUE(intro.handedOver());
        EXPECT_FLOAT_EQ(intro.engine.time().timeScale(), c.timeScale);
        // Null in the case without a race controller, where no hint exists.
        if (intro.firstHint != nullptr) {
            EXPECT_EQ(intro.firstHint->activeSelf(), c.hintShown);
        }
    }
}

TEST(SceneCameraRotatorTest, TheIntroSpriteFadesOutFirst) {
    Intro intro({.timer = 3.0f});
    EXPECT_NEAR(intro.material->color.a, 1.0f, 1e-5f);
    float previous = intro.material->color.a;
    // Runs exactly one second, 64 frames, which is well inside the 3 s intro, so the sprite is
    // gone long before the hand-over.
    for (int frame = 1; frame <= kIntroFps; ++frame) {
        intro.engine.step();
        const float alpha = intro.material->color.a;
        EXPECT_LE(alpha, previous) << "frame " << frame;
        previous = alpha;
        if (frame == kIntroFps / 2) {
            // Half the fade is due at frame 32. An even fade changes alpha by 1/64, about 0.016,
            // per frame, so 0.03 leaves room for an offset of one frame.
            EXPECT_NEAR(alpha, 0.5f, 0.03f);
        }
    }
    EXPECT_LT(previous, 0.05f);
}

}  // namespace
}  // namespace cs
