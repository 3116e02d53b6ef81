// The scroll strip's model: a 1920-wide window onto 9340 units of content, so its offset runs
// from 0 down to -7420. Drags, the glide after them, the wheel, held keys and the ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace cs {
namespace {

constexpr float kFarEnd = -7420.0f;

class ScrollStripTest : public ::testing::Test {
  protected:
    ScrollStripTest() {
        // The builder runs during the step below, and only then do strip_ and content_ point at
        // anything.
        engine_.scenes().registerScene("List", [this](Scene& scene) {
            GameObject& view = scene.createObject("Viewport");
            strip_ = &view.AddComponent<ScrollStrip>();
            strip_->rect.size = {1920, 520};
            content_ = &view.createChild("container").AddComponent<LayoutElement>();
            content_->rect.size = {9340, 520};
            strip_->content = content_.get();
        });
        engine_.scenes().LoadScene("List");
        engine_.step();
    }

    // Drags by `perFrame` units a frame for `frames` frames, then lets go.
    void fling(float perFrame, int frames) {
        strip_->beginDrag();
        for (int i = 1; i <= frames; ++i) {
            // dragBy takes the whole distance since beginDrag, not the distance since the last
            // call. With -20 a frame the calls are -20, -40, -60 and so on, and a step after each
            // gives the strip time over which to measure a speed.
            strip_->dragBy(perFrame * static_cast<float>(i));
            engine_.step();
        }
        strip_->endDrag();
    }

    // The offset after each of `frames` frames.
    std::vector<float> offsets(int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            // Steps first and records after, so the first entry is already one frame later than
            // the call.
            engine_.step();
            seen.push_back(strip_->offset());
        }
        return seen;
    }

    Engine engine_;
    Ref<ScrollStrip> strip_;
    Ref<LayoutElement> content_;
};

TEST_F(ScrollStripTest, TheEndsFollowTheContentAndTheWindowWidths) {
    EXPECT_FLOAT_EQ(strip_->minOffset(), kFarEnd);
    // 1920 - 1000 would give a positive end of 920, so the limit has to stop at 0.
    content_->rect.size.x = 1000;
    EXPECT_FLOAT_EQ(strip_->minOffset(), 0) << "content narrower than the strip does not scroll";
}

TEST_F(ScrollStripTest, ADragMovesTheContentWithThePointerAndStopsAtEitherEnd) {
    struct Case {
        float from, dragged, expected;
    };
    for (const Case c : {Case{-1000, -250, -1250}, Case{-1000, 600, -400}, Case{-300, 900, 0},
                         Case{-7000, -900, kFarEnd}, Case{0, -1e7f, kFarEnd}}) {
        strip_->setOffset(c.from);
        strip_->beginDrag();
        // Halfway and then the full distance: from -1000 by -250 this passes -1125 and ends at
        // -1250. Adding up the two calls would give -1375.
        strip_->dragBy(c.dragged / 2);
        strip_->dragBy(c.dragged);
        // No frame is stepped in between, so a drag has to move the content at once.
        EXPECT_FLOAT_EQ(strip_->offset(), c.expected) << "from " << c.from << " by " << c.dragged;
        EXPECT_FLOAT_EQ(content_->transform().localPosition().x, c.expected)
            << "the content's transform moves with it";
        strip_->endDrag();
        strip_->setOffset(c.from);
    }
}

TEST_F(ScrollStripTest, ALetGoDragGlidesOnSlowingSmoothlyUntilItStops) {
    strip_->setOffset(-3000);
    // Ten frames of 20 units move it from -3000 to -3200; at 60 frames a second that is the speed
    // given here.
    fling(-20, 10);  // 1200 units a second toward the far end
    const float released = strip_->offset();
    EXPECT_FLOAT_EQ(released, -3200);
    EXPECT_LT(strip_->velocity(), -1000);

    const std::vector<float> seen = offsets(180);
    // The drag's own distance per frame, so the first glide step compared can't be longer than
    // that.
    float lastStep = 20;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Offsets fall toward the far end, so a positive step means going on in the direction of
        // the drag.
        const float step = seen[i - 1] - seen[i];
        EXPECT_GE(step, 0) << "the glide never turns back (frame " << i << ")";
        EXPECT_LE(step, lastStep) << "and never speeds up (frame " << i << ")";
        lastStep = step;
    }
    EXPECT_LT(seen.front(), released) << "it goes on the way it was dragged";
    EXPECT_EQ(strip_->velocity(), 0) << "and has stopped within three seconds";
    // A glide of speed v slowing by e^(-4 t) covers about v / 4.
    EXPECT_NEAR(released - seen.back(), 1200.0f / 4, 60);
}

TEST_F(ScrollStripTest, ADragHeldStillBeforeItIsLetGoDoesNotGlide) {
    strip_->setOffset(-3000);
    strip_->beginDrag();
    // 200 units within one frame is a very high speed; the still frames that follow have to wear
    // it down before the release.
    strip_->dragBy(-200);
    engine_.step();
    for (int i = 0; i < 10; ++i) {
        engine_.step();
    }
    strip_->endDrag();
    const std::vector<float> seen = offsets(10);
    EXPECT_NEAR(seen.back(), -3200, 1);
}

TEST_F(ScrollStripTest, AGlideStopsDeadAtTheEnd) {
    strip_->setOffset(-500);
    // Let go at -100 with 2400 units a second, which would carry it about 600 units if nothing
    // stopped it.
    fling(40, 10);  // toward the start, fast enough to run past it
    const std::vector<float> seen = offsets(120);
    EXPECT_FLOAT_EQ(seen.back(), 0);
    for (float offset : seen) {
        EXPECT_LE(offset, 0) << "never past the first tile";
    }
    EXPECT_EQ(strip_->velocity(), 0);
}

TEST_F(ScrollStripTest, TheSameFlingGlidesTheSameWayEveryRun) {
    strip_->setOffset(-3000);
    fling(-17, 7);
    const std::vector<float> first = offsets(90);
    strip_->setOffset(-3000);
    fling(-17, 7);
    // The floats are compared exactly, so setOffset must leave nothing of the first glide behind
    // that could alter the second.
    EXPECT_EQ(offsets(90), first);
}

TEST_F(ScrollStripTest, AWheelNotchMovesOneStepAndStopsAnyGlide) {
    struct Case {
        float from, notches, expected;
    };
    // One notch is 300 units and a positive one goes toward the far end: two notches back from
    // -1000 give -400. Part notches count in proportion, and the ends limit the result.
    for (const Case c : {Case{-1000, 1, -1300}, Case{-1000, -2, -400}, Case{-1000, -10, 0},
                         Case{-7300, 1, kFarEnd}, Case{-1000, 0.5f, -1150}}) {
        strip_->setOffset(c.from);
        strip_->wheel(c.notches);
        EXPECT_FLOAT_EQ(strip_->offset(), c.expected) << c.notches << " from " << c.from;
    }
    strip_->setOffset(-3000);
    fling(-20, 10);
    strip_->wheel(1);
    EXPECT_EQ(strip_->velocity(), 0);
    // -3200 after the fling less one notch of 300; any glide left would move it further during
    // these frames.
    EXPECT_FLOAT_EQ(offsets(30).back(), -3500);
}

TEST_F(ScrollStripTest, HeldToOneSideItMovesAtTheHoldSpeedThenEasesToAStop) {
    strip_->setOffset(-3000);
    for (int i = 0; i < 30; ++i) {
        // Asked again before each frame: the strip moves at the hold speed only while this is
        // repeated, and 1 means toward the far end.
        strip_->hold(1);
        engine_.step();
    }
    // Half a second at 1800 units a second toward the far end (the slowing of each frame's
    // speed after its move aside).
    EXPECT_NEAR(strip_->offset(), -3000 - 900, 1);
    const float letGo = strip_->offset();
    const std::vector<float> seen = offsets(120);
    EXPECT_LT(seen.back(), letGo);
    EXPECT_EQ(strip_->velocity(), 0);
    for (int i = 0; i < 10; ++i) {
        strip_->hold(-1);
        engine_.step();
    }
    // Compared with where the glide ended, not with where it was let go: ten frames bring it back
    // about 300 units, less than the roughly 450 it glided.
    EXPECT_GT(strip_->offset(), seen.back()) << "held the other way it comes back";
}

TEST_F(ScrollStripTest, AnOffsetPutBeyondAnEndFromOutsideComesBackToItOnTheNextFrame) {
    struct Case {
        float stored, expected;
    };
    // Comparisons with NaN are false, so a plain clamp would let it through; it has to end at 0
    // like an offset beyond the start.
    for (const Case c :
         {Case{-5955, -5955}, Case{-99999, kFarEnd}, Case{2500, 0}, Case{std::nanf(""), 0}}) {
        // Written straight to the layout position, past the limits that setOffset applies.
        content_->rect.anchoredPosition.x = c.stored;
        engine_.step();
        EXPECT_FLOAT_EQ(strip_->offset(), c.expected) << c.stored;
    }
}

}  // namespace
}  // namespace cs
