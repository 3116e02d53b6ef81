/*
 * Drives a simulated car over swept road meshes and checks that its wheels keep to the surface on
 * a bank, a loop, a wall and the inside of a pipe. Course builds the scene, lets the car settle
 * for a second, then opens the throttle. Its run() steps the engine and records one Frame per
 * step, so a test first drives to a later piece and then examines the frames recorded on the
 * pieces passed. The follower's sample index tells which piece a frame belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/MeshCollider.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "scenes/levels/RoadLaying.h"
#include "scenes/roads/RoadCourse.h"
#include "scenes/roads/RoadFollower.h"
#include "vehicle/RaycastCar.h"

namespace cs {
namespace {

// A course (the proving ground's, unless given) swept into a scene, and car 0's chassis at rest
// on its first straight, driven along it at full throttle by a RoadFollower.
class Course {
  public:
    explicit Course(std::vector<RoadPiece> pieces = showcaseCourse(),
                    std::function<Vec2(float)> lane = {}) {
        // The callback fills road, car and follower through this, so they are usable only once the
        // scene has been built, and the Course must not move in memory before then.
        engine.scenes().registerScene("Roads", [this, pieces, lane](Scene& scene) {
            GameObject& root = scene.createObject("Course");
            road = layRoad(root, pieces, {{0, 0, 0}, 0});
            GameObject& body = scene.createObject("Car");
            // A little above the resting height of about 0.95 m, so the car drops onto its wheels
            // during the second without throttle.
            body.transform().setPosition({0, 1.0f, 10});
            body.AddComponent<Rigidbody>().mass = 1200;
            body.AddComponent<BoxCollider>().size = {2, 1.4f, 4.4f};
            car = &body.AddComponent<RaycastCar>();
            follower = &body.AddComponent<RoadFollower>();
            follower->road = road.samples;
            follower->lane = lane;
            follower->throttle = 0;
        });
        engine.scenes().LoadScene("Roads");
        engine.step();
        // The condition is never met, so this runs the full 60 frames; they stay in frames, ahead
        // of those the tests drive.
        run(1.0, [] { return false; });
        follower->throttle = 1;
    }

    // One frame's look at the car.
    struct Frame {
        int piece = 0;
        Vec3 position;
        Vec3 up;
        Vec3 velocity;
        int wheels = 0;
    };
    // Runs 60 fps frames for at most `seconds`, until `done` says so.
    void run(double seconds, const std::function<bool()>& done) {
        // The condition is asked before each step, so one already met runs no frame at all.
        for (long i = std::lround(seconds * 60); i > 0 && !done(); --i) {
            engine.step();
            frames.push_back(look());
        }
    }
    void driveTo(int piece, double seconds = 60) {
        // At least, not exactly, the piece: a car that skips over a short one still stops the run.
        // Running out of time is not reported, so a test has to check where the car ended.
        run(seconds, [&] { return !frames.empty() && frames.back().piece >= piece; });
    }
    Frame look() const {
        Frame f;
        f.piece = (*road.samples)[follower->sampleIndex()].piece;
        f.position = car->transform().position();
        // The car's own up axis in the world: y is 1 when upright, 0 on its side and -1 upside
        // down.
        f.up = car->transform().rotation().rotate({0, 1, 0});
        f.velocity = car->gameObject().GetComponent<Rigidbody>()->velocity;
        f.wheels = car->wheelsOnGround();
        return f;
    }
    std::vector<Frame> on(int piece) const {
        std::vector<Frame> out;
        std::copy_if(frames.begin(), frames.end(), std::back_inserter(out),
                     [piece](const Frame& f) { return f.piece == piece; });
        return out;
    }

    Engine engine;
    LaidRoad road;
    RaycastCar* car = nullptr;
    RoadFollower* follower = nullptr;
    std::vector<Frame> frames;
};

TEST(RoadDriveTest, TheCarRestsOnTheMeshRoadOnItsFourWheels) {
    Course course;
    EXPECT_EQ(course.car->wheelsOnGround(), 4);
    EXPECT_NEAR(course.car->transform().position().y, 0.95f, 0.03f);
}

// Through the banked turn the wheels roll over hundreds of triangle edges: the car's vertical
// speed stays smooth.
TEST(RoadDriveTest, DrivesTheBankedTurnWithoutBumpingOnTriangleEdges) {
    Course course;
    course.driveTo(2);
    const std::vector<Course::Frame> bank = course.on(1);
    ASSERT_GT(bank.size(), 60u);
    float worst = 0;
    for (std::size_t i = 1; i < bank.size(); ++i) {
        // The change in vertical speed over one frame, times 60 frames a second, gives m/s²: 0.05
        // m/s between two frames is already 3.
        worst = std::max(worst, std::abs(bank[i].velocity.y - bank[i - 1].velocity.y) * 60.0f);
        EXPECT_EQ(bank[i].wheels, 4) << "frame " << i;
    }
    EXPECT_LT(worst, 3.0f) << "vertical acceleration, m/s²";
    EXPECT_GT(course.frames.back().up.y, 0.95f);
}

TEST(RoadDriveTest, DrivesRoundTheLoopUpsideDownOnItsWheels) {
    Course course;
    course.driveTo(4);
    // Lets the car drive on for a second past the loop, as the last frame recorded is the one
    // checked for a level car at road height.
    course.run(1, [] { return false; });
    const std::vector<Course::Frame> loop = course.on(3);
    ASSERT_FALSE(loop.empty());
    const auto top = std::max_element(loop.begin(), loop.end(), [](const auto& a, const auto& b) {
        return a.position.y < b.position.y;
    });
    EXPECT_GT(top->position.y, 20.0f);
    EXPECT_LT(top->up.y, -0.5f) << "upside down at the top";
    EXPECT_GE(top->wheels, 2) << "with its wheels on the road";
    const Course::Frame& after = course.frames.back();
    EXPECT_EQ(after.piece, 4) << "out the other side";
    EXPECT_GT(after.up.y, 0.95f);
    EXPECT_EQ(after.wheels, 4);
    EXPECT_NEAR(after.position.y, course.road.samples->at(0).position.y + 0.95f, 0.2f);
}

TEST(RoadDriveTest, RidesTheWallAndDrivesThroughThePipe) {
    Course course;
    course.driveTo(11, 90);
    const std::vector<Course::Frame> wall = course.on(5);
    ASSERT_FALSE(wall.empty());
    const auto side = std::min_element(
        wall.begin(), wall.end(), [](const auto& a, const auto& b) { return a.up.y < b.up.y; });
    EXPECT_LT(side->up.y, 0.5f) << "on the wall";
    EXPECT_GE(side->wheels, 2);
    for (const Course::Frame& f : course.on(9)) {
        EXPECT_GE(f.wheels, 2) << "inside the pipe";
    }
    EXPECT_EQ(course.frames.back().piece, 11);
    EXPECT_GT(course.frames.back().up.y, 0.9f);
}

// Steered round the pipe's inside once, in a corkscrew, the car drives upside down over its top
// on its wheels and comes down to the floor again.
TEST(RoadDriveTest, GoesRoundTheInsideOfAPipe) {
    constexpr float kRadius = 6;
    constexpr float kRoundFrom = 90;  // metres from the start: 30 m into the pipe
    constexpr float kRoundLength = 90;
    const auto corkscrew = [](float distance) {
        // Held at 0 before the roll and at 1 after it. A quarter of the way the angle is 90
        // degrees and the lane is {6, 6}, on the side wall; halfway it is {0, 12}, the top; at the
        // end it is back at {0, 0}, the floor.
        const float u = std::clamp((distance - kRoundFrom) / kRoundLength, 0.0f, 1.0f);
        const float a = 2 * 3.14159265f * u;
        return Vec2{kRadius * std::sin(a), kRadius * (1 - std::cos(a))};
    };
    // The pipe runs from 60 to 210 m, so the roll from 90 to 180 m leaves 30 m of it at each end.
    Course course({straightPiece(60), pipePiece(150, kRadius), straightPiece(60)}, corkscrew);
    course.driveTo(2, 30);
    course.run(1, [] { return false; });
    const std::vector<Course::Frame> pipe = course.on(1);
    ASSERT_FALSE(pipe.empty());
    const auto top = std::min_element(pipe.begin(), pipe.end(),
                                      [](const auto& a, const auto& b) { return a.up.y < b.up.y; });
    EXPECT_LT(top->up.y, -0.5f) << "upside down over the top";
    EXPECT_GT(top->position.y, 8.0f);
    for (const Course::Frame& f : pipe) {
        EXPECT_GE(f.wheels, 2) << "on its wheels all round";
    }
    const Course::Frame& after = course.frames.back();
    EXPECT_EQ(after.piece, 2);
    EXPECT_GT(after.up.y, 0.95f);
    EXPECT_EQ(after.wheels, 4);
}

}  // namespace
}  // namespace cs
