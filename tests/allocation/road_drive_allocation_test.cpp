// A car driving the road yard's swept roads (its wheels' rays and its chassis on triangle
// meshes, held on the loop, the wall and in the pipe) takes no heap memory in a frame.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"

namespace cs {
namespace {

constexpr int kLapFrames = 40 * 60;  // a lap and the car put back at the start

TEST(RoadDriveAllocationTest, ALapOfTheRoadYardTakesNoHeapMemory) {
    Engine engine;
    engine.scenes().registerScene("RoadYard", buildRoadYardScene);
    engine.scenes().LoadScene("RoadYard");
    for (int i = 0; i < kLapFrames; ++i) {
        engine.step();
    }
    const long long before = bench::allocationCount();
    for (int i = 0; i < kLapFrames; ++i) {
        engine.step();
    }
    EXPECT_EQ(bench::allocationCount() - before, 0);
}

}  // namespace
}  // namespace cs
