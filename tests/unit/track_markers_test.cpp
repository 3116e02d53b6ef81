/*
 * Steps small one-scene games frame by frame to check what stands along a track: triggers that log
 * when the player's car drives in, a stunt zone that shuts and later re-arms, and a turning
 * hurdle. Each test hands TrackScene a build function that fills the scene and passes out pointers
 * to its components. The test then moves the car, the clock or the time scale, steps on, and reads
 * the log or the component's state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "race/TrackMarkers.h"

namespace cs {
namespace {

using Lines = std::vector<std::string>;

// A scene of its own, built by `build`, loaded and awake.
class TrackScene {
  public:
    // The build function has run by the time this returns, so pointers it sets can be used at
    // once. The one step here does not reach a component's Start: the tests below still find the
    // zone unarmed and run one more frame.
    explicit TrackScene(const std::function<void(Scene&)>& build) {
        engine.scenes().registerScene("Track", build);
        engine.scenes().LoadScene("Track");
        engine.step();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.step();
        }
    }
    // Frames that make up `seconds` of game time at the time scale (not 0).
    void runFor(double seconds) {
        // Slower game time needs more frames: with a step of 1/60 s, 3 s would take 180 frames at
        // scale 1, 360 at 0.5 and 90 at 2. Rounding keeps a quotient just under a whole number
        // from losing a frame.
        double perFrame = engine.time().frameStep() * engine.time().timeScale();
        run(static_cast<int>(std::lround(seconds / perFrame)));
    }
    Lines logLines() {
        Lines lines;
        for (const TranscriptEntry& entry : engine.transcript().entries()) {
            if (entry.kind == TranscriptKind::Log) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }

    Engine engine;
};

StuntEnabler& addZone(Scene& scene) {
    return scene.createObject("Zone").AddComponent<StuntEnabler>();
}

TEST(TrackMarkerTest, RoadsideTriggersLogOnlyThePlayersCar) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> mark;
        const char* carTag;
        Lines lines;
    };
    auto speedBump = [](GameObject& o) { o.AddComponent<SpeedBracker>(); };
    auto gift = [](GameObject& o) { o.AddComponent<GiftCollector>(); };
    const Case cases[] = {
        {"the player on a speed bump", speedBump, "Player", {"entered"}},
        {"another car on a speed bump", speedBump, "Untagged", {}},
        {"a pick-up on a speed bump", speedBump, "NOS", {}},
        {"the player at a gift", gift, "Player", {"Triger Enter"}},
        {"another car at a gift", gift, "Untagged", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* car = nullptr;
        TrackScene track([&](Scene& scene) {
            GameObject& trigger = scene.createObject("Marker");
            trigger.AddComponent<BoxCollider>().isTrigger = true;
            c.mark(trigger);
            car = &scene.createObject("Car");
            car->setTag(c.carTag);
            car->transform().setPosition({-5, 0, 0});
            car->AddComponent<Rigidbody>().setKinematic(true);
            car->AddComponent<BoxCollider>();
        });
        // The marker stays at the origin, so the car stands before it, in it and past it. It stays
        // inside for three frames, yet one line is expected, so staying must not log again.
        for (Vec3 at : {Vec3{-5, 0, 0}, Vec3{0.25f, 0, 0}, Vec3{5, 0, 0}}) {
            car->transform().setPosition(at);
            track.run(3);
        }
        EXPECT_EQ(track.logLines(), c.lines) << "once on the way in, nothing on the way out";
    }
}

TEST(TrackMarkerTest, TheStuntZoneReArmsFiveSecondsOfGameTimeAfterAStunt) {
    for (float scale : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        StuntEnabler* zone = nullptr;
        TrackScene track([&](Scene& scene) { zone = &addZone(scene); });
        EXPECT_FALSE(zone->armed) << "armed from its Start";
        track.run(1);
        ASSERT_TRUE(zone->armed);

        track.engine.time().setTimeScale(scale);
        zone->Enabler();
        EXPECT_FALSE(zone->armed);
        track.runFor(3);
        zone->Enabler();  // a stunt while shut does not keep the zone shut longer
        // This makes 4.9 s since the first call, just short of five, and the next 0.2 s makes 5.1.
        // Had the second call restarted the wait, the zone would re-arm only at 8 s and the last
        // check would fail.
        track.runFor(1.9);
        EXPECT_FALSE(zone->armed);
        track.runFor(0.2);
        EXPECT_TRUE(zone->armed);
    }
}

TEST(TrackMarkerTest, TheStuntZoneStaysShutWhileTheGameIsPaused) {
    StuntEnabler* zone = nullptr;
    TrackScene track([&](Scene& scene) { zone = &addZone(scene); });
    track.run(1);
    zone->Enabler();
    track.engine.time().setTimeScale(0);
    // Frames are counted directly because runFor would divide by a time scale of 0.
    track.run(600);
    EXPECT_FALSE(zone->armed);
    track.engine.time().setTimeScale(1);
    track.runFor(5.1);
    EXPECT_TRUE(zone->armed);
}

TEST(TrackMarkerTest, TheStuntZoneInstanceIsTheLastStartedAndGoesWithIt) {
    StuntEnabler* first = nullptr;
    TrackScene track([&](Scene& scene) { first = &addZone(scene); });
    EXPECT_EQ(StuntEnabler::instance(track.engine), nullptr) << "none before a Start";
    track.run(1);
    EXPECT_EQ(StuntEnabler::instance(track.engine), first);
    StuntEnabler& second = addZone(*track.engine.scenes().activeScene());
    track.run(1);
    EXPECT_EQ(StuntEnabler::instance(track.engine), &second);
    track.engine.Destroy(second.gameObject());
    track.run(1);
    // The first zone still exists, but the instance does not fall back to it.
    EXPECT_EQ(StuntEnabler::instance(track.engine), nullptr);
}

// A tilted hurdle keeps its own up axis and turns about it by its speed every frame, whatever
// the time scale.
TEST(TrackMarkerTest, AHurdleTurnsAboutItsOwnUpByItsSpeedEveryFrame) {
    const Quat tilt = Quat::axisAngle({0, 0, 1}, 30);
    HurdleMover* hurdle = nullptr;
    TrackScene track([&](Scene& scene) {
        GameObject& bar = scene.createObject("Hurdle");
        bar.transform().setLocalRotation(tilt);
        hurdle = &bar.AddComponent<HurdleMover>();
        hurdle->speed = 3.0f;
    });
    // Carried on across the scales, so the expected turn grows to 30, 60 and then 90. It starts at
    // zero because the step in TrackScene's constructor must not turn the bar.
    int frames = 0;
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(scale);
        track.engine.time().setTimeScale(scale);
        track.run(10);
        frames += 10;
        // The turn stands on the right so that it applies before the tilt, about the bar's own up;
        // swapped, it would go about the world's.
        Quat expected = tilt * Quat::axisAngle({0, 1, 0}, hurdle->speed * frames);
        Quat actual = hurdle->transform().localRotation();
        // Rotated axes are compared, not components, since a quaternion and its negative are the
        // same rotation.
        for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
            Vec3 miss = actual.rotate(axis) - expected.rotate(axis);
            EXPECT_LT(miss.length(), 1e-4f);
        }
    }
}

}  // namespace
}  // namespace cs
