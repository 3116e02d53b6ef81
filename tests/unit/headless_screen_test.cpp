// The headless host's screen: a finger on the placed widgets reported through the engine's
// touches one phase a frame, keys through Input, and the script's own touches left alone.
#include <gtest/gtest.h>

#include "app/host/HeadlessScreen.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenes/SceneKit.h"

namespace cs {
namespace {

// Each test starts with the scene loaded and stepped once, so the button is already in place when
// the first finger lands.
class HeadlessScreenTest : public ::testing::Test {
  protected:
    HeadlessScreenTest() {
        engine_.scenes().registerScene("Screen", [this](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas");
            addButton(canvas, "Go", "Go", at(0, 0, 300, 100)).onClick.add([this] { ++clicks_; });
        });
        engine_.scenes().LoadScene("Screen");
        engine_.step();
    }

    // The touch the coming frame reads, or "none".
    std::string fedPhase() {
        // Each call stands for one frame: feed() hands the finger's next phase to Input, and no
        // engine step is needed to see it. Calling this twice therefore moves on two phases.
        screen_.feed();
        const std::vector<Touch>& touches = engine_.input().touches();
        if (touches.empty()) {
            return "none";
        }
        // Indexed by the enum's value, so the names must stay in the order of TouchPhase.
        constexpr const char* kNames[] = {"began", "moved", "stationary", "ended", "canceled"};
        return kNames[static_cast<int>(touches.front().phase)];
    }

    // Declared before the screen, which is built from it and must be destroyed first.
    Engine engine_;
    HeadlessScreen screen_{engine_};
    int clicks_ = 0;
};

// Press and release both come before any feed. The click counts at once, while the two phases are
// held back and reported in separate frames.
TEST_F(HeadlessScreenTest, AClickPressesTheButtonAndReportsItsTouchOnePhaseAFrame) {
    screen_.pointerDown({960, 540});
    screen_.pointerUp({960, 540});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(fedPhase(), "began");
    EXPECT_EQ(fedPhase(), "ended");
    EXPECT_EQ(fedPhase(), "none");
    const Touch scripted{3, {10, 10}, {5, 0}, TouchPhase::Moved};
    engine_.input().setTouches({scripted});
    EXPECT_EQ(fedPhase(), "moved") << "an idle finger leaves the script's own touches be";
}

// The second feed has no new move behind it, so the resting finger turns from moved to stationary.
TEST_F(HeadlessScreenTest, AFingerThatSlidesOffTheButtonBeforeLiftingDoesNotClickIt) {
    screen_.pointerDown({960, 540});
    EXPECT_EQ(fedPhase(), "began");
    screen_.pointerMove({1500, 900});
    EXPECT_EQ(fedPhase(), "moved");
    EXPECT_EQ(fedPhase(), "stationary");
    screen_.pointerUp({1500, 900});
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(fedPhase(), "ended");
}

// key() only notes the change; keyDown() answers for it after the next feed().
TEST_F(HeadlessScreenTest, AKeyIsDownForTheOneFrameAfterItWentDown) {
    screen_.key("Escape", true);
    EXPECT_FALSE(engine_.input().keyDown("Escape")) << "not before the frame it is fed to";
    screen_.feed();
    EXPECT_TRUE(engine_.input().keyDown("Escape"));
    EXPECT_FALSE(engine_.input().keyDown("Return"));
    screen_.key("Escape", false);
    screen_.feed();
    EXPECT_FALSE(engine_.input().keyDown("Escape"));
}

}  // namespace
}  // namespace cs
