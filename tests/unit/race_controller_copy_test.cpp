/*
 * Checks that copies of a sleeping race controller keep the template's links into the scene but
 * have a claim state of their own. Each copy is made by Instantiate from the same original, so a
 * reference to an outside object such as the pause panel still points to that object, while a
 * reward pending in one copy shows up neither in the template nor in a later copy.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "race/GamePlayController.h"
#include "support/BuiltScene.h"

namespace cs {
namespace {

// A race controller kept as a template, asleep, with a pause panel and a doubling button.
class ControllerTemplate {
  public:
    ControllerTemplate() {
        test::loadBuiltScene(engine, "LevelsScene", [this](Scene& scene) {
            GameObject& holder = scene.createObject("GamePlayController");
            // The object is put to sleep before it gets its controller, so the template itself
            // does not wake and start a race.
            holder.SetActive(false);
            original = &holder.AddComponent<GamePlayController>();
            pausePanel = &scene.createObject("pausPanel");
            original->panels.pausPanel = pausePanel;
            doubling = &scene.createObject("Claim*2");
        });
    }
    GamePlayController& copy() {
        GameObject& object =
            engine.Instantiate(original->gameObject(), {0, 0, 0}, Quat::identity());
        return *object.GetComponent<GamePlayController>();
    }

    Engine engine;
    GamePlayController* original = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* doubling = nullptr;
};

TEST(GamePlayControllerCopyTest, ACopyShowsTheScenesPanelsAndRunsItsOwnClaim) {
    ControllerTemplate race;
    GamePlayController& copy = race.copy();
    ASSERT_NE(&copy, race.original);
    EXPECT_EQ(copy.panels.pausPanel.get(), race.pausePanel);

    copy.islevelComplete = false;  // the copy's run has finished
    copy.PanelButtonClick(*race.doubling);
    EXPECT_TRUE(copy.hasPendingReward());
    EXPECT_FALSE(race.original->hasPendingReward()) << "the template's run never finished";

    GamePlayController& later = race.copy();
    EXPECT_FALSE(later.hasPendingReward()) << "a copy of the template starts unclaimed";
}

}  // namespace
}  // namespace cs
