/*
 * Drives a ColorPicker in a small scene and checks the colour it holds, the handle positions
 * behind that colour, and the change notices it raises. The fixture builds the picker and appends
 * each colour from onValueChanged to one list, which tests clear before the part they measure.
 * Assignments and drags reach the same value by two routes: an assignment gives red, green, blue
 * and alpha, while a drag moves hue, saturation, brightness or alpha. Steps within a test run in
 * order on one picker, so each starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ColorPicker.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace cs {
namespace {

class ColorPickerTest : public ::testing::Test {
  protected:
    ColorPickerTest() {
        // The builder is only registered here; it runs when the scene loads, and that is when
        // picker_ gets its value.
        engine_.scenes().registerScene("Garage", [this](Scene& scene) {
            picker_ = &scene.createObject("Picker").AddComponent<ColorPicker>();
            picker_->onValueChanged.add([this](Color c) { raised_.push_back(c); });
        });
        engine_.scenes().LoadScene("Garage");
        // The tests dereference picker_ without a check, so the scene must be built by the end of
        // this step.
        engine_.step();
    }

    ColorPicker& picker() { return *picker_; }
    // Compares within 1e-6 because a colour worked out from hue, saturation and brightness can
    // carry rounding error.
    void expectShows(Color expected) {
        const Color c = picker_->value();
        EXPECT_NEAR(c.r, expected.r, 1e-6);
        EXPECT_NEAR(c.g, expected.g, 1e-6);
        EXPECT_NEAR(c.b, expected.b, 1e-6);
        EXPECT_NEAR(c.a, expected.a, 1e-6);
    }

    Engine engine_;
    Ref<ColorPicker> picker_;
    std::vector<Color> raised_;
};

TEST_F(ColorPickerTest, AnAssignmentRaisesTheNewColourOnlyWhenTheColourChanges) {
    struct Case {
        const char* what;
        Color assigned;
        bool raises;
        Color held;
    };
    const Color red{1, 0, 0, 1};
    // Order matters: the second and third rows raise nothing only because red is already held.
    // {1.5, -2, 0, 3} clamps to {1, 0, 0, 1}, which is that same red.
    const Case cases[] = {
        {"a new colour", red, true, red},
        {"the same colour", red, false, red},
        {"the same once clamped", {1.5f, -2, 0, 3}, false, red},
        {"alpha alone", {1, 0, 0, 0.5f}, true, {1, 0, 0, 0.5f}},
        {"NaN reads as 0", {1, 0, std::nanf(""), 0.5f}, false, {1, 0, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised_.clear();
        picker().setValue(c.assigned);
        EXPECT_EQ(picker().value(), c.held);
        // An expected raise is exactly one entry carrying the held colour, after clamping, not the
        // colour as assigned.
        EXPECT_EQ(raised_, c.raises ? std::vector<Color>{c.held} : std::vector<Color>{});
    }
    picker().SetValueWithoutNotify({0, 0, 1, 1});
    EXPECT_EQ(picker().value(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(raised_.size(), 0u);
}

TEST_F(ColorPickerTest, DraggingPicksHueSaturationBrightnessAndAlpha) {
    struct Step {
        const char* what;
        std::function<bool(ColorPicker&)> drag;
        Color shows;
    };
    // Each row moves one handle and keeps the others. The pair given to drag is saturation, then
    // brightness, both from 0 to 1; hue is a fraction of the full circle, so 0.5 + 1/12 is 210
    // degrees, giving {0, 0.5, 1}. The last row clamps {-1, 2} to {0, 1}, which is white, and
    // keeps alpha at 0.25.
    const Step steps[] = {
        {"full saturation and brightness at hue 0",
         [](ColorPicker& p) {
             return p.drag({1, 1});
         },
         {1, 0, 0, 1}},
        {"half round the wheel", [](ColorPicker& p) { return p.dragHue(0.5f); }, {0, 1, 1, 1}},
        {"half saturation",
         [](ColorPicker& p) {
             return p.drag({0.5f, 1});
         },
         {0.5f, 1, 1, 1}},
        {"half brightness",
         [](ColorPicker& p) {
             return p.drag({1, 0.5f});
         },
         {0, 0.5f, 0.5f, 1}},
        {"grey keeps the hue",
         [](ColorPicker& p) {
             return p.drag({0, 1});
         },
         {1, 1, 1, 1}},
        {"out of grey",
         [](ColorPicker& p) {
             return p.drag({1, 1});
         },
         {0, 1, 1, 1}},
        {"a sixth past",
         [](ColorPicker& p) { return p.dragHue(0.5f + 1.0f / 12); },
         {0, 0.5f, 1, 1}},
        {"the strip's end is red again",
         [](ColorPicker& p) { return p.dragHue(1.0f); },
         {1, 0, 0, 1}},
        {"alpha", [](ColorPicker& p) { return p.dragAlpha(0.25f); }, {1, 0, 0, 0.25f}},
        {"out of the square",
         [](ColorPicker& p) {
             return p.drag({-1, 2});
         },
         {1, 1, 1, 0.25f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(step.drag(picker()));
        expectShows(step.shows);
    }
}

TEST_F(ColorPickerTest, AnAssignedColourSetsTheHandlesAndBlackKeepsHueAndSaturation) {
    picker().setValue({0, 0.5f, 0.25f, 1});
    // Green is the largest channel at 0.5 and red the smallest at 0, so hue is 60 * (2 + 0.25 /
    // 0.5) = 150 degrees.
    EXPECT_NEAR(picker().hue(), 150.0f / 360.0f, 1e-6);
    EXPECT_NEAR(picker().saturation(), 1.0f, 1e-6);
    EXPECT_NEAR(picker().brightness(), 0.5f, 1e-6);

    // Black has no hue or saturation of its own, so the picker must keep the earlier ones; raising
    // the brightness then brings back the same green at full strength.
    picker().setValue({0, 0, 0, 1});
    picker().drag({picker().saturation(), 1});

    expectShows({0, 1, 0.5f, 1});
}

TEST_F(ColorPickerTest, ADragRaisesOnlyRealChangesAndOnlyOnAUsablePicker) {
    picker().drag({1, 1});
    raised_.clear();

    EXPECT_TRUE(picker().drag({1, 1}));
    // Red sits at hue 0, so the drag is accepted and returns true although nothing changes.
    EXPECT_TRUE(picker().dragHue(0));
    EXPECT_EQ(raised_.size(), 0u) << "the same colour again";

    picker().interactable = false;
    EXPECT_FALSE(picker().drag({0, 0}));
    picker().interactable = true;
    // Interactable is set back to true first, so the refusals below come from the inactive object
    // alone.
    picker().gameObject().SetActive(false);
    EXPECT_FALSE(picker().dragHue(0.5f));
    EXPECT_FALSE(picker().dragAlpha(0));

    EXPECT_EQ(raised_.size(), 0u);
    EXPECT_EQ(picker().value(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace cs
