/*
 * Checks the life of engine objects: how references to them end, how a template is copied, and how
 * a manager stays single across scenes. Destroyed objects remain until their frame ends, so the
 * tests step the engine between destroying something and expecting it gone. The copying test
 * builds a small tree of objects and compares a copy with it, both at the root and under a parent.
 * The manager tests load scenes in turn and look at which manager is registered after each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PersistentSingleton.h"
#include "engine/Scene.h"

namespace cs {
namespace {

// A part with a tuned value; counts the wake-ups of every part in its engine.
class Part : public Behaviour<Part> {
  public:
    // The counter belongs to the caller and is kept by pointer, so copies made from a part count
    // into the same integer.
    Part(GameObject& owner, int tuned, int& wakes)
        : Behaviour(owner), value(tuned), wakes_(&wakes) {}
    int value;
    void Awake() override { ++*wakes_; }

  private:
    int* wakes_;
};

// Registers itself on waking. If another one is already registered, its whole object is destroyed,
// so a scene must not put anything it needs on the manager's object.
class TestManager : public Behaviour<TestManager>, public PersistentSingleton<TestManager> {
  public:
    using Behaviour::Behaviour;
    void Awake() override { registerAtCreation(*this); }
};

// Asks for the manager from its Awake, which may come before the manager's own.
class ManagerClient : public Behaviour<ManagerClient> {
  public:
    using Behaviour::Behaviour;
    TestManager* found = nullptr;
    void Awake() override { found = TestManager::Instance(engine()); }
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A quaternion and its negation describe the same rotation, so the components cannot be compared
// one by one. For unit quaternions the dot product is 1 or -1 when the rotations match: (0, 0, 0,
// 1) and (0, 0, 0, -1) give -1, whose absolute value is 1.
void expectSameRotation(Quat actual, Quat expected) {
    float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z +
                actual.w * expected.w;
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f);
}

class EngineObjectsTest : public ::testing::Test {
  protected:
    // An empty scene has to be loaded first, since scene() dereferences the active one.
    EngineObjectsTest() {
        engine_.scenes().registerScene("Main", [](Scene&) {});
        engine_.scenes().LoadScene("Main");
        engine_.step();
    }
    Scene& scene() { return *engine_.scenes().activeScene(); }

    int wakes_ = 0;
    Engine engine_;
};

TEST_F(EngineObjectsTest, RefsReadNoneOnceTheFrameOfTheirDestructionEnds) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& car, GameObject& wheel)> destroy;
        bool carLives;
        bool wheelLives;
    };
    // The flags tell what must survive: losing a part spares its object, losing a child spares the
    // parent, and losing the parent takes the child with it.
    const Case cases[] = {
        {"the part",
         [](Engine& e, GameObject&, GameObject& w) { e.Destroy(*w.GetComponent<Part>()); }, true,
         true},
        {"its object", [](Engine& e, GameObject&, GameObject& w) { e.Destroy(w); }, true, false},
        {"its parent", [](Engine& e, GameObject& c, GameObject&) { e.Destroy(c); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& car = scene().createObject("Car");
        GameObject& wheel = car.createChild("Wheel");
        Part& part = wheel.AddComponent<Part>(1, wakes_);
        Ref<GameObject> carRef(&car);
        Ref<GameObject> wheelRef(&wheel);
        Ref<Part> partRef(&part);

        c.destroy(engine_, car, wheel);
        EXPECT_EQ(partRef.get(), &part) << "still there until the frame ends";
        engine_.step();
        EXPECT_FALSE(partRef);
        EXPECT_EQ(static_cast<bool>(carRef), c.carLives);
        EXPECT_EQ(static_cast<bool>(wheelRef), c.wheelLives);
        // Only the first case gets here. The wheel outlives its part, which must then be gone from
        // the lookup as well as from the Ref.
        if (wheelRef) {
            EXPECT_EQ(wheelRef->GetComponent<Part>(), nullptr);
        }
        // Removes what the case left alive, so the next one does not start with a second "Car" in
        // the scene.
        if (carRef) {
            engine_.Destroy(*carRef);
            engine_.step();
        }
    }
}

TEST_F(EngineObjectsTest, ASlotTakenByANewObjectDoesNotReviveAnOldRef) {
    GameObject& old = scene().createObject("Old");
    const ObjectId oldId = old.id();
    Ref<GameObject> oldRef(&old);
    engine_.Destroy(old);
    engine_.step();

    GameObject* heir = nullptr;
    // The new object may not take the freed slot at once, so up to eight are tried. The same index
    // with a different generation is the situation in which an old Ref could wrongly come back to
    // life.
    for (int i = 0; i < 8 && heir == nullptr; ++i) {
        GameObject& fresh = scene().createObject("New");
        if (fresh.id().index == oldId.index) {
            heir = &fresh;
        }
    }
    ASSERT_NE(heir, nullptr) << "freed slots are taken again";
    EXPECT_FALSE(oldRef);
    // A Ref made from the new object works, so the old one reads as none because of its own id and
    // not because the slot is unusable.
    EXPECT_EQ(Ref<GameObject>(heir).get(), heir);
}

TEST_F(EngineObjectsTest, InstantiateCopiesATemplateWithItsChildrenAndParts) {
    GameObject& car = scene().createObject("Car");
    car.setTag("Player");
    car.transform().setPosition({100, 0, 0});
    car.AddComponent<Part>(7, wakes_);
    GameObject& wheel = car.createChild("Wheel");
    wheel.transform().setLocalPosition({1, 0, 0});
    wheel.AddComponent<Part>(3, wakes_);
    GameObject& garage = scene().createObject("Garage");
    // The parent is moved and turned so that a mix-up of local and world coordinates would show.
    // With the parent at the origin both would give the same numbers.
    garage.transform().setPosition({5, 2, 0});
    garage.transform().setRotation(Quat::euler(0, 90, 0));

    struct Case {
        const char* what;
        GameObject* parent;
    };
    for (const Case c :
         {Case{"as a root", nullptr}, Case{"under a moved, turned parent", &garage}}) {
        SCOPED_TRACE(c.what);
        const Vec3 position{0, 0, 10};
        const Quat rotation = Quat::euler(0, 45, 0);
        const int wakesBefore = wakes_;
        GameObject& copy = engine_.Instantiate(car, position, rotation, c.parent);

        EXPECT_NE(&copy, &car);
        EXPECT_EQ(copy.parent(), c.parent);
        EXPECT_EQ(copy.name(), "Car");
        EXPECT_EQ(copy.tag(), "Player");
        // The position and rotation passed in are world values, also under the garage: the copy
        // stands at (0, 0, 10) and not at that point offset by (5, 2, 0).
        expectNear(copy.transform().position(), position);
        expectSameRotation(copy.transform().rotation(), rotation);
        ASSERT_EQ(copy.children().size(), 1u);
        GameObject& wheelCopy = *copy.children().front();
        EXPECT_EQ(wheelCopy.name(), "Wheel");
        // The wheel keeps its local offset (1, 0, 0), which turns with the copy. At 45 degrees it
        // lies about 0.71 along x from the body and equally far along z.
        expectNear(wheelCopy.transform().position(), position + rotation.rotate({1, 0, 0}));

        Part* body = copy.GetComponent<Part>();
        Part* hub = wheelCopy.GetComponent<Part>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(body->value, 7);
        EXPECT_EQ(hub->value, 3);
        // The copied parts must belong to the copied objects. A part still pointing at the
        // template would act on the wrong car.
        EXPECT_EQ(&body->gameObject(), &copy);
        EXPECT_EQ(&hub->gameObject(), &wheelCopy);
        // One wake-up for the body's part and one for the wheel's, without a step in between.
        EXPECT_EQ(wakes_, wakesBefore + 2) << "the copy's parts wake at once";

        // Copying must leave the template as it was, and the second pass copies it again.
        expectNear(car.transform().position(), {100, 0, 0});
        EXPECT_EQ(car.children().size(), 1u);
        EXPECT_EQ(car.GetComponent<Part>()->value, 7);
    }
}

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        // The client comes first, so it asks before the manager has woken.
        engine_.scenes().registerScene("Menu", [](Scene& scene) {
            scene.createObject("Client").AddComponent<ManagerClient>();
            scene.createObject("Menu managers").AddComponent<TestManager>();
        });
        engine_.scenes().registerScene("Race", [](Scene& scene) {
            scene.createObject("Race managers").AddComponent<TestManager>();
        });
        engine_.scenes().registerScene("Empty", [](Scene&) {});
    }
    // The first step loads the scene and wakes it at its end. The second gives the woken objects
    // one whole frame before anything is checked.
    void load(std::string_view name) {
        engine_.scenes().LoadScene(name);
        engine_.step();
        engine_.step();
    }
    // Searches from the roots, those of the persistent scene included, so a second manager would
    // show up wherever it had ended.
    std::vector<TestManager*> allManagers() {
        std::vector<TestManager*> found;
        engine_.scenes().forEachRoot(
            [&](GameObject& root) { root.GetComponentsInChildren(found); });
        return found;
    }

    Engine engine_;
};

TEST_F(SingletonTest, InstanceFindsTheManagerOfTheLoadedSceneBeforeItWakes) {
    load("Menu");
    GameObject* managers = engine_.scenes().find("Menu managers");
    ASSERT_NE(managers, nullptr) << "the manager is not a duplicate of itself";
    TestManager* manager = managers->GetComponent<TestManager>();
    // The client's Instance() call ran before the manager's Awake, so it had to find the manager
    // in the scene. The manager's own Awake must then accept that it is already registered and not
    // destroy itself.
    EXPECT_EQ(engine_.scenes().find("Client")->GetComponent<ManagerClient>()->found, manager);
    EXPECT_EQ(TestManager::registered(engine_), manager);
    EXPECT_EQ(managers->scene(), &engine_.scenes().persistentScene());
    EXPECT_TRUE(manager->isActiveAndEnabled()) << "moved away while its scene woke, it woke too";
}

TEST_F(SingletonTest, ALaterDuplicateDestroysItsOwnObject) {
    load("Menu");
    TestManager* first = TestManager::registered(engine_);
    // The first manager lives in the persistent scene and survives the change. The one that "Race"
    // brings finds it registered and goes, together with its object.
    load("Race");
    EXPECT_EQ(engine_.scenes().activeSceneName(), "Race");
    EXPECT_EQ(engine_.scenes().findIncludingInactive("Race managers"), nullptr);
    EXPECT_EQ(TestManager::Instance(engine_), first);
    EXPECT_EQ(allManagers(), std::vector<TestManager*>{first});
}

TEST_F(SingletonTest, ADestroyedManagerReadsAsNone) {
    load("Menu");
    engine_.Destroy(TestManager::registered(engine_)->gameObject());
    // Loading runs the frames that complete the destruction, and the new scene has no manager that
    // Instance() could find in its place.
    load("Empty");
    EXPECT_EQ(TestManager::registered(engine_), nullptr);
    EXPECT_EQ(TestManager::Instance(engine_), nullptr);

    // The slot is free again for the next one.
    load("Race");
    GameObject* managers = engine_.scenes().find("Race managers");
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(TestManager::registered(engine_), managers->GetComponent<TestManager>());
}

}  // namespace
}  // namespace cs
