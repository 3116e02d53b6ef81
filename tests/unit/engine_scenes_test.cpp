/*
 * Checks how scenes are replaced: at once, by reload and in the background. A request only queues
 * the change, and engine steps carry it out, so the tests compare the state before and after
 * stepping. Scene builders count their runs and a small component records destroyed objects, which
 * shows what was built and what was torn down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace cs {
namespace {

using Lines = std::vector<std::string>;

// Notes the name of its object when it is destroyed.
class Farewell : public Behaviour<Farewell> {
  public:
    // Keeps a pointer to the caller's list, so the list has to outlive the component.
    Farewell(GameObject& owner, Lines& lines) : Behaviour(owner), lines_(&lines) {}
    void OnDestroy() override { lines_->push_back(gameObject().name()); }

  private:
    Lines* lines_;
};

// "Menu" and "Race", each with one object named after it; "Menu" is loaded.
class SceneChangeTest : public ::testing::Test {
  protected:
    SceneChangeTest() {
        for (std::string name : {"Menu", "Race"}) {
            // The name is captured by value because the loop variable is gone when the builder
            // runs, which is once per load of the scene.
            engine_.scenes().registerScene(name, [this, name](Scene& scene) {
                ++builds_[name];
                scene.createObject(name + " camera").AddComponent<Farewell>(farewells_);
            });
        }
        engine_.scenes().LoadScene("Menu");
        // The load takes effect in this step, so each test starts with "Menu" active and built
        // once.
        engine_.step();
    }
    std::size_t entriesOf(TranscriptKind kind) {
        std::size_t count = 0;
        for (const TranscriptEntry& entry : engine_.transcript().entries()) {
            count += entry.kind == kind ? 1 : 0;
        }
        return count;
    }

    std::map<std::string, int> builds_;
    Lines farewells_;
    Engine engine_;  // last: its teardown still calls OnDestroy
};

TEST_F(SceneChangeTest, ASceneChangeKeepsOnlyTheObjectsKeptAcrossLoads) {
    struct Case {
        const char* what;
        std::function<void(SceneManager&)> change;
        std::string next;
    };
    // The cases run as a chain, each starting from the scene the last one left: Menu to Race, Race
    // to Menu by position 0 (the first registered), then Menu to a new Menu.
    const Case cases[] = {
        {"load another", [](SceneManager& s) { s.LoadScene("Race"); }, "Race"},
        {"load by build position", [](SceneManager& s) { s.LoadScene(0); }, "Menu"},
        {"reload", [](SceneManager& s) { s.ReloadScene(); }, "Menu"},
    };
    GameObject& keeper = engine_.scenes().activeScene()->createObject("Keeper");
    GameObject& keptChild = keeper.createChild("Kept child");
    keptChild.AddComponent<Farewell>(farewells_);
    // Only the child is named here, yet its parent has to survive too: the checks below expect
    // both the Keeper and the path through it.
    engine_.scenes().DontDestroyOnLoad(keptChild);
    Ref<GameObject> keeperRef(&keeper);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string previous = engine_.scenes().activeSceneName();
        // The Ref turns false once its object is destroyed, so it can be tested after the change,
        // when a plain pointer would dangle.
        Ref<GameObject> camera = engine_.scenes().find(previous + " camera");
        // Read before the change, so that a reload, where the next scene is also the current one,
        // still shows exactly one more build.
        const int builds = builds_[c.next];
        farewells_.clear();

        c.change(engine_.scenes());
        EXPECT_EQ(engine_.scenes().activeSceneName(), previous) << "changes wait for the frame end";
        EXPECT_TRUE(camera);
        engine_.step();

        EXPECT_EQ(engine_.scenes().activeSceneName(), c.next);
        EXPECT_EQ(builds_[c.next], builds + 1);
        EXPECT_FALSE(camera);
        // The kept child carries a Farewell as well, so its destruction would add a second line
        // here.
        EXPECT_EQ(farewells_, Lines{previous + " camera"});
        EXPECT_NE(engine_.scenes().find(c.next + " camera"), nullptr);
        EXPECT_TRUE(keeperRef);
        // Comparing addresses shows that the same object was kept, not a new one built under the
        // same name.
        EXPECT_EQ(engine_.scenes().find("Keeper/Kept child"), &keptChild);
    }
}

TEST_F(SceneChangeTest, AMissingSceneIsLoggedOnceAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<bool(SceneManager&)> request;
        std::string mentions;
    };
    // Two scenes are registered, at positions 0 and 1, so 2 is the first position out of range.
    const Case cases[] = {
        {"by name", [](SceneManager& s) { return s.LoadScene("Garage"); }, "Garage"},
        {"past the last position", [](SceneManager& s) { return s.LoadScene(2); }, "2"},
        {"at a negative position", [](SceneManager& s) { return s.LoadScene(-1); }, "-1"},
        {"in the background by name",
         [](SceneManager& s) { return s.LoadSceneAsync("Garage") != nullptr; }, "Garage"},
        {"in the background past the last position",
         [](SceneManager& s) { return s.LoadSceneAsync(7) != nullptr; }, "7"},
    };
    Ref<GameObject> camera = engine_.scenes().find("Menu camera");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries are counted from this mark, so what earlier cases logged does not add to the
        // single entry expected.
        engine_.transcript().mark();
        EXPECT_FALSE(c.request(engine_.scenes()));
        ASSERT_EQ(engine_.transcript().entries().size(), 1u);
        EXPECT_EQ(engine_.transcript().entries().front().kind, TranscriptKind::Log);
        EXPECT_NE(engine_.transcript().entries().front().text.find(c.mentions), std::string::npos);

        // Ten frames are as many as a background load may take in the test below, so a wrongly
        // accepted request would show by then.
        for (int i = 0; i < 10; ++i) {
            engine_.step();
        }
        EXPECT_EQ(entriesOf(TranscriptKind::Scene), 0u);
        EXPECT_EQ(engine_.scenes().activeSceneName(), "Menu");
        EXPECT_TRUE(camera);
    }
    EXPECT_EQ(builds_["Menu"], 1);
}

TEST_F(SceneChangeTest, ABackgroundLoadSwitchesAFewFramesLater) {
    std::shared_ptr<const AsyncLoad> load = engine_.scenes().LoadSceneAsync("Race");
    ASSERT_NE(load, nullptr);
    int frames = 0;
    float progress = 0;
    // The frame limit ends the loop if the switch never comes; the checks after it then fail
    // instead of the test hanging.
    while (engine_.scenes().activeSceneName() == "Menu" && frames < 30) {
        EXPECT_FALSE(load->isDone);
        EXPECT_LT(load->progress, 1.0f);
        // Progress may stand still between frames but must not fall, and it stays below 1 until
        // the switch.
        EXPECT_GE(load->progress, progress);
        progress = load->progress;
        engine_.step();
        ++frames;
    }
    EXPECT_EQ(engine_.scenes().activeSceneName(), "Race");
    EXPECT_GE(frames, 2) << "not in the frame it was asked for";
    EXPECT_LE(frames, 10);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(builds_["Race"], 1);
}

}  // namespace
}  // namespace cs
