/*
 * Steps a small physics scene and compares where the chase camera stands and looks with positions
 * worked out from the car. SetUp builds a road, a car and a camera aimed at it, keeping plain
 * pointers to components the scene owns. Tests steer through the input axes and advance time with
 * run(), and the helpers read the transforms as they are at that moment, so a value has to be
 * taken again after each run. Expected offsets come from the camera's own fields, so tuning its
 * distance or height does not by itself break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "vehicle/ChaseCamera.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

// The vector must not be zero, since its length is divided by without a check.
Vec3 normalized(Vec3 v) {
    return v * (1.0f / v.length());
}

// A car on a flat road and a camera chasing it.
class ChaseCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.scenes().registerScene("Drive", [this](Scene& scene) {
            GameObject& ground = scene.createObject("Ground");
            ground.transform().setPosition({0, -0.5f, 0});
            // One unit thick and centred at -0.5, so the road's surface lies at height 0. The
            // car's box, 1.4 high and centred at 1.0, starts 0.3 above it.
            ground.AddComponent<BoxCollider>().size = {1000, 1, 4000};
            GameObject& body = scene.createObject("Car");
            body.transform().setPosition({0, 1.0f, 0});
            body.AddComponent<Rigidbody>().mass = 1200;
            body.AddComponent<BoxCollider>().size = {2, 1.4f, 4.4f};
            car_ = &body.AddComponent<RaycastCar>();
            GameObject& view = scene.createObject("Camera");
            view.AddComponent<Camera>();
            camera_ = &view.AddComponent<ChaseCamera>();
            camera_->target = &body;
        });
        engine_.scenes().LoadScene("Drive");
        engine_.step();
    }
    void run(double seconds) {
        // Sixty steps make a second. Rounding matters for short times, where a product just under
        // 1 would otherwise be cut down to no step at all.
        for (long i = std::lround(seconds * 60.0); i > 0; --i) {
            engine_.step();
        }
    }
    Vec3 carPosition() const { return car_->transform().position(); }
    Vec3 cameraPosition() const { return camera_->transform().position(); }
    // How far the camera's view is from the point it should look at (1 - cosine): above the
    // car, led by its travel.
    float aimError() const {
        Vec3 lead =
            car_->gameObject().GetComponent<Rigidbody>()->velocity * camera_->lookAheadSeconds;
        // Vertical speed is dropped, so a car that bounces or falls does not pull the expected aim
        // up or down.
        lead.y = 0;
        // The cap shortens the lead but keeps its direction. A car at rest has a lead of length 0,
        // which does not reach normalized() as long as maxLookAhead is not negative.
        if (lead.length() > camera_->maxLookAhead) {
            lead = normalized(lead) * camera_->maxLookAhead;
        }
        Vec3 aim = carPosition() + Vec3{0, camera_->lookHeight, 0} + lead - cameraPosition();
        // The tests' limit of 1e-4 on this value allows an angle of about 0.8 degrees.
        return 1.0f - dot(camera_->transform().forward(), normalized(aim));
    }
    // The camera's heading about +y, degrees.
    float cameraHeading() const {
        Vec3 view = camera_->transform().forward();
        // Facing +z gives 0 and facing +x gives 90; the factor turns radians into degrees.
        return std::atan2(view.x, view.z) * 57.29578f;
    }
    float horizontalGap() const {
        Vec3 gap = carPosition() - cameraPosition();
        return std::hypot(gap.x, gap.z);
    }

    Engine engine_;
    RaycastCar* car_ = nullptr;
    ChaseCamera* camera_ = nullptr;
};

TEST_F(ChaseCameraTest, StartsRightBehindAndAboveTheCarLookingAtIt) {
    run(1.0 / 60.0);
    // The car starts out facing +z, so behind it means a smaller z and the same x.
    Vec3 expected = carPosition() + Vec3{0, camera_->height, -camera_->distance};
    EXPECT_NEAR(cameraPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(cameraPosition().y, expected.y, 1e-3f);
    EXPECT_NEAR(cameraPosition().z, expected.z, 1e-3f);
    EXPECT_LT(aimError(), 1e-4f);
}

TEST_F(ChaseCameraTest, KeepsItsDistanceAndSwingsRoundAfterATurn) {
    engine_.input().setAxis("Vertical", 1);
    run(3.0);
    EXPECT_NEAR(horizontalGap(), camera_->distance, 1e-3f);
    EXPECT_LT(cameraPosition().z, carPosition().z);

    engine_.input().setAxis("Horizontal", 1);
    run(1.0);
    engine_.input().setAxis("Horizontal", 0);
    Vec3 heading = car_->transform().forward();
    Vec3 fromCamera = normalized(carPosition() - cameraPosition());
    // After a second of steering towards +x, the car's heading has more x than the line from the
    // camera to the car, which shows the camera lagging.
    EXPECT_LT(fromCamera.x, heading.x) << "the heading swings after the car's";
    run(3.0);
    heading = car_->transform().forward();
    fromCamera = normalized(carPosition() - cameraPosition());
    EXPECT_NEAR(fromCamera.x, heading.x, 0.05f) << "and catches up";
    EXPECT_NEAR(horizontalGap(), camera_->distance, 1e-3f);
    EXPECT_NEAR(cameraPosition().y, carPosition().y + camera_->height, 0.05f);
    EXPECT_LT(aimError(), 1e-4f);
}

// Weaving at speed, the nose swings from side to side; the camera follows the travel, smoothly,
// and never whips round after the nose.
TEST_F(ChaseCameraTest, DoesNotSwingAfterTheNoseWhileSteeringAtSpeed) {
    engine_.input().setAxis("Vertical", 1);
    run(6.0);
    float lastCamera = cameraHeading();
    float fastest = 0;  // degrees a frame
    for (int frame = 0; frame < 360; ++frame) {
        // The steering changes sides every 45 frames: frames 0 to 44 at +1, 45 to 89 at -1, and so
        // on for eight swings in six seconds.
        engine_.input().setAxis("Horizontal", (frame / 45) % 2 == 0 ? 1.0f : -1.0f);
        run(1.0 / 60.0);
        // The remainder takes the short way round: from 179 to -179 degrees is a turn of 2, not
        // 358.
        fastest = std::max(fastest, std::abs(std::remainder(cameraHeading() - lastCamera, 360.0f)));
        lastCamera = cameraHeading();
    }
    // Guards the result below, since a slow or stopped car would hardly test the camera.
    ASSERT_GT(car_->speedKmh(), 60.0f);
    EXPECT_LT(fastest * 60.0f, 30.0f) << "degrees a second";
}

// A wall between the car and where the camera would be: the camera comes in on the car's side.
TEST_F(ChaseCameraTest, StaysOnTheCarsSideOfAWallBehindIt) {
    GameObject& wall = engine_.scenes().activeScene()->createObject("Wall");
    wall.transform().setPosition({0, 2, -4});
    wall.AddComponent<BoxCollider>().size = {20, 6, 0.5f};
    run(0.5);
    // The wall is 0.5 thick and centred at z = -4, so its face towards the car is at -3.75, and
    // the camera has to be in front of that.
    EXPECT_GT(cameraPosition().z, -4.0f + 0.25f);
    EXPECT_LT(cameraPosition().z, carPosition().z);
    EXPECT_LT(aimError(), 1e-4f);
}

TEST_F(ChaseCameraTest, HoldsStillWhileTheGameIsPaused) {
    engine_.input().setAxis("Vertical", 1);
    run(1.0);
    Vec3 before = cameraPosition();
    engine_.time().setTimeScale(0.0f);
    run(1.0);
    // Equality is exact because the engine goes on stepping while paused, and even a slight drift
    // would be a failure.
    EXPECT_EQ(cameraPosition(), before);
}

TEST_F(ChaseCameraTest, JumpsAfterARespawn) {
    run(0.5);
    car_->transform().setPosition({200, 5, 300});
    // The turn leaves the car facing +x, so behind it now means a smaller x and the same z. A
    // single frame follows, too short for a camera that glided across the gap of hundreds of
    // units.
    car_->transform().setRotation(Quat::euler(0, 90, 0));
    run(1.0 / 60.0);
    EXPECT_NEAR(cameraPosition().x, carPosition().x - camera_->distance, 0.05f);
    EXPECT_NEAR(cameraPosition().z, carPosition().z, 0.05f);
    EXPECT_LT(aimError(), 1e-4f);
}

}  // namespace
}  // namespace cs
