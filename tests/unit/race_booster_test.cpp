/*
 * Runs the nitro button in a small race scene and checks the car's tuning, the bar and the camera
 * distance frame by frame. Each test builds a NitroRun, which stores tuning, loads a scene under a
 * chosen name and keeps pointers to its parts; the test then calls press() or switchMethodeUp() on
 * the Booster and steps the engine. The scene name matters, because the bar does not drain in
 * "FreeMode". Elapsed time is counted as 60 frames to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "model/ProgressStore.h"
#include "race/Booster.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/VehicleController.h"

namespace cs {
namespace {

constexpr float kNitroSpeed = 180.0f;
constexpr float kSpeed = 110.0f;
constexpr float kAccel = 18000.0f;
constexpr float kBoostTorque = 25000.0f;
constexpr float kChaseDistance = 6.0f;

// A race scene of the given name: the player's car (the third one in the garage), a camera
// chasing it and the HUD's nitro button with its bar and the bar's backing.
class NitroRun {
  public:
    // Two frames build the scene and start its components; one frame leaves them unstarted.
    explicit NitroRun(const std::string& sceneName, int framesBeforeUse = 2) {
        // The tuning is stored before the scene loads, so it is already there when the components
        // look for it. The pointers below stay null until build runs during the frames that
        // follow.
        storeTuning();
        engine.scenes().registerScene(sceneName, [this](Scene& scene) { build(scene); });
        engine.scenes().LoadScene(sceneName);
        frames(framesBeforeUse);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.step();
        }
    }
    // Frames for `seconds` of real time.
    void seconds(double value) { frames(static_cast<int>(std::lround(value * 60.0))); }
    // The comparisons are exact: tuning has to be switched whole, and a car with the nitro speed
    // but its stored torque counts as neither boosted nor on stored tuning.
    bool boosted() const {
        return car->topSpeed == kNitroSpeed && car->engineTorque == kBoostTorque;
    }
    bool onStoredTuning() const { return car->topSpeed == kSpeed && car->engineTorque == kAccel; }

    Engine engine;
    VehicleController* car = nullptr;
    ChaseCamera* camera = nullptr;
    Booster* booster = nullptr;
    Image* fill = nullptr;
    Image* fillBg = nullptr;

  private:
    void storeTuning() {
        ProgressStore store(engine);
        // Selects index 2, so the car must take Nitro2, speed2 and accel2: 180, 110 and 18000.
        store.WriteInt("vehical", 2);
        store.WriteInt("Nitro2", static_cast<int>(kNitroSpeed));
        store.WriteInt("speed2", static_cast<int>(kSpeed));
        store.WriteInt("accel2", static_cast<int>(kAccel));
        // Another car's tuning, which must not be taken.
        store.WriteInt("Nitro0", 150);
        store.WriteInt("speed0", 90);
        store.WriteInt("accel0", 15000);
    }
    void build(Scene& scene) {
        GameObject& body = scene.createObject("Car");
        body.setTag("Player");
        car = &body.AddComponent<VehicleController>();
        car->chaseDistance = kChaseDistance;
        GameObject& view = scene.createObject("VehicleCamera");
        camera = &view.AddComponent<ChaseCamera>();
        camera->target = &body;
        camera->distance = kChaseDistance;
        GameObject& backing = scene.createObject("NitroBarBg");
        fillBg = &backing.AddComponent<Image>();
        // Starts hidden, so a test that later finds it active knows the boost showed it.
        backing.SetActive(false);
        GameObject& button = scene.createObject("NitroButton");
        booster = &button.AddComponent<Booster>();
        fill = &button.createChild("NitroBar").AddComponent<Image>();
        booster->fillNos = fill;
        booster->fillBg = fillBg;
    }
};

TEST(BoosterTest, HoldingRunsTheCarOnItsNitroTuning) {
    for (const char* scene : {"FreeMode", "Level"}) {
        SCOPED_TRACE(scene);
        NitroRun run(scene);
        run.booster->press();
        EXPECT_TRUE(run.boosted());
        run.booster->switchMethodeUp();
        EXPECT_TRUE(run.onStoredTuning());
        run.seconds(0.5);
        run.booster->press();
        EXPECT_TRUE(run.boosted());
        run.booster->switchMethodeUp();
        EXPECT_TRUE(run.onStoredTuning());
    }
}

// With one frame the components exist but have not started, so press() cannot count on their start
// having run.
TEST(BoosterTest, APressInTheFrameTheButtonAppearsBoostsAtOnce) {
    NitroRun run("Level", 1);
    run.booster->press();
    EXPECT_TRUE(run.boosted());
}

TEST(BoosterTest, TheBarDrainsWhileHeldOnlyOutsideFreeMode) {
    struct Case {
        const char* scene;
        float timeScale;
        double seconds;  // of real time, held
        float fill;
        bool barShown;
    };
    const Case cases[] = {
        {"Level", 1.0f, 1.0, 0.83f, true},
        {"Level", 0.5f, 1.0, 0.915f, true},
        {"Level", 0.0f, 1.0, 1.0f, true},
        {"FreeMode", 1.0f, 10.0, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at time scale " + std::to_string(c.timeScale));
        NitroRun run(c.scene);
        run.engine.time().setTimeScale(c.timeScale);
        run.booster->press();
        bool barEverShown = false;
        // Steps singly to catch the backing being shown in any frame, not just the last.
        for (long i = std::lround(c.seconds * 60.0); i > 0; --i) {
            run.engine.step();
            barEverShown = barEverShown || run.fillBg->gameObject().activeSelf();
        }
        EXPECT_NEAR(run.fill->fillAmount(), c.fill, 1e-3f);
        EXPECT_EQ(barEverShown, c.barShown);
        EXPECT_TRUE(run.booster->gameObject().activeSelf());
        EXPECT_TRUE(run.boosted());
    }
}

TEST(BoosterTest, AnEmptyBarEndsTheBoostAndHidesTheButton) {
    NitroRun run("Level");
    run.booster->press();
    int framesHeld = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the bar never empties; 1 / 0.17
    // seconds is about 353 frames.
    while (run.booster->gameObject().activeSelf() && framesHeld < 600) {
        run.engine.step();
        ++framesHeld;
    }
    EXPECT_NEAR(framesHeld / 60.0, 1.0 / 0.17, 1.0 / 60.0) << "about 5.9 s for a full bar";
    EXPECT_EQ(run.fill->fillAmount(), 0.0f);
    EXPECT_TRUE(run.onStoredTuning());
    EXPECT_FALSE(run.fillBg->gameObject().activeSelf());
}

// Two held seconds take 0.34 and leave 0.66. Three released seconds change nothing, and one more
// held second brings it to 0.49, so the bar neither refills nor restarts.
TEST(BoosterTest, ReleasingKeepsWhatIsLeftOfTheBar) {
    NitroRun run("Level");
    run.booster->press();
    run.seconds(2.0);
    EXPECT_NEAR(run.fill->fillAmount(), 0.66f, 1e-3f);
    run.booster->switchMethodeUp();
    run.seconds(3.0);
    EXPECT_NEAR(run.fill->fillAmount(), 0.66f, 1e-3f);
    run.booster->press();
    run.seconds(1.0);
    EXPECT_NEAR(run.fill->fillAmount(), 0.49f, 1e-3f);
}

// Ten held frames add 1.1 to the distance, 0.11 a frame, and ten released frames take back 0.7,
// 0.07 a frame. The results match at scale 0 too, so the movement follows frames and not scaled
// time.
TEST(BoosterTest, TheCameraPullsBackFrameByFrameWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.3f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        NitroRun run("FreeMode");
        run.engine.time().setTimeScale(scale);
        run.booster->press();
        run.frames(10);
        EXPECT_NEAR(run.camera->distance, kChaseDistance + 1.1f, 1e-4f);
        run.booster->switchMethodeUp();
        run.frames(10);
        EXPECT_NEAR(run.camera->distance, kChaseDistance + 0.4f, 1e-4f);
    }
}

TEST(BoosterTest, TheCameraStaysWithinFiveMetresOfItsChaseDistance) {
    NitroRun run("FreeMode");
    run.booster->press();
    run.seconds(3.0);
    const float pulled = run.camera->distance;
    // Five metres at 0.11 a frame take about 46 frames, so three seconds are ample. The tolerance
    // is one step, since the last step need not land exactly on the limit.
    EXPECT_NEAR(pulled, kChaseDistance + 5.0f, 0.11f);
    run.seconds(1.0);
    EXPECT_EQ(run.camera->distance, pulled) << "it stays pulled back while held";

    run.booster->switchMethodeUp();
    run.seconds(3.0);
    const float back = run.camera->distance;
    EXPECT_NEAR(back, kChaseDistance, 0.07f);
    // On the way back the camera may pass its chase distance by up to one 0.07 step, but it must
    // not stop short of it.
    EXPECT_LE(back, kChaseDistance + 1e-4f);
    run.seconds(1.0);
    EXPECT_EQ(run.camera->distance, back);
}

}  // namespace
}  // namespace cs
