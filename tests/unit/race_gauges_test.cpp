// The race HUD's gauges as the player reads them: speed, clock, the star target in reach, the
// progress bar, the wrong-way warning and the checkpoint flash.
#include <gtest/gtest.h>

#include "unit/driven_race.h"

#include <sstream>

#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "engine/Physics.h"
#include "race/ClockText.h"
#include "race/GamePlayController.h"
#include "race/RaceGauges.h"
#include "race/playercontroller.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

class RaceGaugesTest : public test::DrivenRace {
  protected:
    void SetUp() override {
        DrivenRace::SetUp();
        gauges_ = engine().scenes().findObjectOfType<RaceGauges>();
        ASSERT_NE(gauges_, nullptr);
    }
    bool shown(const Ref<GameObject>& object) const { return object->activeSelf(); }

    RaceGauges* gauges_ = nullptr;
};

TEST_F(RaceGaugesTest, ShowSpeedClockAndProgress) {
    const int kmh = std::stoi(gauges_->speed->text);
    EXPECT_NEAR(kmh, raycast_->speedKmh(), 1.5);
    EXPECT_GT(kmh, 50);
    EXPECT_EQ(gauges_->speed->text, std::to_string(kmh) + " km/h");
    EXPECT_EQ(gauges_->clock->text, clockText(GamePlayController::instance(engine())->timer));
    const float along = gauges_->progress->fillAmount();
    EXPECT_GT(along, 0.05f);
    run(3);
    EXPECT_GT(gauges_->progress->fillAmount(), along);  // it fills as the car goes on
}

TEST_F(RaceGaugesTest, MarkTheBestStarTargetStillInReach) {
    const Color inReach = gauges_->targets[0]->color;
    EXPECT_NE(inReach, gauges_->targets[1]->color);
    GamePlayController::instance(engine())->timer = 60;  // three stars are out of reach
    run(0.1);
    EXPECT_EQ(gauges_->targets[1]->color, inReach);
    EXPECT_NE(gauges_->targets[0]->color, inReach);
    GamePlayController::instance(engine())->timer = 95;
    run(0.1);
    EXPECT_EQ(gauges_->targets[2]->color, inReach);
}

TEST_F(RaceGaugesTest, WarnAfterASecondOfDrivingTheWrongWay) {
    EXPECT_FALSE(shown(gauges_->wrongWay));
    car_->GetComponent<Rigidbody>()->velocity = {};
    car_->transform().setRotation(Quat::axisAngle({0, 1, 0}, 180) * car_->transform().rotation());
    run(0.8);
    EXPECT_FALSE(shown(gauges_->wrongWay));  // not at once: a spin is not a wrong way
    run(1.2);
    EXPECT_TRUE(shown(gauges_->wrongWay));
    car_->transform().setRotation(Quat::axisAngle({0, 1, 0}, 180) * car_->transform().rotation());
    run(0.2);
    EXPECT_FALSE(shown(gauges_->wrongWay));
}

TEST_F(RaceGaugesTest, FlashACheckpointAsItIsPassed) {
    EXPECT_FALSE(shown(gauges_->checkpointFlash));
    GameObject* checkpoint = engine().scenes().findAllWithTag("checkpoint").at(0);
    car_->GetComponent<playercontroller>()->checkPosition = checkpoint;
    run(0.1);
    EXPECT_TRUE(shown(gauges_->checkpointFlash));
    run(RaceGauges::kFlashSeconds);
    EXPECT_FALSE(shown(gauges_->checkpointFlash));
}

}  // namespace
}  // namespace cs
