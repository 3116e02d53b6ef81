/*
 * Runs small scenes frame by frame and checks which callbacks components get, in what order and
 * how often. The fixture registers and loads a scene, then steps the engine, with components
 * noting each callback in a list that is compared whole. A scene's objects wake at the end of the
 * frame that loads it, so their first Start and updates come one step later. The last test runs
 * two engines side by side and checks that work in one leaves the other untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "support/TriggerLog.h"

namespace cs {
namespace {

using Lines = std::vector<std::string>;

// Notes every callback it gets into a shared list. From its Awake it keeps one routine (a
// frame wait, then an end-of-frame wait) and one delayed call going, every frame.
class Recorder : public Behaviour<Recorder> {
  public:
    // The list is kept by pointer, so it must outlive the component, including the OnDestroy that
    // comes with the engine's teardown.
    Recorder(GameObject& owner, Lines& lines) : Behaviour(owner), lines_(&lines) {}

    bool leaveOnUpdate = false;  // destroys its own object during its next Update

    void Awake() override {
        note("Awake");
        StartCoroutine(everyFrame());
        tick();
    }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override {
        note("Update");
        // Posts a single job, during the first Update. It runs at the start of the following
        // frame, which is why "main thread" leads the second expected list and appears in no
        // other.
        if (!posted_) {
            posted_ = true;
            engine().mainThread().post([lines = lines_] { lines->push_back("main thread"); });
        }
        // Destruction is asked for in the middle of the frame, so the test can see that
        // LateUpdate, the routine and the delayed call no longer follow.
        if (leaveOnUpdate) {
            engine().Destroy(gameObject());
        }
    }
    void LateUpdate() override { note("LateUpdate"); }
    // Tells the engine that OnRenderImage is wanted. The test puts a Camera on the same object so
    // that there is an image to pass on.
    bool hasRenderImageHook() const override { return true; }
    void OnRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) override {
        note("OnRenderImage");
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

  private:
    void note(std::string line) { lines_->push_back(std::move(line)); }
    // Each call arms the next one. With a delay of zero the new call still waits for the next
    // frame, so "Invoke" appears once a frame and does not loop within one.
    void tick() {
        Invoke("tick", 0.0f, [this] {
            note("Invoke");
            tick();
        });
    }
    // Never returns by itself. It ends only with its object, which the test checks through the
    // count of running routines.
    Routine everyFrame() {
        for (;;) {
            co_await NextFrame{};
            note("routine");
            co_await EndOfFrame{};
            note("end of frame");
        }
    }

    Lines* lines_;
    bool posted_ = false;
};

using test::TriggerLog;

class EngineFrameTest : public ::testing::Test {
  protected:
    // Registers "Main" built by `build` and runs the frame that loads it.
    void load(SceneBuilder build) {
        engine_.scenes().registerScene("Main", std::move(build));
        engine_.scenes().LoadScene("Main");
        engine_.step();
    }
    // The callbacks noted during one frame.
    Lines frame() {
        // Cleared first, so the result holds this frame's callbacks alone.
        lines_.clear();
        engine_.step();
        return lines_;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.step();
        }
    }

    Lines lines_;
    Engine engine_;  // last: its teardown still calls OnDestroy
};

TEST_F(EngineFrameTest, CallbacksFollowTheFrameOrder) {
    Recorder* recorder = nullptr;
    load([&](Scene& scene) {
        GameObject& probe = scene.createObject("Probe");
        probe.AddComponent<Camera>();
        recorder = &probe.AddComponent<Recorder>(lines_);
    });
    EXPECT_EQ(lines_, (Lines{"Awake", "OnEnable"})) << "the scene wakes at the end of its frame";

    EXPECT_EQ(frame(), (Lines{"Start", "FixedUpdate", "Update", "routine", "Invoke", "LateUpdate",
                              "OnRenderImage", "end of frame"}));
    EXPECT_EQ(frame(), (Lines{"main thread", "FixedUpdate", "Update", "routine", "Invoke",
                              "LateUpdate", "OnRenderImage", "end of frame"}));

    // The recorder is still alive here, but the pointer must not be used after the next frame, in
    // which it destroys its object.
    recorder->leaveOnUpdate = true;
    EXPECT_EQ(frame(), (Lines{"FixedUpdate", "Update", "OnDisable", "OnDestroy"}))
        << "after Destroy an object gets no callbacks but OnDisable and OnDestroy";
    EXPECT_EQ(frame(), Lines{});
    // The endless routine and the self-renewing call must go with their object, or they would
    // later run on a destroyed component.
    EXPECT_EQ(engine_.routines().size(), 0u);
    EXPECT_EQ(engine_.delayedCalls().size(), 0u);
}

TEST_F(EngineFrameTest, AKinematicBodyEntersAndLeavesATriggerOnce) {
    Lines gate;
    Lines car;
    GameObject* carObject = nullptr;
    load([&](Scene& scene) {
        GameObject& gateObject = scene.createObject("Gate");
        gateObject.AddComponent<BoxCollider>().isTrigger = true;
        gateObject.AddComponent<TriggerLog>(gate);
        carObject = &scene.createObject("Car");
        carObject->transform().setPosition({-5, 0, 0});
        Rigidbody& body = carObject->AddComponent<Rigidbody>();
        // A kinematic body is not moved by forces, so the car is exactly where setPosition puts
        // it.
        body.setKinematic(true);
        body.useGravity = false;
        carObject->AddComponent<BoxCollider>();
        carObject->AddComponent<TriggerLog>(car);
    });
    run(3);
    EXPECT_EQ(gate, Lines{});

    // With time stopped there are no fixed steps, so nothing is noticed yet.
    engine_.time().setTimeScale(0.0f);
    // This puts the car inside the gate at the origin, but five frames with a time scale of zero
    // run no physics step that could notice it.
    carObject->transform().setPosition({0.25f, 0, 0});
    run(5);
    EXPECT_EQ(gate, Lines{});

    engine_.time().setTimeScale(1.0f);
    // Five frames of overlap give one "enter" and no repeats. The gate and the car are both told,
    // each naming the other.
    run(5);
    EXPECT_EQ(gate, (Lines{"enter Car"}));
    EXPECT_EQ(car, (Lines{"enter Gate"}));

    carObject->transform().setPosition({5, 0, 0});
    run(5);
    EXPECT_EQ(gate, (Lines{"enter Car", "exit Car"}));
    EXPECT_EQ(car, (Lines{"enter Gate", "exit Gate"}));
}

// Plain data for `global<Counter>()`, which keeps one value of a type per engine.
struct Counter {
    int value = 0;
};

// Counts its frame callbacks; a component made from it has them without declaring them.
class CountingBase : public Component {
  public:
    using Component::Component;
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    int fixedUpdates = 0;
    int lateUpdates = 0;
};

// Declares no callbacks itself. The engine must find the ones inherited from CountingBase, or the
// counts below would stay at zero.
class Counted : public Behaviour<Counted, CountingBase> {
  public:
    using Behaviour::Behaviour;
};

class CountedUpdates : public Behaviour<CountedUpdates> {
  public:
    using Behaviour::Behaviour;
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(EngineFrameTest, FrameCallbacksReachComponentsThatHaveThemFromTheirBase) {
    Counted* counted = nullptr;
    CountedUpdates* updates = nullptr;
    load([&](Scene& scene) {
        GameObject& object = scene.createObject("Counted");
        object.AddComponent<BoxCollider>().isTrigger = true;
        counted = &object.AddComponent<Counted>();
        updates = &object.AddComponent<CountedUpdates>();
    });
    // The loading frame calls none of these, as the scene wakes at its end, so three more frames
    // give exactly three of each.
    run(3);
    EXPECT_EQ(counted->fixedUpdates, 3);
    EXPECT_EQ(counted->lateUpdates, 3);
    EXPECT_EQ(updates->updates, 3);
}

TEST(TwoEnginesTest, ShareNothing) {
    Engine first;
    Engine second;
    // A fresh generator with seed 0 to compare with. The second engine's first number must equal
    // its first, which shows that the draw from the first engine did not advance it.
    Random untouched(0);

    first.global<Counter>().value = 5;
    first.time().setTimeScale(0.0f);
    first.scenes().registerScene("Menu", [](Scene& scene) { scene.createObject("Camera"); });
    first.scenes().LoadScene("Menu");
    first.step();
    first.random().next();

    EXPECT_EQ(second.global<Counter>().value, 0);
    EXPECT_EQ(second.time().timeScale(), 1.0f);
    EXPECT_EQ(second.time().frameCount(), 0u);
    EXPECT_EQ(second.scenes().sceneCount(), 0);
    EXPECT_EQ(second.objects().liveCount(), 0u);
    EXPECT_EQ(second.random().next(), untouched.next());
    EXPECT_FALSE(second.transcript().containsSinceMark(TranscriptKind::Scene, "Menu"));
}

}  // namespace
}  // namespace cs
