// The pause key (Escape, a gamepad's Start) in a GT race as the window draws it: it pauses a
// race under way and resumes from the pause panel, and on every other panel it does nothing:
// no pause that stopped time never finishes, no overlay over the panel, and the panel's
// buttons still take a finger where they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/input/KeyboardInput.h"
#include "app/desktop/input/PointerInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/ProgressStore.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

class RaceOnScreen {
  public:
    explicit RaceOnScreen(int tutorialStep = 16, const char* scene = "LevelsScene") {
        ProgressStore(engine).WriteInt("TutStates", tutorialStep);
        registerGameScenes(engine.scenes());
        test::linkShippedLevels(engine);
        engine.scenes().LoadScene(scene);
        frames(2);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.step();
        }
        widgets = placeWidgets(engine.scenes());
    }
    void seconds(double real) { frames(static_cast<int>(real * 60)); }
    // Runs until `name` shows, at most `limit` seconds of real time.
    bool until(const char* name, double limit = 10) {
        for (int i = 0; i < limit * 60 && !shown(name); ++i) {
            frames(1);
        }
        return shown(name);
    }
    bool shown(const char* name) const { return engine.scenes().find(name) != nullptr; }
    void pauseKey() {
        keys.watch(widgets);
        keys.control(DriveControl::Pause, true, engine);
        keys.control(DriveControl::Pause, false, engine);
    }
    // The button is drawn and a finger on its middle presses it.
    bool answers(const std::string& path) const {
        const GameObject* object = engine.scenes().find(path);
        const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
        if (button == nullptr || !button->pressable()) {
            return false;
        }
        for (const PlacedWidget& placed : widgets) {
            if (placed.widget == button) {
                const Vec2 middle{placed.rect.x + placed.rect.width / 2,
                                  placed.rect.y + placed.rect.height / 2};
                return hitAt(widgets, middle) == button;
            }
        }
        return false;
    }
    // The car driven into the first object tagged `tag` (a crash zone, the finish).
    void driveInto(const char* tag) {
        GameObject* car = engine.scenes().findWithTag("Player");
        const GameObject* zone = engine.scenes().findWithTag(tag);
        ASSERT_NE(car, nullptr);
        ASSERT_NE(zone, nullptr) << tag;
        car->transform().setPosition(zone->transform().position());
        frames(3);
    }

    mutable Engine engine;
    std::vector<PlacedWidget> widgets;
    KeyboardInput keys;
};

TEST(PauseKey, PausesARaceUnderWayAndResumesFromThePausePanel) {
    RaceOnScreen race;
    race.seconds(4);  // past the level intro
    race.pauseKey();
    EXPECT_TRUE(race.shown("loading"));
    ASSERT_TRUE(race.until("pausPanel"));
    EXPECT_EQ(race.engine.time().timeScale(), 0.0f);
    for (const char* button :
         {"Panels/pausPanel/Resume", "Panels/pausPanel/Restart", "Panels/pausPanel/Home"}) {
        EXPECT_TRUE(race.answers(button)) << button;
    }
    race.pauseKey();
    race.frames(1);
    EXPECT_FALSE(race.shown("pausPanel"));
    EXPECT_EQ(race.engine.time().timeScale(), 1.0f);
}

TEST(PauseKey, PausesAndResumesFreeDrive) {
    RaceOnScreen drive(16, "FreeMode");
    drive.seconds(1);
    EXPECT_TRUE(drive.answers("Canvas/Paus"));
    drive.pauseKey();
    drive.frames(1);
    ASSERT_TRUE(drive.shown("pausPanel"));
    EXPECT_EQ(drive.engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(drive.answers("Canvas/Paus")) << "the pause button answers under the panel";
    drive.pauseKey();
    drive.frames(1);
    EXPECT_FALSE(drive.shown("pausPanel"));
    EXPECT_EQ(drive.engine.time().timeScale(), 1.0f);
}

// Each panel as the race shows it, the key pressed over it, then a while: the panel is
// still up alone and every one of its buttons answers.
TEST(PauseKey, DoesNothingOverAnyOtherPanel) {
    struct Case {
        const char* what;
        std::function<void(RaceOnScreen&)> show;
        const char* panel;
        std::vector<std::string> buttons;
        double after = 4;  // seconds run after the key
    };
    const std::vector<Case> cases = {
        {"level intro", [](RaceOnScreen&) {}, "SceneCameraRotator", {}, 0.5},
        {"crash",
         [](RaceOnScreen& r) {
             r.seconds(4);
             r.driveInto("gameover");
         },
         "failPanel",
         {"Panels/failPanel/Home", "Panels/failPanel/Restart", "Panels/failPanel/Revive"}},
        {"level complete",
         [](RaceOnScreen& r) {
             r.seconds(4);
             r.driveInto("Finish");
         },
         "completePanel",
         {"Panels/completePanel/hideClaimButton/Claim",
          "Panels/completePanel/hideClaimButton/Claim*2"}},
        {"pause on its way",
         [](RaceOnScreen& r) {
             r.seconds(4);
             r.pauseKey();
         },
         "loading",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceOnScreen race;
        c.show(race);
        ASSERT_TRUE(race.until(c.panel));
        const bool pausing = race.shown("loading");
        race.pauseKey();
        race.seconds(c.after);
        EXPECT_TRUE(race.shown(c.panel) || pausing) << "the panel went";
        if (!pausing) {
            EXPECT_FALSE(race.shown("loading")) << "an overlay over the panel";
        }
        EXPECT_FALSE(race.shown("pausPanel") && std::string(c.panel) != "loading")
            << "a pause over the panel";
        for (const std::string& button : c.buttons) {
            EXPECT_TRUE(race.answers(button)) << button;
        }
    }
}

// With a tutorial hint up, the key pauses as usual and the hint stays under the pause panel:
// the panel's buttons answer and its title is not covered.
TEST(PauseKey, PausesOverATutorialHintWhichStaysUnderThePanel) {
    for (const char* hint : {"tutStates0", "tutStates1"}) {
        SCOPED_TRACE(hint);
        RaceOnScreen race(6);
        race.seconds(4);
        if (!race.shown(hint)) {
            race.engine.scenes().findIncludingInactive(hint)->SetActive(true);
            race.frames(1);
        }
        race.pauseKey();
        ASSERT_TRUE(race.until("pausPanel", 15));
        for (const char* button :
             {"Panels/pausPanel/Resume", "Panels/pausPanel/Restart", "Panels/pausPanel/Home"}) {
            EXPECT_TRUE(race.answers(button)) << button;
        }
        const GameObject* title = race.engine.scenes().find("Panels/pausPanel/Title");
        ASSERT_NE(title, nullptr);
        std::size_t titleAt = 0;
        std::size_t hintAt = 0;
        for (std::size_t i = 0; i < race.widgets.size(); ++i) {
            const GameObject& object = race.widgets[i].widget->gameObject();
            titleAt = &object == title ? i : titleAt;
            hintAt = object.name() == hint ? i : hintAt;
        }
        if (race.shown(hint)) {
            EXPECT_LT(hintAt, titleAt) << "the hint is drawn over the pause panel";
        }
    }
}

}  // namespace
}  // namespace cs
