// Where widgets are placed, which one a finger lands on, and whether a finger can reach one: a
// small screen with a clipping strip of tiles, a panel over a button and a picture on a button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/WidgetLayout.h"
#include "scenes/SceneKit.h"

namespace cs {
namespace {

class WidgetLayoutTest : public ::testing::Test {
  protected:
    WidgetLayoutTest() {
        engine_.scenes().registerScene("Screen", [](Scene& scene) {
            GameObject& canvas = scene.createObject("Canvas");
            // A window 1000 wide (x 460 to 1460) over a strip of five 400-wide tiles 500 apart,
            // centred at x -40, 460, 960, 1460 and 1960.
            GameObject& window = addPanel(canvas, "Viewport", at(0, 200, 1000, 300));
            window.GetComponent<Image>()->clipsChildren = true;
            auto& strip = window.createChild("Strip").AddComponent<LayoutElement>();
            strip.rect = at(0, 0, 2500, 300);
            for (int i = 0; i < 5; ++i) {
                addButton(strip.gameObject(), "Tile" + std::to_string(i), "",
                          at(-1000 + 500 * static_cast<float>(i), 0, 400, 200));
            }
            addButton(canvas, "Under", "", at(-400, -300, 300, 100));
            addPanel(canvas, "Cover", at(-400, -300, 400, 200));
            Button& pictured = addButton(canvas, "Pictured", "", at(400, -300, 300, 100));
            addPanel(pictured.gameObject(), "Picture", at(0, 0, 200, 80));
            Image& tint = pictured.gameObject().createChild("Tint").AddComponent<Image>();
            tint.rect = at(0, 0, 1920, 1080);
            tint.color.a = 0.2f;
            addButton(canvas, "Edge", "", at(900, 0, 400, 100));
            addButton(canvas, "Gone", "", at(1500, 0, 200, 100));
            addButton(canvas, "Hidden", "", at(0, -450, 200, 80)).gameObject().SetActive(false);
            GameObject& dialog = addDialog(canvas, "Dialog", at(0, 0, 600, 300));
            addButton(dialog, "DialogOk", "OK", at(0, -80, 160, 70));
            dialog.SetActive(false);
        });
        engine_.scenes().LoadScene("Screen");
        engine_.step();
        widgets_ = placeWidgets(engine_.scenes());
    }

    Widget& widget(const char* name) {
        for (const PlacedWidget& placed : widgets_) {
            if (placed.widget->gameObject().name() == name) {
                return *placed.widget;
            }
        }
        return *engine_.scenes().findIncludingInactive(name)->GetComponent<Widget>();
    }
    const PlacedWidget& placed(const char* name) {
        for (const PlacedWidget& p : widgets_) {
            if (p.widget == &widget(name)) {
                return p;
            }
        }
        throw std::logic_error(name);
    }
    std::string hitName(Vec2 point) {
        const Widget* hit = pointerTarget(widgets_, point);
        return hit != nullptr ? hit->gameObject().name() : "nothing";
    }

    Engine engine_;
    std::vector<PlacedWidget> widgets_;
};

TEST_F(WidgetLayoutTest, AClippingWidgetLeavesItsChildrenOnlyItsOwnRectangle) {
    struct Case {
        const char* name;
        float left, width;  // of the visible part; none (left out) when it has no width
    };
    const Case cases[] = {
        {"Tile0", 0, 0},       // partly on the canvas, wholly outside the window
        {"Tile1", 460, 200},   // cut by the window's left edge
        {"Tile2", 760, 400},   // wholly inside
        {"Tile3", 1260, 200},  // cut by its right edge
        {"Tile4", 0, 0},      {"Viewport", 460, 1000},  // the window itself is not cut
    };
    for (const Case& c : cases) {
        const bool listed = std::any_of(
            widgets_.begin(), widgets_.end(),
            [&](const PlacedWidget& p) { return p.widget->gameObject().name() == c.name; });
        EXPECT_EQ(listed, c.width > 0) << c.name;
        if (listed && c.width > 0) {
            const CanvasRect seen = placed(c.name).visible();
            EXPECT_FLOAT_EQ(seen.x, c.left) << c.name;
            EXPECT_FLOAT_EQ(seen.width, c.width) << c.name;
        }
    }
}

TEST_F(WidgetLayoutTest, TheFingerLandsOnTheTopmostWidgetThatTakesIt) {
    struct Case {
        Vec2 point;
        const char* hit;
    };
    const Case cases[] = {
        {{960, 740}, "Tile2"},      // a tile in the window
        {{400, 740}, "nothing"},    // the part of a tile cut off by the window
        {{710, 740}, "Viewport"},   // the window's own panel between tiles keeps the pointer
        {{560, 240}, "Cover"},      // the panel drawn over the button
        {{1360, 240}, "Pictured"},  // a picture on a button is the button
        {{1250, 240}, "Pictured"},  // beside the picture, the button itself
        {{1700, 700}, "nothing"},   // a faint tint is no obstacle, and hands nothing on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitName(c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WidgetLayoutTest, AFingerReachesAWidgetAtTheCentreOfItsVisiblePartOrSaysWhyNot) {
    struct Case {
        const char* name;
        bool children;
        const char* problem;
        Vec2 point;
    };
    const Case cases[] = {
        {"Tile1", false, "", {560, 740}},  // the centre of its part in the window
        {"Tile2", false, "", {960, 740}},
        {"Tile0", false, "is off screen", {}},  // clipped by the window
        {"Tile4", false, "is off screen", {}},
        {"Gone", false, "is off screen", {}},         // past the canvas's right edge
        {"Edge", false, "", {1790, 540}},             // partly on the canvas: its visible part
        {"Under", false, "is covered by Cover", {}},  // a panel over it
        {"Pictured", false, "", {1360, 240}},         // its own picture is no cover
        {"Viewport", false, "is covered by Tile2", {}},
        {"Viewport", true, "", {960, 740}},  // a finger on a tile is on the strip
        {"Hidden", false, "is not drawn", {}},
    };
    for (const Case& c : cases) {
        const WidgetReach reach = reachWidget(widgets_, widget(c.name), c.children);
        EXPECT_EQ(reach.problem, c.problem) << c.name;
        if (*c.problem == '\0' && reach.point) {
            EXPECT_FLOAT_EQ(reach.point->x, c.point.x) << c.name;
            EXPECT_FLOAT_EQ(reach.point->y, c.point.y) << c.name;
        }
        EXPECT_EQ(reach.point.has_value(), *c.problem == '\0') << c.name;
    }
}

TEST_F(WidgetLayoutTest, AShownModalDialogKeepsThePointerFromEverythingElse) {
    engine_.scenes().findIncludingInactive("Dialog")->SetActive(true);
    widgets_ = placeWidgets(engine_.scenes());
    EXPECT_EQ(hitName({960, 460}), "DialogOk");
    EXPECT_EQ(hitName({960, 600}), "Dialog");
    EXPECT_EQ(hitName({1360, 240}), "Dialog") << "a button outside the dialog";
    EXPECT_EQ(hitName({10, 10}), "Dialog") << "bare canvas";
    EXPECT_EQ(reachWidget(widgets_, widget("Tile3")).problem, "is covered by Dialog");
    EXPECT_EQ(reachWidget(widgets_, widget("DialogOk")).problem, "");
}

}  // namespace
}  // namespace cs
