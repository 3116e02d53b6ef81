// The mouse as the player's finger on a small screen of widgets: the steering wheel, a held
// pedal, the garage's drag area that turns the turntable, and a colour picker.
#include <gtest/gtest.h>

#include "app/desktop/input/PointerInput.h"
#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/PickerGeometry.h"
#include "engine/ColorPicker.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scenes/SceneKit.h"

namespace cs {
namespace {

// Each test starts on a fresh screen. press, move and release change pointer_, which looks for the
// widget under a point in widgets_, and feed hands the gesture on to the engine's input. widgets_
// is a snapshot placed once by the constructor, which is enough because nothing on this screen
// moves; a test that moved or added a widget would have to place them again.
class PointerInputTest : public ::testing::Test {
  protected:
    PointerInputTest() {
        engine_.scenes().registerScene("Screen", [this](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas");
            // The drag area fills the whole canvas and is added first, so the widgets added after
            // it lie on top and take the presses that land on them. A press at the canvas centre
            // meets the drag area alone.
            addButton(canvas, "DragArea", "", at(0, 0, 1920, 1080));
            gas_ = &addButton(canvas, "Gas", "Gas", at(800, -400, 200, 200));
            gas_->onClick.add([this] { ++clicks_; });
            wheel_ = &canvas.createChild("SteeringWheel").AddComponent<Slider>();
            wheel_->rect = at(-700, -400, 400, 80);  // x from -1060 to -660 off the centre
            wheel_->minValue = -1;
            wheel_->maxValue = 1;
            picker_ = &canvas.createChild("Picker").AddComponent<ColorPicker>();
            picker_->rect = at(400, 200, 400, 400);
        });
        engine_.scenes().LoadScene("Screen");
        // The step has to come before the placement: gas_, wheel_ and picker_ are set only once
        // the builder above has run, and placeWidgets works from the scene as it then stands.
        engine_.step();
        widgets_ = placeWidgets(engine_.scenes());
    }

    // A point of the canvas by its offset from the centre, as the scene places widgets.
    static Vec2 centre(float x, float y) { return {960 + x, 540 + y}; }
    void press(Vec2 point) { pointer_.press(point, widgets_, entry_); }
    void release(Vec2 point) { pointer_.release(point, widgets_); }
    // Each call counts as one frame for the pointer, so calling it twice moves the touch on by a
    // phase. With no touch it returns one with finger -1, which a test can tell from a real
    // finger.
    Touch fed() {
        pointer_.feed(engine_.input());
        const std::vector<Touch>& touches = engine_.input().touches();
        return touches.empty() ? Touch{-1, {}, {}, TouchPhase::Canceled} : touches.front();
    }
    // Finds the picker among the placed widgets, so its square and hue strip come out in canvas
    // coordinates, ready to press. If the picker was not placed the parts are default ones, and no
    // failure is raised here.
    PickerParts pickerOnCanvas() const {
        for (const PlacedWidget& placed : widgets_) {
            if (placed.widget == picker_.get()) {
                return pickerParts(placed.rect);
            }
        }
        return {};
    }

    Engine engine_;
    std::vector<PlacedWidget> widgets_;
    PointerInput pointer_;
    TextEntry entry_;
    Ref<Button> gas_;
    Ref<Slider> wheel_;
    Ref<ColorPicker> picker_;
    int clicks_ = 0;
};

TEST_F(PointerInputTest, TheSteeringWheelFollowsTheDragAndStaysWhereItIsLeft) {
    // The wheel is 400 wide around x = -700, so a value is the distance from its middle over 200:
    // -700 gives 0, -500 gives 1 and -800 gives -100 / 200 = -0.5.
    press(centre(-700, -400));
    EXPECT_FLOAT_EQ(wheel_->value(), 0);
    pointer_.move(centre(-500, -400));
    EXPECT_FLOAT_EQ(wheel_->value(), 1) << "past the right end is full right";
    pointer_.move(centre(-800, -380));
    EXPECT_FLOAT_EQ(wheel_->value(), -0.5f);
    release(centre(-800, -380));
    pointer_.move(centre(-700, -400));
    EXPECT_FLOAT_EQ(wheel_->value(), -0.5f) << "a mouse that is up drags nothing";
}

// The race's wheel springs back when it hears the finger lift: it hears it once for each drag
// of its own, wherever the finger lifts, and never for a finger that went down elsewhere.
TEST_F(PointerInputTest, ASliderHearsTheFingerThatDraggedItLift) {
    int lifts = 0;
    wheel_->onPointerUp.add([&lifts] { ++lifts; });
    press(centre(-700, -400));
    pointer_.move(centre(-500, -400));
    EXPECT_EQ(lifts, 0) << "still held";
    release(centre(0, 300));
    EXPECT_EQ(lifts, 1) << "lifted off the wheel";
    // The finger goes down on the pedal and only slides on to the wheel, so the count must stay at
    // 1 although the lift happens right over the wheel.
    press(centre(800, -400));
    pointer_.move(centre(-700, -400));
    release(centre(-700, -400));
    EXPECT_EQ(lifts, 1) << "a finger that went down on the pedal";
}

TEST_F(PointerInputTest, APedalIsHeldWhileTheButtonIsDownAndClicksOnlyWhenLetGoOverIt) {
    press(centre(800, -400));
    EXPECT_TRUE(gas_->held());
    pointer_.move(centre(0, 0));
    EXPECT_TRUE(gas_->held()) << "the finger slid off, still down";
    // The pedal covers -800's mirror side, 700 to 900 across, so a release at the centre ends the
    // hold without a click.
    release(centre(0, 0));
    EXPECT_FALSE(gas_->held());
    EXPECT_EQ(clicks_, 0);
    press(centre(800, -400));
    // The pedal reaches 100 units each way from its middle, so a release 10 units off the press
    // point is still over it.
    release(centre(810, -390));
    EXPECT_FALSE(gas_->held());
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerInputTest, ASwipeReachesTheEngineAsOneTouchPhaseByPhase) {
    press(centre(0, 0));
    // The mouse has moved before the first feed. The touch must still begin at the press point,
    // with the 60 units kept back as the next frame's delta, or the start of the swipe would be
    // lost.
    pointer_.move(centre(60, 0));
    Touch touch = fed();
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position.x, centre(0, 0).x) << "the touch begins where the mouse went down";
    touch = fed();
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    EXPECT_EQ(touch.deltaPosition.x, 60);
    pointer_.move(centre(100, 10));
    touch = fed();
    // A delta runs from the position last fed, not from the press: 100 - 60 = 40.
    EXPECT_EQ(touch.deltaPosition.x, 40);
    EXPECT_EQ(touch.deltaPosition.y, 10);
    EXPECT_EQ(fed().phase, TouchPhase::Stationary);
    release(centre(100, 10));
    EXPECT_EQ(fed().phase, TouchPhase::Ended);
    EXPECT_EQ(fed().fingerId, -1) << "no touch once it has ended";
}

TEST_F(PointerInputTest, TheColourPickerDragsTheSquareOrTheHueStripItWentDownOn) {
    const PickerParts parts = pickerOnCanvas();
    const CanvasRect& square = parts.square;
    // Canvas y grows upward here, so this is the square's top right corner, where saturation (left
    // to right) and brightness (bottom to top) both reach 1.
    press({square.x + square.width, square.y + square.height});
    EXPECT_FLOAT_EQ(picker_->saturation(), 1);
    EXPECT_FLOAT_EQ(picker_->brightness(), 1);
    // A quarter of the way across gives saturation 0.25. The point 500 under the square still
    // belongs to the drag, and its brightness is clamped to 0.
    pointer_.move({square.x + square.width / 4, square.y - 500});
    EXPECT_FLOAT_EQ(picker_->saturation(), 0.25f);
    EXPECT_FLOAT_EQ(picker_->brightness(), 0) << "below the square is its bottom";
    release({0, 0});

    const CanvasRect& strip = parts.hueStrip;
    press({strip.x + strip.width / 3, strip.y + strip.height / 2});
    EXPECT_NEAR(picker_->hue(), 1.0f / 3, 1e-5);
    // This point is level with the middle of the square. Saturation staying at the 0.25 of the
    // first drag shows that the square did not take the pointer over.
    pointer_.move({strip.x + strip.width * 2 / 3, square.y + square.height / 2});
    EXPECT_NEAR(picker_->hue(), 2.0f / 3, 1e-5) << "the strip keeps the drag into the square";
    EXPECT_FLOAT_EQ(picker_->saturation(), 0.25f);
    release({0, 0});
}

TEST(PickerGeometry, HuesGoRoundFromRedThroughGreenAndBlue) {
    struct Case {
        float hue, saturation, value;
        Color colour;
    };
    // Hue 1 comes round to the same red as hue 0. Without saturation any hue is white, and at
    // value 0 it is black. A sixth is yellow, (1, 1, 0), which value 0.5 halves.
    const Case cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.0f / 3, 1, 1, {0, 1, 0, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1, 1}},
        {1, 1, 1, {1, 0, 0, 1}},
        {0.5f, 0, 1, {1, 1, 1, 1}},
        {0.5f, 1, 0, {0, 0, 0, 1}},
        {1.0f / 6, 1, 0.5f, {0.5f, 0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        const Color got = hsvColor(c.hue, c.saturation, c.value);
        EXPECT_NEAR(got.r, c.colour.r, 1e-5) << c.hue;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5) << c.hue;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5) << c.hue;
    }
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

// The pause panel replaces the loading overlay between two frames: a tap that went down on the
// overlay's last frame and comes up on the panel's first is a tap on the panel's button. A tap
// on an overlay that stays is nothing, wherever it comes up.
TEST(PointerOverAnOverlay, AButtonThatTookTheOverlaysPlaceAnswersTheTap) {
    Engine engine;
    Image* overlay = nullptr;
    Button* resume = nullptr;
    engine.scenes().registerScene("Screen", [&](Scene& scene) {
        overlay = &scene.createObject("loading").AddComponent<Image>();
        resume = &addButton(scene.createObject("Panel"), "Resume", "Resume", at(0, 0));
    });
    engine.scenes().LoadScene("Screen");
    engine.step();
    int clicks = 0;
    resume->onClick.add([&clicks] { ++clicks; });
    const CanvasRect whole = kCanvas;
    const CanvasRect button{800, 500, 320, 90};
    const Vec2 middle{960, 545};
    const std::vector<PlacedWidget> loading{{overlay, whole}};
    // The last widget in a list is the topmost, so here the overlay covers the button. The lists
    // are written by hand to stand for successive frames.
    const std::vector<PlacedWidget> both{{resume, button}, {overlay, whole}};
    const std::vector<PlacedWidget> panel{{resume, button}};
    PointerInput pointer;
    TextEntry entry;

    pointer.press(middle, loading, entry);
    pointer.release(middle, both);
    EXPECT_EQ(clicks, 0) << "the overlay is still over the button";

    pointer.press(middle, loading, entry);
    // The press met the overlay, which is gone from this list, so the release goes to the button
    // now under the point.
    pointer.release(middle, panel);
    EXPECT_EQ(clicks, 1) << "the panel's first frame dropped the tap";

    pointer.press(middle, panel, entry);
    pointer.release(middle, panel);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace cs
