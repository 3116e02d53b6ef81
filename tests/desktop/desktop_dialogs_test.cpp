// The garage's dialogs as the window draws them: while one is up, a finger reaches only the
// dialog, not the car strip or the upgrade rows drawn under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/input/PointerInput.h"
#include "app/desktop/ui/CanvasLayout.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/ProgressStore.h"
#include "scenes/Scenes.h"

namespace cs {
namespace {

// Plays the garage through its placed buttons. The widgets list holds pointers into the running
// scenes and is renewed only by frames, so a test should step the engine through frames and not
// directly.
class GarageOnScreen {
  public:
    GarageOnScreen() {
        registerGameScenes(engine.scenes());
        engine.scenes().LoadScene("Main");
        frames(2);
        // Written before Play is clicked, so the garage opens with the amount already stored.
        ProgressStore(engine).WriteInt("earn", 100000);
        click("Play");
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.step();
        }
        widgets = placeWidgets(engine.scenes());
    }
    // The placed widget of the shown object `name`.
    const PlacedWidget* placed(const std::string& name) const {
        for (const PlacedWidget& widget : widgets) {
            // The name alone is not enough, since an object can carry other widgets too: the match
            // has to be the object's Button. The pointer returned points into widgets and is good
            // only until the next frames.
            if (widget.widget->gameObject().name() == name &&
                widget.widget->gameObject().GetComponent<Button>() == widget.widget) {
                return &widget;
            }
        }
        return nullptr;
    }
    // What a finger on the middle of the button `name` lands on.
    const Widget* under(const std::string& name) const {
        const PlacedWidget* button = placed(name);
        if (button == nullptr) {
            return nullptr;
        }
        const CanvasRect& r = button->rect;
        return hitAt(widgets, {r.x + r.width / 2, r.y + r.height / 2});
    }
    // Also false when the button is not placed at all, not only when something covers it.
    bool answers(const std::string& name) const {
        const PlacedWidget* button = placed(name);
        return button != nullptr && under(name) == button->widget;
    }
    void click(const std::string& name) {
        const PlacedWidget* button = placed(name);
        ASSERT_NE(button, nullptr) << name;
        // The button is clicked directly below, which would work even under a dialog, so the
        // finger's way to it is checked first. A failed assertion leaves only this method; the
        // calling test goes on.
        ASSERT_TRUE(answers(name)) << name << " is covered";
        static_cast<Button*>(button->widget)->click();
        frames(1);
    }

    Engine engine;
    std::vector<PlacedWidget> widgets;
};

TEST(GarageDialogs, TheBuyDialogKeepsTheFingerOffTheCarStrip) {
    GarageOnScreen garage;
    garage.click("Car1");
    garage.click("nextbtn");
    ASSERT_NE(garage.engine.scenes().find("UnlockPanel"), nullptr);
    for (const char* covered : {"Car0", "Car2", "Car9", "simpleExit", "nextbtn", "Upgrade"}) {
        // A button that is not on screen would fail to answer for that reason alone, so only
        // placed ones are tested.
        if (garage.placed(covered) != nullptr) {
            EXPECT_FALSE(garage.answers(covered)) << covered << " takes the finger";
        }
    }
    EXPECT_TRUE(garage.answers("UnlockNo"));
    garage.click("UnlockYes");
    EXPECT_EQ(garage.engine.scenes().find("UnlockPanel"), nullptr);
    EXPECT_TRUE(garage.answers("Car2")) << "the strip answers again once the dialog is gone";
}

TEST(GarageDialogs, TheUpgradedNoticeIsOverTheUpgradeRows) {
    GarageOnScreen garage;
    garage.click("Upgrade");
    garage.click("speed");
    ASSERT_NE(garage.engine.scenes().find("upGradedPanel"), nullptr);
    for (const char* row : {"speed", "nitro", "accelarator", "steering", "UpgradeExit"}) {
        EXPECT_FALSE(garage.answers(row)) << row << " answers through the notice";
    }
    // Closing the notice goes through the same hit test, so its own button must be reachable while
    // the rows are not.
    garage.click("Ok");
    EXPECT_EQ(garage.engine.scenes().find("upGradedPanel"), nullptr);
    EXPECT_TRUE(garage.answers("nitro"));
}

}  // namespace
}  // namespace cs
