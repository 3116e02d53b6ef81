#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "app/host/DriveRun.h"
#include "app/host/GameSession.h"
#include "vehicle/RaycastCar.h"

namespace cs::test {

// GT level 1 started as the driver interface starts it (no menus, stock car 0), the car at full
// throttle and six seconds on: past the intro, at speed on the first straight.
class DrivenRace : public ::testing::Test {
  protected:
    void SetUp() override {
        SessionOptions options;
        options.memorySave = true;
        session_ = std::make_unique<GameSession>(options);
        std::ostringstream err;
        car_ = startDrivenLevel(*session_, DriveOptions{}, err);
        ASSERT_NE(car_, nullptr) << err.str();
        raycast_ = car_->GetComponent<RaycastCar>();
        raycast_->throttleInput = 1;
        run(6);
    }
    Engine& engine() { return session_->engine(); }
    void run(double seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) {
            session_->frame();
        }
    }

    std::unique_ptr<GameSession> session_;
    GameObject* car_ = nullptr;
    RaycastCar* raycast_ = nullptr;
};

}  // namespace cs::test
