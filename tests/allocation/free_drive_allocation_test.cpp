// Free drive with a gift box out takes no heap memory in a frame: the arrow turns and its
// distance text counts the metres down as the car drives, over 600 frames after the same drive
// once before, so that what grows once in a process has grown.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/host/GameSession.h"
#include "race/freeModeController.h"
#include "support/AllocationCounter.h"
#include "support/Sessions.h"

namespace cs {
namespace {

constexpr int kDrivenFrames = 600;
// The first box stands 90 m up the starting lane; a light throttle drives toward it for the
// counted frames without reaching it. The second after the box is placed, in which its body
// joins the physics world and settles among the scenery, is not counted.
constexpr const char* kGiftOut = R"(throttle 0
store speed0 int 100
store accel0 int 20000
store steering0 float 32
seed 5
load FreeMode
wait-for girlPanel 31
press girlOk
wait 1
throttle 0.1
)";

struct Drive {
    long long allocations = 0;
    std::set<std::string> distancesShown;
    bool arrowShownThroughout = true;
};

Drive drive(GameSession& session, int frames) {
    const GiftPointer& pointer = freeModeController::instance(session.engine())->giftPointer;
    Drive result;
    const long long before = bench::allocationCount();
    for (int i = 0; i < frames; ++i) {
        session.frame();
        // Read without copying: the set grows only between the counted reads.
        if (!pointer.arrow->gameObject().activeSelf()) {
            result.arrowShownThroughout = false;
        }
        if (i % 60 == 59) {
            const long long paused = bench::allocationCount();
            result.distancesShown.insert(pointer.distance->text);
            result.allocations -= bench::allocationCount() - paused;
        }
    }
    result.allocations += bench::allocationCount() - before;
    return result;
}

TEST(FreeDriveGiftTest, TheArrowToAGiftBoxTakesNoHeapMemoryInAFrame) {
    const auto session = bench::bootedSession();
    ASSERT_TRUE(bench::runQuietly(*session, kGiftOut));
    drive(*session, kDrivenFrames);
    ASSERT_TRUE(bench::runQuietly(*session, kGiftOut));

    const Drive counted = drive(*session, kDrivenFrames);

    EXPECT_TRUE(counted.arrowShownThroughout) << "the box should stay out, unreached";
    EXPECT_GE(counted.distancesShown.size(), 5u) << "the distance should count down";
    EXPECT_EQ(counted.allocations, 0) << "heap allocations in " << kDrivenFrames << " frames";
}

}  // namespace
}  // namespace cs
