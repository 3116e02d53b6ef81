// Free drive's arrow to the gift box: the angle on screen from the car's heading (0 ahead,
// positive to the right) over the ground, whichever way the car faces, and the distance below
// it in whole metres, shown only while a box is out.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "race/GiftBearing.h"
#include "race/GiftPointer.h"

namespace cs {
namespace {

constexpr Vec3 kUp{0, 1, 0};

Vec3 headingForward(float degrees) {
    return Quat::axisAngle(kUp, degrees).rotate({0, 0, 1});
}

// The angle the other way round the circle reads the same: -180 is 180.
float wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

TEST(GiftScreenAngleTest, ReadsTheBoxFromTheCarsHeadingWhicheverWayItFaces) {
    // Where the box stands from the car, in the car's own frame: x to its right, z ahead.
    const struct {
        const char* where;
        float right, ahead;
        float angle;
    } boxes[] = {
        {"ahead", 0, 40, 0},
        {"behind", 0, -40, 180},
        {"right", 25, 0, 90},
        {"left", -25, 0, -90},
        {"ahead right", 10, 10, 45},
        {"behind left", -3, -3, -135},
        {"just right of ahead", 1, 90, 0.6366f},
    };
    const Vec3 carPositions[] = {{0, 0, 0}, {-33.5f, 1, -100}, {80, 4, 12}};
    for (float heading = -180; heading < 360; heading += 30) {
        const Vec3 forward = headingForward(heading);
        const Vec3 right = cross(kUp, forward);
        for (const Vec3 car : carPositions) {
            for (const auto& box : boxes) {
                SCOPED_TRACE(std::string(box.where) + ", car heading " + std::to_string(heading));
                const Vec3 gift = car + right * box.right + forward * box.ahead;
                EXPECT_NEAR(wrapped(giftScreenAngle(car, forward, gift) - box.angle), 0, 0.01f);
                EXPECT_NEAR(groundDistance(car, gift), std::hypot(box.right, box.ahead), 1e-3f);
            }
        }
    }
}

TEST(GiftScreenAngleTest, TheScenesHeadingsTurnToTheRight) {
    // A car turned 90 degrees, as the city's spots and spawns are turned, faces +x: a box
    // further along +x is ahead and one at +z, where it faced before, is on its left.
    const Vec3 forward = headingForward(90);
    EXPECT_NEAR(giftScreenAngle({}, forward, {50, 0, 0}), 0, 0.01f);
    EXPECT_NEAR(giftScreenAngle({}, forward, {0, 0, 50}), -90, 0.01f);
    // Facing +z, +x is the right (the city's right-hand lane lies at larger x).
    EXPECT_NEAR(giftScreenAngle({}, {0, 0, 1}, {50, 0, 0}), 90, 0.01f);
}

TEST(GiftScreenAngleTest, HeightsAndATiltedNoseDoNotTurnTheArrow) {
    const Vec3 noseUp = Quat::axisAngle({1, 0, 0}, -30).rotate({0, 0, 1});  // +z, climbing
    ASSERT_GT(noseUp.y, 0.4f);
    EXPECT_NEAR(giftScreenAngle({0, 0, 0}, noseUp, {20, 30, 20}), 45, 0.01f);
    EXPECT_NEAR(groundDistance({0, 0, 0}, {3, 30, 4}), 5, 1e-4f);
    // Nothing to point along or at: straight ahead.
    EXPECT_EQ(giftScreenAngle({0, 0, 0}, {0, 1, 0}, {20, 0, 5}), 0.0f);
    EXPECT_EQ(giftScreenAngle({5, 0, 5}, {0, 0, 1}, {5, 2, 5}), 0.0f);
}

class GiftPointerTest : public ::testing::Test {
  protected:
    GiftPointerTest() {
        engine_.scenes().registerScene("Pointer", [this](Scene& scene) {
            car_ = &scene.createObject("Car");
            gift_ = &scene.createObject("Gift");
            arrow_ = &scene.createObject("GiftArrow").AddComponent<Image>();
            distance_ = &scene.createObject("GiftDistance").AddComponent<Text>();
            arrow_->gameObject().SetActive(false);
            distance_->gameObject().SetActive(false);
        });
        engine_.scenes().LoadScene("Pointer");
        engine_.step();
        pointer_.arrow = arrow_;
        pointer_.distance = distance_;
    }
    bool shown() const {
        return arrow_->gameObject().activeSelf() && distance_->gameObject().activeSelf();
    }
    bool hidden() const {
        return !arrow_->gameObject().activeSelf() && !distance_->gameObject().activeSelf();
    }

    Engine engine_;
    GameObject* car_ = nullptr;
    GameObject* gift_ = nullptr;
    Image* arrow_ = nullptr;
    Text* distance_ = nullptr;
    GiftPointer pointer_;
};

TEST_F(GiftPointerTest, ShowsOnlyWhileABoxIsOutAndTurnsTowardIt) {
    pointer_.follow(car_, nullptr);
    EXPECT_TRUE(hidden());
    car_->transform().setPosition({0, 1, 0});
    gift_->transform().setPosition({-30, 1, 30});
    pointer_.follow(car_, gift_);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(arrow_->rotation, -45, 0.01f);
    EXPECT_EQ(distance_->text, "42 m");
    car_->transform().setRotation(Quat::axisAngle(kUp, -90));  // now facing -x
    pointer_.follow(car_, gift_);
    EXPECT_NEAR(arrow_->rotation, 45, 0.01f);
    pointer_.follow(car_, nullptr);
    EXPECT_TRUE(hidden());
    pointer_.follow(nullptr, gift_);
    EXPECT_TRUE(hidden());
}

TEST_F(GiftPointerTest, TheDistanceReadsWholeMetres) {
    const struct {
        float metres;
        const char* shown;
    } cases[] = {
        {0, "0 m"},        {0.49f, "0 m"}, {0.5f, "1 m"},        {119.6f, "120 m"},
        {120.4f, "120 m"}, {7.0f, "7 m"},  {123456, "123456 m"}, {99.5f, "100 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        gift_->transform().setPosition({0, 0, c.metres});
        pointer_.follow(car_, gift_);
        EXPECT_EQ(distance_->text, c.shown);
    }
}

}  // namespace
}  // namespace cs
