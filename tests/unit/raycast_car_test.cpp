/*
 * Drives a simulated car through a real engine, one 60 fps frame at a time, and checks where it
 * went, how fast and how upright. A Track builds a scene with a road and a car, loads it and lets
 * the car settle; a test then tunes the car's public fields, sets the pedals and calls drive,
 * whose callback samples the car after a frame. Pedals reach the car through the engine's input
 * axes unless it is told to take external input. Extra objects must go in while the scene is
 * built, tuning once the Track exists. Tests share no Track, so nothing carries over between them.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRideHeight = 0.95f;  // the car's origin above the road, at rest

// A flat road (one large static box, top at y = 0) and a car at rest on it, facing +z, the
// way the race scenes build theirs. `extra` adds more to the scene.
class Track {
  public:
    // The scene builder captures `this` and fills in `car`, so a Track has to stay where it was
    // constructed: a copy or a move would leave the builder with the old address. By the end of
    // the constructor 61 frames have run with the pedals untouched.
    explicit Track(std::function<void(Scene&)> extra = {}) {
        engine.scenes().registerScene("Drive", [this, extra](Scene& scene) {
            GameObject& ground = scene.createObject("Ground");
            // Half of the 1 m thickness below zero puts the top at y = 0. The box reaches from z =
            // -2000 to 2000; the longest fast drive, 16 s at up to 180 km/h (50 m/s), covers at
            // most 800 m of it.
            ground.transform().setPosition({0, -0.5f, 0});
            ground.AddComponent<BoxCollider>().size = {1000, 1, 4000};
            GameObject& body = scene.createObject("Car");
            // Starts 5 cm above the ride height and comes down onto its springs in the settling
            // second.
            body.transform().setPosition({0, 1.0f, 0});
            body.AddComponent<Rigidbody>().mass = 1200;
            body.AddComponent<BoxCollider>().size = {2, 1.4f, 4.4f};
            car = &body.AddComponent<RaycastCar>();
            // Runs last, so that `extra` can find the car and change it, as the light car's test
            // does with the mass. Calling an empty std::function would throw, hence the check.
            if (extra) {
                extra(scene);
            }
        });
        engine.scenes().LoadScene("Drive");
        engine.step();
        drive(1.0);  // settles on its springs
    }

    // Runs `seconds` of 60 fps frames, calling `each` after every one.
    void drive(double seconds, const std::function<void()>& each = {}) {
        // Rounded, not truncated, so 1.0 / 60.0 gives one frame even where the product falls just
        // short of 1. The callback runs after the step: pedals it sets act from the next frame on.
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) {
            engine.step();
            if (each) {
                each();
            }
        }
    }
    // The values hold until the next call. Leaving out `horizontal` also straightens the steering.
    // A negative `vertical` brakes and, once the car has stopped, reverses.
    void setPedals(float vertical, float horizontal = 0) {
        engine.input().setAxis("Vertical", vertical);
        engine.input().setAxis("Horizontal", horizontal);
    }

    Vec3 position() const { return car->transform().position(); }
    Vec3 forward() const { return car->transform().forward(); }
    // The y of this vector is the cosine of the car's lean: 1 upright, 0.98 at about 11 degrees,
    // 0.85 at about 32, 0 on its side. The tests' limits on up().y are read that way.
    Vec3 up() const { return car->transform().rotation().rotate({0, 1, 0}); }

    Engine engine;
    RaycastCar* car = nullptr;
};

TEST(RaycastCarTest, RestsLevelOnItsFourWheels) {
    Track track;
    EXPECT_NEAR(track.position().y, kRideHeight, 0.02f);
    EXPECT_NEAR(track.up().y, 1.0f, 1e-4f);
    EXPECT_NEAR(track.car->speedKmh(), 0.0f, 0.1f);
    // Stops the test here on failure, since the heights below are those of wheels standing on the
    // road.
    ASSERT_EQ(track.car->wheelsOnGround(), 4);
    // The order other tests rely on: 0 front left, 1 front right, 2 rear left, 3 rear right, with
    // left towards -x.
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        RaycastCar::WheelPose wheel = track.car->wheelPose(i);
        EXPECT_NEAR(wheel.position.y, track.car->wheelRadius, 0.02f) << "wheel " << i;
        EXPECT_EQ(wheel.position.x < 0, i % 2 == 0) << "left wheels first";
        EXPECT_EQ(wheel.position.z > 0, i < 2) << "front wheels first";
    }
}

struct SpeedCase {
    float torque;
    float topSpeed;
};

// Full throttle from rest: the speed after 5 s and the highest seen.
std::pair<float, float> accelerate(SpeedCase c) {
    Track track;
    track.car->engineTorque = c.torque;
    track.car->topSpeed = c.topSpeed;
    track.setPedals(1);
    float highest = 0;
    // Samples each frame because a speed that overshot the cap and fell back would not show in the
    // final reading.
    track.drive(5.0, [&] { highest = std::max(highest, track.car->speedKmh()); });
    return {track.car->speedKmh(), highest};
}

TEST(RaycastCarTest, ReachesItsTopSpeedAndNeverPassesIt) {
    auto [normal, normalHighest] = accelerate({20000, 100});
    EXPECT_GE(normal, 90.0f);
    // The cap is in km/h, and 1 km/h of overshoot is allowed.
    EXPECT_LE(normalHighest, 101.0f);

    auto [nitro, nitroHighest] = accelerate({25000, 180});
    EXPECT_GE(nitro, normal + 30.0f) << "a higher cap and more torque are clearly faster";
    EXPECT_LE(nitroHighest, 181.0f);

    auto [zone, zoneHighest] = accelerate({2500, 100});
    EXPECT_LT(zoneHighest, 60.0f) << "the speed-zone torque holds the car well below the cap";
    EXPECT_GT(zone, 10.0f);
}

TEST(RaycastCarTest, DrivesTheSameWhateverItsBodysMass) {
    // Changes the 1200 kg that Track gives the car to 1 before the first frame. Both cars then get
    // the same throttle and a slight steer, so a difference in drive or in grip would pull their
    // routes apart.
    Track light(
        [](Scene& scene) { scene.find("Car", false)->GetComponent<Rigidbody>()->mass = 1; });
    Track heavy;
    for (Track* track : {&light, &heavy}) {
        track->setPedals(1, 0.3f);
        track->drive(5.0);
    }
    EXPECT_NEAR(light.car->speedKmh(), heavy.car->speedKmh(), 1.0f);
    EXPECT_NEAR(light.position().x, heavy.position().x, 0.5f);
    EXPECT_NEAR(light.position().z, heavy.position().z, 0.5f);
}

TEST(RaycastCarTest, PositiveSteerTurnsTowardsPlusX) {
    for (float steer : {1.0f, -1.0f}) {
        Track track;
        track.setPedals(1);
        // Gains speed in a straight line first, so that x and the heading are still near zero when
        // the steering begins.
        track.drive(2.0);
        track.setPedals(1, steer);
        track.drive(1.5);
        // Multiplying by the steer's sign lets one check serve both turns: for steer -1,
        // forward().x must be below -0.3, a heading more than about 17 degrees off the road's.
        EXPECT_GT(track.forward().x * steer, 0.3f) << "steer " << steer;
        EXPECT_GT(track.position().x * steer, 1.0f) << "steer " << steer;
        EXPECT_GT(track.up().y, 0.98f) << "steer " << steer;
    }
}

TEST(RaycastCarTest, HoldsTheRoadInAFullLockTurnAtSpeed) {
    for (SpeedCase c : {SpeedCase{20000, 100}, SpeedCase{25000, 180}}) {
        Track track;
        track.car->engineTorque = c.torque;
        track.car->topSpeed = c.topSpeed;
        track.setPedals(1);
        track.drive(10.0);
        float lowestUp = 1;
        int airborne = 0;
        track.drive(6.0, [&] {
            // Full lock one way for a second, then the other way for a second. Swinging from side
            // to side at speed loads the outer springs harder than one steady turn would.
            track.setPedals(1, std::fmod(track.engine.time().time(), 2.0) < 1.0 ? 1.0f : -1.0f);
            lowestUp = std::min(lowestUp, track.up().y);
            // Counts frames with fewer than four wheels down, so a single lifted wheel in any of
            // the 360 frames fails the test.
            airborne += track.car->wheelsOnGround() < 4 ? 1 : 0;
        });
        EXPECT_GT(lowestUp, 0.95f) << "top speed " << c.topSpeed;
        EXPECT_EQ(airborne, 0) << "top speed " << c.topSpeed;
        EXPECT_GT(track.car->speedKmh(), 0.8f * c.topSpeed);
    }
}

TEST(RaycastCarTest, BrakesToAStopThenReverses) {
    Track track;
    track.setPedals(1);
    track.drive(5.0);
    // Where the brakes go on. Five seconds of throttle have brought the car close to its cap by
    // then.
    const float braking = track.position().z;
    track.setPedals(-1);
    track.drive(3.5);
    EXPECT_LT(track.position().z - braking, 45.0f) << "stops within a short distance";
    track.drive(5.0);
    // speedKmh is signed, below zero when backing up, while reverseSpeed is a positive size. The
    // speed must lie between -reverseSpeed - 1 and -25.
    EXPECT_LT(track.car->speedKmh(), -25.0f) << "then backs up";
    EXPECT_GE(track.car->speedKmh(), -track.car->reverseSpeed - 1.0f);
}

TEST(RaycastCarTest, ADisabledCarGetsNoDriveAndRollsToAStop) {
    Track track;
    track.setPedals(1);
    track.drive(4.0);
    // The throttle stays at 1 while the component is off, so the car would go on accelerating if
    // the pedals still reached it.
    track.car->setEnabled(false);
    float previous = track.car->speedKmh();
    bool slowing = true;
    track.drive(12.0, [&] {
        float now = track.car->speedKmh();
        // Once stopped it may rock back a little on its springs.
        slowing = slowing && (previous < 1.0f || now <= previous);
        previous = now;
    });
    EXPECT_TRUE(slowing) << "the held throttle drives it no more";
    EXPECT_LT(std::abs(track.car->speedKmh()), 1.0f);
    EXPECT_GT(track.up().y, 0.99f);

    track.car->setEnabled(true);
    track.drive(2.0);
    EXPECT_GT(track.car->speedKmh(), 40.0f) << "enabled again, it drives";
}

TEST(RaycastCarTest, KillingTheEngineDoesNotStopTheCar) {
    Track track;
    track.setPedals(1);
    track.drive(4.0);
    const float before = track.car->speedKmh();
    track.car->killEngine();
    track.drive(3.0);
    EXPECT_TRUE(track.car->engineKilled());
    // The throttle is still held, and the speed three seconds later may not be below what it was
    // when the engine was killed.
    EXPECT_GE(track.car->speedKmh(), before);
}

// Ten seconds of throttle and weaving, through the inputs.
Vec3 weave(Quat& rotation) {
    Track track;
    track.drive(10.0, [&] {
        // Engine time, not time since this drive began: the settling frames have already run.
        // Steering swings through a full left and right about every 3.7 s (2 pi / 1.7), and the
        // pedal goes from full throttle to half brake at t = 7.
        double t = track.engine.time().time();
        track.setPedals(t < 7.0 ? 1.0f : -0.5f, static_cast<float>(std::sin(t * 1.7)));
    });
    rotation = track.car->transform().rotation();
    return track.position();
}

TEST(RaycastCarTest, TwoEnginesDriveTheSameRouteToTheBit) {
    Quat firstRotation;
    Quat secondRotation;
    Vec3 first = weave(firstRotation);
    Vec3 second = weave(secondRotation);
    // Compared exactly, with no tolerance: state leaking from one engine to the next, or a value
    // left unset, would sooner or later change the last bits of a ten second drive.
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstRotation, secondRotation);
    // Guards against a hollow pass, as two cars that never moved would agree as well.
    EXPECT_GT(first.length(), 100.0f) << "it went somewhere";
}

TEST(RaycastCarTest, KeepsDrivingThroughAPhysicsRebuild) {
    Track track;
    track.setPedals(1);
    track.drive(2.0);
    // Taken before the crate is added and read again after the drive, so the rebuild must fill
    // this same world object again rather than replace it.
    btDiscreteDynamicsWorld& world = track.engine.physics().bulletWorld();
    const int objectsBefore = world.getNumCollisionObjects();
    const float before = track.car->speedKmh();

    GameObject& crate = track.engine.scenes().activeScene()->createObject("Crate");
    // 20 m to the side, where it changes the set of colliders without getting in the car's way.
    crate.transform().setPosition({20, 0.5f, 0});
    crate.AddComponent<BoxCollider>();
    float lowest = kRideHeight;
    // Watches every frame, since wheels lost for a moment in the rebuild would let the chassis
    // sink and come up again before the drive ends.
    track.drive(2.0, [&] { lowest = std::min(lowest, track.position().y); });

    EXPECT_EQ(world.getNumCollisionObjects(), objectsBefore + 1) << "the world was rebuilt";
    EXPECT_GT(track.car->speedKmh(), before + 20.0f);
    EXPECT_GT(lowest, kRideHeight - 0.15f) << "the chassis stays up on its wheels";
    EXPECT_EQ(track.car->wheelsOnGround(), 4);
}

TEST(RaycastCarTest, ComesBackAfterItsObjectIsSwitchedOffAndOn) {
    Track track;
    track.setPedals(1);
    track.drive(2.0);
    GameObject& body = track.car->gameObject();
    body.SetActive(false);
    // Half a second passes before the position is noted, and another before it is compared. The
    // throttle is still held, so a car left in the simulation would move on.
    track.drive(0.5);
    const Vec3 parked = track.position();
    track.drive(0.5);
    EXPECT_EQ(track.position(), parked) << "an inactive car is out of the simulation";
    body.SetActive(true);
    track.drive(2.0);
    EXPECT_EQ(track.car->wheelsOnGround(), 4);
    EXPECT_GT(track.position().z, parked.z + 20.0f);
}

TEST(RaycastCarTest, DrivesOnlyWhileItsBodyIsDynamic) {
    Track track;
    Rigidbody& body = *track.car->gameObject().GetComponent<Rigidbody>();
    // Set before the pedals, so that no frame runs with throttle on a dynamic body and `held` is
    // the exact resting position.
    body.setKinematic(true);
    track.setPedals(1);
    const Vec3 held = track.position();
    track.drive(1.0);
    EXPECT_EQ(track.position(), held) << "a kinematic car stays where the game puts it";
    body.setKinematic(false);
    track.drive(2.0);
    EXPECT_EQ(track.car->wheelsOnGround(), 4);
    EXPECT_GT(track.position().z, held.z + 10.0f);
}

TEST(RaycastCarTest, ACopiedCarDrivesOnItsOwn) {
    Track track;
    GameObject& copy =
        track.engine.Instantiate(track.car->gameObject(), {10, 1, 0}, Quat::identity());
    auto* second = copy.GetComponent<RaycastCar>();
    ASSERT_NE(second, nullptr);
    track.drive(1.0);
    // Set after the copy was made, so only the original ignores the pedals. The copy goes on
    // reading the axes and is the one that drives off.
    track.car->externalInput = true;
    track.car->throttleInput = 0;
    track.setPedals(1);
    track.drive(2.0);
    EXPECT_LT(track.position().z, 1.0f) << "the original was left standing";
    EXPECT_GT(copy.transform().position().z, 10.0f);
    EXPECT_EQ(second->wheelsOnGround(), 4);
    // Front left wheel, 0.8 m to the left of the car's origin: near x = 9.2 for a copy at x = 10.
    // A copy still tied to the original's wheels would report about -0.8.
    EXPECT_NEAR(second->wheelPose(0).position.x, copy.transform().position().x - 0.8f, 0.1f);
}

TEST(RaycastCarTest, ARampLaunchesTheCarAndItLandsUpright) {
    const float angle = 15.0f;
    Track track([angle](Scene& scene) {
        // The top face's near edge sits on the road at z = 74.
        const float a = angle * kPi / 180.0f;
        GameObject& ramp = scene.createObject("Ramp");
        // Tilting the 12 m by 1 m box moves its near top edge 6 sin a down and 0.5 cos a up from
        // the centre, so this height, about 1.07 m, brings that edge to y = 0. The far edge of the
        // top face is then 12 sin a, about 3.1 m, above the road.
        ramp.transform().setPosition({0, 6.0f * std::sin(a) - 0.5f * std::cos(a), 80});
        ramp.transform().setRotation(Quat::euler(-angle, 0, 0));
        ramp.AddComponent<BoxCollider>().size = {8, 1, 12};
    });
    track.setPedals(1);
    float highest = 0;
    float lowestUp = 1;
    int airborne = 0;
    track.drive(12.0, [&] {
        highest = std::max(highest, track.position().y);
        lowestUp = std::min(lowestUp, track.up().y);
        // Frames with no wheel on the ground, added up over the whole drive.
        airborne += track.car->wheelsOnGround() == 0 ? 1 : 0;
    });
    EXPECT_GT(highest, 4.0f);
    EXPECT_GT(airborne, 60) << "more than a second in the air";
    EXPECT_GT(lowestUp, 0.85f);
    EXPECT_EQ(track.car->wheelsOnGround(), 4);
    // Less than about 2.6 degrees of lean at the end, against the 32 or so allowed during the
    // flight.
    EXPECT_GT(track.up().y, 0.999f);
    EXPECT_GT(track.car->speedKmh(), 95.0f);
    EXPECT_NEAR(track.position().x, 0.0f, 1.0f) << "still on its line";
}

TEST(RaycastCarTest, LandsOnItsWheelsAfterClippingARampWithOneSide) {
    Track track([](Scene& scene) {
        const float a = 15.0f * kPi / 180.0f;
        GameObject& ramp = scene.createObject("Ramp");
        // 8 m wide around x = -4.5, the ramp reaches from -8.5 to -0.5. Of the wheels, at about x
        // = -0.8 and 0.8, just the left ones run up it, which rolls the car as it leaves the ramp.
        ramp.transform().setPosition({-4.5f, 6.0f * std::sin(a) - 0.5f * std::cos(a), 120});
        ramp.transform().setRotation(Quat::euler(-15.0f, 0, 0));
        ramp.AddComponent<BoxCollider>().size = {8, 1, 12};
    });
    track.setPedals(1);
    track.drive(14.0);
    EXPECT_EQ(track.car->wheelsOnGround(), 4);
    EXPECT_GT(track.up().y, 0.99f);
}

// Steered at speed into a kerb or a low wall beside the road, the car is turned along it or
// stopped, but stays on its wheels: it does not trip over it onto its side or roof.
TEST(RaycastCarTest, SteeredIntoAKerbAtSpeedItStaysOnItsWheels) {
    // A 1.4 m tall box centred 0.95 m up has its underside at 0.25 m, so both kerbs stand higher
    // than that.
    for (float kerb : {0.3f, 0.5f}) {
        for (float kmh : {80.0f, 120.0f, 160.0f}) {
            Track track([kerb](Scene& scene) {
                GameObject& edge = scene.createObject("Kerb");
                // Half its height up, so that it stands on the road. It runs from z = 0 to 1000,
                // further than 16 s at 160 km/h (about 711 m) can take the car.
                edge.transform().setPosition({8, kerb * 0.5f, 500});
                edge.AddComponent<BoxCollider>().size = {0.6f, kerb, 1000};
            });
            track.car->topSpeed = kmh;
            track.car->engineTorque = 30000;
            track.setPedals(1);
            track.drive(11.0);
            float lowestUp = 1;
            track.drive(5.0, [&] {
                // Steers at the kerb, whose far face is at x = 8.3, until the car is well past it,
                // then straightens. A car that the kerb turns aside keeps steering into it.
                track.setPedals(1, track.position().x < 14.0f ? 1.0f : 0.0f);
                lowestUp = std::min(lowestUp, track.up().y);
            });
            EXPECT_GT(lowestUp, 0.9f) << kerb << " m kerb at " << kmh << " km/h";
            EXPECT_EQ(track.car->wheelsOnGround(), 4) << kerb << " m kerb at " << kmh << " km/h";
        }
    }
}

TEST(RaycastCarTest, RollsOverATriggerPadOnTheRoad) {
    Track track([](Scene& scene) {
        GameObject& pad = scene.createObject("BoostPad");
        // The pad fills y = 0 to 0.2 and z = 27 to 33, right across the car's line. As a trigger
        // it must neither block the chassis nor cost a wheel its hold on the road.
        pad.transform().setPosition({0, 0.1f, 30});
        BoxCollider& box = pad.AddComponent<BoxCollider>();
        box.size = {8, 0.2f, 6};
        box.isTrigger = true;
    });
    track.setPedals(1);
    int wheelsLost = 0;
    float lowest = kRideHeight;
    track.drive(4.0, [&] {
        // Adds the missing wheels frame by frame, so a total of zero means four wheels down in
        // each frame.
        wheelsLost += RaycastCar::kWheelCount - track.car->wheelsOnGround();
        lowest = std::min(lowest, track.position().y);
    });
    EXPECT_GT(track.position().z, 40.0f);
    EXPECT_EQ(wheelsLost, 0);
    EXPECT_GT(lowest, kRideHeight - 0.15f);
}

TEST(RaycastCarTest, ClimbsOverARoundHumpOnItsWheels) {
    Track track([](Scene& scene) {
        GameObject& hump = scene.createObject("Hump");
        // A 20 m sphere centred 19 m down shows a cap 1 m high. It meets the road sqrt(400 - 361),
        // about 6.2 m, before and after z = 40.
        hump.transform().setPosition({0, -19, 40});
        hump.AddComponent<SphereCollider>().radius = 20;
    });
    // A low cap, about 11 m/s, keeps the car from taking off at the crest.
    track.car->topSpeed = 40;
    track.setPedals(1);
    float highest = 0;
    int wheelsLost = 0;
    track.drive(8.0, [&] {
        highest = std::max(highest, track.position().y);
        wheelsLost += RaycastCar::kWheelCount - track.car->wheelsOnGround();
    });
    EXPECT_GT(track.position().z, 60.0f) << "over it";
    EXPECT_GT(highest, kRideHeight + 0.8f);
    // Counted in wheels times frames: two wheels off for three frames make 6. A few are allowed
    // where the slope changes under the car.
    EXPECT_LT(wheelsLost, 20);
}

// What the player does, then the settings, then the throttle and steer the car must read from
// them.
struct InputCase {
    const char* name;
    float vertical, horizontal;
    bool gas, brake, left, right;
    float wheel;
    bool accelerometer, steeringWheel;
    float tilt;  // acceleration.x
    float throttle, steer;
};

TEST(RaycastCarTest, ReadsThePlayersInputs) {
    // Keys and touch buttons add up and are clamped to -1..1: gas with the up key stays 1, gas
    // with brake gives 0. The on-screen wheel replaces keys and arrows for steering, and tilt goes
    // before the wheel. Tilt counts double, so 0.2 steers 0.4 and -0.8 clamps to -1.
    const InputCase cases[] = {
        {"axes", 1, -0.5f, false, false, false, false, 0, false, false, 0, 1, -0.5f},
        {"gas pedal", 0, 0, true, false, false, false, 0, false, false, 0, 1, 0},
        {"gas and key clamp", 1, 0, true, false, false, true, 0, false, false, 0, 1, 1},
        {"brake pedal", 0, 0, false, true, true, false, 0, false, false, 0, -1, -1},
        {"both pedals", 0, 1, true, true, true, true, 0, false, false, 0, 0, 1},
        {"steering wheel", 0, 1, false, false, true, false, -0.3f, false, true, 0, 0, -0.3f},
        {"tilt", 0, 1, false, false, false, true, 0.9f, true, true, 0.2f, 0, 0.4f},
        {"tilt clamps", 0, 0, false, false, false, false, 0, true, false, -0.8f, 0, -1},
    };
    for (const InputCase& c : cases) {
        CarTouchInput* touch = nullptr;
        Track track([&](Scene& scene) {
            // Runs while the Track is being built, so `touch` is set by the time its fields are
            // filled in below.
            touch = &scene.createObject("Hud").AddComponent<CarTouchInput>();
        });
        touch->gasHeld = c.gas;
        touch->brakeHeld = c.brake;
        touch->leftHeld = c.left;
        touch->rightHeld = c.right;
        touch->wheel = c.wheel;
        track.engine.global<VehicleInputSettings>() = {c.accelerometer, c.steeringWheel};
        track.engine.input().setAcceleration({c.tilt, 0, 0});
        track.setPedals(c.vertical, c.horizontal);
        // One frame is enough for the car to read its inputs.
        track.drive(1.0 / 60.0);
        EXPECT_FLOAT_EQ(track.car->throttleInput, c.throttle) << c.name;
        EXPECT_FLOAT_EQ(track.car->steerInput, c.steer) << c.name;
    }
}

TEST(RaycastCarTest, AnAutopilotsInputsAreLeftAlone) {
    Track track;
    // Full reverse and full left, the opposite of the autopilot's values, so that reading the keys
    // even once would show.
    track.setPedals(-1, -1);
    track.car->externalInput = true;
    track.car->throttleInput = 0.5f;
    track.car->steerInput = 0.25f;
    track.drive(2.0);
    EXPECT_EQ(track.car->throttleInput, 0.5f);
    EXPECT_EQ(track.car->steerInput, 0.25f);
    EXPECT_GT(track.car->speedKmh(), 20.0f);
    EXPECT_GT(track.position().x, 0.0f);
}

TEST(RaycastCarTest, WithoutTouchControlsTheKeysStillDrive) {
    Track track;
    // Chooses the on-screen wheel in a scene that has no CarTouchInput. The steering then reads 0
    // although the key is held, while the throttle still comes from the keys.
    track.engine.global<VehicleInputSettings>().useSteeringWheel = true;
    track.setPedals(1, 1);
    track.drive(1.0 / 60.0);
    EXPECT_EQ(track.car->throttleInput, 1.0f);
    EXPECT_EQ(track.car->steerInput, 0.0f) << "no on-screen wheel to read";
}

TEST(RaycastCarTest, FrontWheelsSteerAndAllFollowTheChassis) {
    Track track;
    track.setPedals(0.3f, 1);
    track.drive(1.0);
    const Quat chassis = track.car->transform().rotation();
    for (int i = 0; i < RaycastCar::kWheelCount; ++i) {
        RaycastCar::WheelPose wheel = track.car->wheelPose(i);
        // The axle, which the wheel's rolling leaves alone.
        const Vec3 axle = wheel.rotation.rotate({1, 0, 0});
        const Vec3 body = chassis.rotate({1, 0, 0});
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        const float offset = std::acos(std::clamp(dot(axle, body), -1.0f, 1.0f));
        if (i < 2) {
            EXPECT_GT(offset, 0.2f) << "front wheel " << i << " is turned";
            // acos gives no direction. The y of the cross product has the sign of the turn about
            // the up axis, and a positive one swings +z towards +x.
            EXPECT_GT(cross(body, axle).y, 0.0f) << "towards +x";
        } else {
            // Not zero, because acos is steep near 1: a dot product one float step short of 1
            // already gives about 0.0003 rad.
            EXPECT_LT(offset, 1e-3f) << "rear wheel " << i << " is straight";
        }
        EXPECT_TRUE(wheel.grounded);
    }
}

}  // namespace
}  // namespace cs
