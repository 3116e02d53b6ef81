// A car that cannot go on is put back on the road by itself: on its roof for a second, or
// stuck with the throttle held for two, it is back on the driving line, upright and facing
// along it, within half a second more.
#include <gtest/gtest.h>

#include "unit/driven_race.h"

#include <sstream>

#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "engine/Physics.h"
#include "race/CarRecovery.h"
#include "race/LineGeometry.h"
#include "race/TrackWaypoints.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

class CarRecoveryTest : public test::DrivenRace {
  protected:
    void SetUp() override {
        DrivenRace::SetUp();
        recovery_ = car_->GetComponent<CarRecovery>();
        ASSERT_NE(recovery_, nullptr);
    }

    // Frames until the car has been put back, at most `seconds`; nothing when it was not.
    std::optional<double> secondsUntilRecovered(double seconds) {
        const int before = recovery_->recoveries();
        for (long i = 1; i <= std::lround(seconds * 60); ++i) {
            session_->frame();
            if (recovery_->recoveries() > before) {
                return i / 60.0;
            }
        }
        return std::nullopt;
    }

    void expectOnTheLineFacingAlongIt() {
        run(0.5);
        const LineGeometry line(*session_->engine().scenes().findObjectOfType<TrackWaypoints>());
        const LineProjection at = line.project(car_->transform().position());
        EXPECT_LT(std::abs(at.offset), 1.0f);
        EXPECT_GT(car_->transform().rotation().rotate({0, 1, 0}).y, 0.95f);
        EXPECT_GT(dot(car_->transform().forward(), at.direction), 0.95f);
    }

    CarRecovery* recovery_ = nullptr;
};

TEST_F(CarRecoveryTest, ACarOnItsRoofIsPutBackOnTheRoad) {
    // Stopped, then turned over where it stands.
    raycast_->throttleInput = 0;
    car_->GetComponent<Rigidbody>()->velocity = {};
    car_->transform().setRotation(Quat::axisAngle({0, 0, 1}, 180) * car_->transform().rotation());
    car_->transform().setPosition(car_->transform().position() + Vec3{0, 0.6f, 0});
    const std::optional<double> after = secondsUntilRecovered(3);
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(*after, CarRecovery::kTippedSeconds + 0.6);  // landing on its roof, then the fade
    expectOnTheLineFacingAlongIt();
}

TEST_F(CarRecoveryTest, ACarStuckAgainstAWallIsPutBackOnTheRoad) {
    const Vec3 ahead = car_->transform().position() + car_->transform().forward() * 8.0f;
    GameObject& wall = session_->engine().scenes().activeScene()->createObject("TestWall");
    wall.transform().setPosition(ahead);
    wall.AddComponent<BoxCollider>().size = {30, 6, 1};
    const std::optional<double> after = secondsUntilRecovered(4);
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(*after, CarRecovery::kStuckSeconds + 1.2);  // the crash, two seconds, the fade
    raycast_->throttleInput = 0;
    expectOnTheLineFacingAlongIt();
}

TEST_F(CarRecoveryTest, ACarDrivingOnIsLeftAlone) {
    EXPECT_FALSE(secondsUntilRecovered(5).has_value());
}

}  // namespace
}  // namespace cs
