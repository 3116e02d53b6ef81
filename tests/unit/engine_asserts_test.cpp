// Misuse of the engine by the game's code stops a debug build at once, with one line naming what
// went wrong and the object; a release build carries on as it always did.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace cs {
namespace {

// An empty component whose only job is to give the asserts a type to name and to count.
class Part : public Behaviour<Part> {
  public:
    using Behaviour::Behaviour;
};

// The second base argument makes this a Part by inheritance, yet it counts as a separate type when
// components are checked for duplicates.
class SparePart : public Behaviour<SparePart, Part> {
  public:
    using Behaviour::Behaviour;
};

class EngineAssertsTest : public ::testing::Test {
  protected:
    // LoadScene only asks for the scene, and the step is the frame that loads it. Without that
    // step car() and wheel() would find nothing.
    EngineAssertsTest() {
        engine_.scenes().registerScene("Main", [](Scene& scene) {
            scene.createObject("Car").createChild("Wheel").AddComponent<Part>();
        });
        engine_.scenes().registerScene("Empty", [](Scene&) {});
        engine_.scenes().LoadScene("Main");
        engine_.step();
    }
    // Both helpers look the object up afresh on each call and dereference the result, so they may
    // be called only while "Main" is loaded and its objects are still there.
    GameObject& car() { return *engine_.scenes().find("Car"); }
    GameObject& wheel() { return *engine_.scenes().find("Car/Wheel"); }

    Engine engine_;
};

TEST_F(EngineAssertsTest, OnlyAnotherComponentOfExactlyTheSameLiveTypeIsASecondOne) {
    Part& part = *wheel().GetComponent<Part>();
    SparePart& spare = wheel().AddComponent<SparePart>();
    EXPECT_EQ(wheel().components().size(), 2u) << "a derived type is a type of its own";

    // Destroy only marks the part, so the replacement is added while the old one is still on the
    // object. After the step two remain, the spare and the replacement, with the newest at the
    // back.
    engine_.Destroy(part);
    Part& replacement = wheel().AddComponent<Part>();
    engine_.step();
    EXPECT_EQ(wheel().GetComponent<SparePart>(), &spare);
    EXPECT_EQ(wheel().components().size(), 2u) << "one destroyed in the frame may be replaced";
    EXPECT_EQ(wheel().components().back().get(), &replacement);
}

#ifdef NDEBUG

// With NDEBUG the check is gone, so the second Part really is added. Lookup by type still returns
// the first, as it does before the addition.
TEST_F(EngineAssertsTest, ReleaseBuildsAddASecondComponentOfOneTypeAfterTheFirst) {
    Part& first = *wheel().GetComponent<Part>();
    wheel().AddComponent<Part>();
    EXPECT_EQ(wheel().components().size(), 2u);
    EXPECT_EQ(wheel().GetComponent<Part>(), &first);
}

#else

class EngineAssertsDeathTest : public EngineAssertsTest {
  protected:
    // The "threadsafe" style makes each EXPECT_DEATH start the test program again and rerun the
    // test up to that statement, so the steps before it must give the same result on every run.
    EngineAssertsDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

constexpr const char* kStaleRef =
    "carstunts: assertion failed: dereferenced a Ref whose object is gone";

TEST_F(EngineAssertsDeathTest, DereferencingARefWhoseObjectIsGoneNamesWhatItReferredTo) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& car, GameObject& wheel)> destroy;
    };
    const Case cases[] = {
        {"the object", [](Engine& e, GameObject&, GameObject& w) { e.Destroy(w); }},
        {"its parent", [](Engine& e, GameObject& c, GameObject&) { e.Destroy(c); }},
        {"its scene", [](Engine& e, GameObject&, GameObject&) { e.scenes().LoadScene("Empty"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves the car or wheel destroyed or another scene loaded, so the next one
        // starts from a fresh "Main".
        engine_.scenes().LoadScene("Main");
        engine_.step();
        const Ref<GameObject> wheelRef(&wheel());
        const Ref<Part> partRef(wheel().GetComponent<Part>());
        c.destroy(engine_, car(), wheel());
        // A Ref goes stale only when the frame of the destruction ends, so without this step the
        // dereferences below would still succeed.
        engine_.step();

        EXPECT_DEATH(wheelRef->name(), std::string(kStaleRef) + " \\(Car/Wheel\\)\n");
        // Both ways of dereferencing, `->` and `*`, have to reach the assert. The cast only
        // discards the reference that `*` yields.
        EXPECT_DEATH(static_cast<void>(*wheelRef), std::string(kStaleRef) + " \\(Car/Wheel\\)\n");
        // A component is named by its type and its object's path. The `.*` leaves room for however
        // the anonymous namespace is spelled in the type's name.
        EXPECT_DEATH(partRef->enabled(),
                     std::string(kStaleRef) + " \\(cs::.*Part on Car/Wheel\\)\n");
    }
}

TEST_F(EngineAssertsDeathTest, AStaleRefNeverNamesTheObjectTakingItsSlotAfterIt) {
    Scene& scene = *engine_.scenes().activeScene();
    GameObject& old = scene.createObject("Old");
    const Ref<GameObject> oldRef(&old);
    const ObjectId oldId = old.id();
    engine_.Destroy(old);
    engine_.step();
    GameObject* heir = nullptr;
    // Reuse of the freed slot need not come with the very next object, so up to eight are created
    // until one has the old index.
    for (int i = 0; i < 8 && heir == nullptr; ++i) {
        GameObject& fresh = scene.createObject("Heir");
        heir = fresh.id().index == oldId.index ? &fresh : nullptr;
    }
    ASSERT_NE(heir, nullptr) << "freed slots are taken again";
    EXPECT_DEATH(oldRef->name(), std::string(kStaleRef) + " \\(Old\\)\n");

    // While the heir holds the slot, the stale Ref is still reported as "Old". Once the heir is
    // gone too, that name can no longer be given, and the message falls back to the old id's slot
    // and generation.
    engine_.Destroy(*heir);
    engine_.step();
    EXPECT_DEATH(oldRef->name(), std::string(kStaleRef) + " \\(slot " +
                                     std::to_string(oldId.index) + ", generation " +
                                     std::to_string(oldId.generation) + "\\)\n");
}

TEST_F(EngineAssertsDeathTest, DereferencingARefNeverSetSaysSo) {
    const Ref<GameObject> none;
    EXPECT_DEATH(none->name(), std::string(kStaleRef) + " \\(never set\\)\n");
}

TEST_F(EngineAssertsDeathTest, ASecondComponentOfOneTypeNamesTheTypeAndTheObject) {
    // The message is matched as a regular expression, hence the escaped parentheses. The fixture's
    // scene has already given the wheel its first Part.
    EXPECT_DEATH(wheel().AddComponent<Part>(),
                 "carstunts: assertion failed: a second component of one type added "
                 "\\(cs::.*Part on Car/Wheel\\)\n");
}

TEST_F(EngineAssertsDeathTest, ASecondSceneUnderOneNameNamesTheScene) {
    // The fixture's constructor registered "Main", so this is the second registration.
    EXPECT_DEATH(engine_.scenes().registerScene("Main", [](Scene&) {}),
                 "carstunts: assertion failed: a second scene registered under one name "
                 "\\(Main\\)\n");
}

#endif

}  // namespace
}  // namespace cs
