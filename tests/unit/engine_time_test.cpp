/*
 * Checks delayed calls and coroutines against the engine's clocks. Tests start them on components,
 * step the engine frame by frame and look at what has run, in which frame, and whether anything
 * stays queued. The expected numbers rest on frames of a sixtieth of a second. Stopping,
 * destroying or deactivating the owner has to end its pending work and release what the coroutine
 * frames hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace cs {
namespace {

// A component that only owns delayed calls and routines.
class Host : public Behaviour<Host> {
  public:
    using Behaviour::Behaviour;
};

// Starts its routine from its first Update, as game code does.
class Launcher : public Behaviour<Launcher> {
  public:
    // Takes a function that makes the routine, not a routine, so nothing of it exists before the
    // first Update.
    Launcher(GameObject& owner, std::function<Routine()> routine)
        : Behaviour(owner), routine_(std::move(routine)) {}
    std::uint64_t launchedAt = 0;

    void Update() override {
        if (routine_) {
            // Noted before the start, so that a routine resuming later in this same frame counts
            // as zero frames.
            launchedAt = engine().time().frameCount();
            StartCoroutine(routine_());
            // An empty function tests false, so later Updates start nothing.
            routine_ = nullptr;
        }
    }

  private:
    std::function<Routine()> routine_;
};

// Sets a flag when the routine holding it is released.
struct Sentinel {
    bool* released;
    // A coroutine's locals are destroyed when it finishes and also when it is destroyed while
    // suspended, so the flag covers both endings.
    ~Sentinel() { *released = true; }
};

// The wait is taken by value and so lives in the coroutine frame. The two pointers are not owned:
// the clock and the result must outlive the routine.
template <class Wait>
Routine noteResume(Wait wait, const Time* time, std::optional<std::uint64_t>* resumedAt) {
    co_await wait;
    *resumedAt = time->frameCount();
}

// Has no end of its own, so released can only become true when something stops the routine.
Routine countFrames(int* frames, bool* released) {
    Sentinel sentinel{released};
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

class EngineTimeTest : public ::testing::Test {
  protected:
    // Objects need an active scene to be created in, and the queued load is carried out only by
    // the step.
    EngineTimeTest() {
        engine_.scenes().registerScene("Main", [](Scene&) {});
        engine_.scenes().LoadScene("Main");
        engine_.step();
    }

    GameObject& spawn(std::string name) {
        return engine_.scenes().activeScene()->createObject(std::move(name));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.step();
        }
    }

    Engine engine_;
};

TEST_F(EngineTimeTest, InvokeHoldsWhileTimeStandsStill) {
    Host& host = spawn("Timer").AddComponent<Host>();
    int calls = 0;
    host.Invoke("boost", 0.25f, [&] { ++calls; });

    // With a time scale of 0 the 120 frames add no game time, so the call must stay queued and not
    // run.
    engine_.time().setTimeScale(0.0f);
    run(120);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host.IsInvoking("boost"));

    engine_.time().setTimeScale(1.0f);
    // Ten frames are about 0.167 s, short of 0.25 s; ten more reach 0.333 s.
    run(10);
    EXPECT_EQ(calls, 0) << "a sixth of a second of game time has passed";
    run(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("boost"));
}

TEST_F(EngineTimeTest, InvokeIsDroppedWithItsComponent) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& parent, Host& host)> destroy;
    };
    // The call belongs to the component, so it has to go whether the component, its object or an
    // object above that is destroyed.
    const Case cases[] = {
        {"the component", [](Engine& e, GameObject&, Host& host) { e.Destroy(host); }},
        {"its object", [](Engine& e, GameObject&, Host& host) { e.Destroy(host.gameObject()); }},
        {"its parent", [](Engine& e, GameObject& parent, Host&) { e.Destroy(parent); }},
    };
    // A call due in the frame of the destruction, and one due later.
    for (float delay : {0.0f, 0.1f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " after " + std::to_string(delay) + " s");
            GameObject& parent = spawn("Parent");
            Ref<GameObject> parentRef(&parent);
            Host& host = parent.createChild("Child").AddComponent<Host>();
            int calls = 0;
            host.Invoke("boost", delay, [&] { ++calls; });
            c.destroy(engine_, parent, host);
            run(30);
            EXPECT_EQ(calls, 0);
            // A call that is skipped but left in the queue would pass the check above and fail
            // this one.
            EXPECT_EQ(engine_.delayedCalls().size(), 0u);
            // In the last case the parent is already gone and the Ref is false; in the others it
            // is removed here so that it does not stay for the next case.
            if (parentRef) {
                engine_.Destroy(*parentRef);
            }
            engine_.step();
        }
    }
}

TEST_F(EngineTimeTest, CancelInvokeByNameOrAll) {
    Host& host = spawn("Timer").AddComponent<Host>();
    Host& other = spawn("Other").AddComponent<Host>();
    std::vector<std::string> ran;
    auto schedule = [&](Host& owner, const std::string& name) {
        // The name is captured by value because the call runs frames after schedule has returned,
        // possibly when the caller's string is gone. The component and the list outlive the call,
        // so references do for them.
        owner.Invoke(name, 0.1f, [&ran, &owner, name] {
            ran.push_back(owner.gameObject().name() + " " + name);
        });
    };

    schedule(host, "boost");
    schedule(host, "brake");
    schedule(other, "boost");
    host.CancelInvoke("boost");
    EXPECT_FALSE(host.IsInvoking("boost"));
    EXPECT_TRUE(host.IsInvoking("brake"));
    EXPECT_TRUE(other.IsInvoking("boost")) << "another component's call of the same name stays";
    // Ten frames are about 0.167 s, past the delay of 0.1 s, so whatever was not cancelled has
    // run.
    run(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"Timer brake", "Other boost"}));

    ran.clear();
    schedule(host, "boost");
    schedule(host, "brake");
    schedule(other, "boost");
    // Without a name it drops all the calls of this component, and still none of another's.
    host.CancelInvoke();
    EXPECT_FALSE(host.IsInvoking("boost"));
    EXPECT_FALSE(host.IsInvoking("brake"));
    run(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"Other boost"}));
}

struct WaitCase {
    const char* what;
    std::function<Routine(const Time&, std::optional<std::uint64_t>&)> routine;
    float timeScale;
    std::optional<int> framesToResume;  // counted from the frame that started it; none: never
    int slack = 0;                      // extra frames allowed for rounding in the clocks
};

template <class Wait>
std::function<Routine(const Time&, std::optional<std::uint64_t>&)> waitingFor(Wait wait) {
    // Keeps its own copy of the wait, and each routine it makes gets a further copy.
    return [wait](const Time& time, std::optional<std::uint64_t>& resumedAt) {
        return noteResume(wait, &time, &resumedAt);
    };
}

// Frames from the start of the routine (in an Update) to its resumption; none within 300.
std::optional<int> framesToResume(const WaitCase& c) {
    Engine engine;
    std::optional<std::uint64_t> resumedAt;
    Launcher* launcher = nullptr;
    engine.scenes().registerScene("Main", [&](Scene& scene) {
        // Runs inside the first step, which sets the launcher pointer before it is read below. The
        // scene is never replaced, so the pointer stays valid.
        launcher = &scene.createObject("Launcher").AddComponent<Launcher>([&] {
            return c.routine(engine.time(), resumedAt);
        });
    });
    engine.scenes().LoadScene("Main");
    engine.time().setTimeScale(c.timeScale);
    // Five seconds of frames, well over the longest wait expected to end, which takes 61.
    for (int i = 0; i < 300 && !resumedAt; ++i) {
        engine.step();
    }
    if (!resumedAt) {
        return std::nullopt;
    }
    return static_cast<int>(*resumedAt - launcher->launchedAt);
}

TEST(RoutineWaitTest, ResumeWhenTheirWaitIsOver) {
    // Half a second is 30 frames. At half speed each frame adds only 1/120 s of game time, so it
    // takes 60, while real seconds ignore the scale. An end-of-frame wait resumes in the frame
    // that started it, and a condition that is already true still waits one frame.
    const WaitCase cases[] = {
        {"next frame", waitingFor(NextFrame{}), 1.0f, 1},
        {"next frame with time stopped", waitingFor(NextFrame{}), 0.0f, 1},
        {"end of frame", waitingFor(EndOfFrame{}), 1.0f, 0},
        {"until a condition", waitingFor(WaitUntil{[] { return true; }}), 1.0f, 1},
        {"scaled seconds", waitingFor(WaitForSeconds{0.5f}), 1.0f, 30, 1},
        {"scaled seconds at half speed", waitingFor(WaitForSeconds{0.5f}), 0.5f, 60, 1},
        {"scaled seconds with time stopped", waitingFor(WaitForSeconds{0.5f}), 0.0f, std::nullopt},
        {"real seconds with time stopped", waitingFor(WaitForSecondsRealtime{0.5f}), 0.0f, 30, 1},
        {"real seconds at double speed", waitingFor(WaitForSecondsRealtime{0.5f}), 2.0f, 30, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<int> frames = framesToResume(c);
        // A case without a frame count expects the routine never to resume, so there is no number
        // to compare.
        if (!c.framesToResume) {
            EXPECT_EQ(frames, std::nullopt);
            continue;
        }
        ASSERT_TRUE(frames.has_value());
        // Resuming early is never allowed; slack only widens the late side, so 30 with a slack of
        // 1 accepts 30 or 31.
        EXPECT_GE(*frames, *c.framesToResume);
        EXPECT_LE(*frames, *c.framesToResume + c.slack);
    }
}

TEST_F(EngineTimeTest, RoutinesStopWithTheirComponentOrObject) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& parent, Host& host)> stop;
    };
    // None of these destroys the parent, which is why it can be used again after the stop.
    const Case cases[] = {
        {"component destroyed", [](Engine& e, GameObject&, Host& host) { e.Destroy(host); }},
        {"object destroyed",
         [](Engine& e, GameObject&, Host& host) { e.Destroy(host.gameObject()); }},
        {"object deactivated",
         [](Engine&, GameObject&, Host& host) { host.gameObject().SetActive(false); }},
        {"parent deactivated", [](Engine&, GameObject& parent, Host&) { parent.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = spawn("Parent");
        GameObject& child = parent.createChild("Child");
        Ref<GameObject> childRef(&child);
        Host& host = child.AddComponent<Host>();
        int frames = 0;
        bool released = false;
        host.StartCoroutine(countFrames(&frames, &released));
        run(3);
        ASSERT_EQ(frames, 3);

        c.stop(engine_, parent, host);
        run(3);
        // Both are switched back on because a routine that was merely paused by deactivation would
        // start counting again here.
        parent.SetActive(true);
        // The child no longer exists in the case that destroyed it.
        if (childRef) {
            childRef->SetActive(true);
        }
        run(3);
        EXPECT_EQ(frames, 3) << "not even in the frame it was stopped, nor once reactivated";
        EXPECT_TRUE(released);
        // The owner being gone or inactive is not enough; the engine must drop its entry for the
        // routine too.
        EXPECT_EQ(engine_.routines().size(), 0u);
        engine_.Destroy(parent);
        engine_.step();
    }
}

Routine waitTwoSeconds(std::vector<std::string>* log, bool* released) {
    Sentinel sentinel{released};
    log->push_back("inner starts");
    co_await WaitForSeconds{2.0f};
    log->push_back("inner ends");
}

Routine awaitInner(std::vector<std::string>* log, bool* innerReleased, bool* outerReleased) {
    Sentinel sentinel{outerReleased};
    log->push_back("outer starts");
    // Awaiting a routine starts it at once and suspends this one until it ends.
    co_await waitTwoSeconds(log, innerReleased);
    log->push_back("outer resumes");
    co_await NextFrame{};
    log->push_back("outer ends");
}

TEST_F(EngineTimeTest, ARoutineAwaitingAnotherResumesWhenThatOneEnds) {
    Host& host = spawn("Host").AddComponent<Host>();
    std::vector<std::string> log;
    bool innerReleased = false;
    bool outerReleased = false;
    host.StartCoroutine(awaitInner(&log, &innerReleased, &outerReleased));
    // No frame has run yet: StartCoroutine itself carries the routine, and the inner one it
    // awaits, up to the first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"outer starts", "inner starts"}));
    run(60);
    EXPECT_EQ(log.size(), 2u) << "the inner wait is not over after one second";
    // 121 frames in all: 120 for the two seconds and one for rounding in the clock.
    run(61);
    // The outer routine goes on in the frame where the inner one ends. Its own NextFrame is still
    // pending, so "outer ends" must not be there yet.
    EXPECT_EQ(log, (std::vector<std::string>{"outer starts", "inner starts", "inner ends",
                                             "outer resumes"}));
    EXPECT_TRUE(innerReleased);
    run(1);
    EXPECT_EQ(log.back(), "outer ends");
    EXPECT_TRUE(outerReleased);

    // Stopped while the inner routine waits: both are released.
    innerReleased = outerReleased = false;
    log.clear();
    host.StartCoroutine(awaitInner(&log, &innerReleased, &outerReleased));
    // Only the outer routine was started on the host, so stopping it has to destroy the inner
    // frame along with it.
    host.StopAllCoroutines();
    EXPECT_TRUE(innerReleased);
    EXPECT_TRUE(outerReleased);
    EXPECT_EQ(engine_.routines().size(), 0u);
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

// The flags are held by the parameters and again by each condition's copy, all of them within the
// coroutine frame; the references go when that frame does.
Routine waitOnSharedFlags(std::shared_ptr<bool> first, std::shared_ptr<bool> second, int* stage) {
    WaitUntil firstSet{[first] { return *first; }};
    co_await firstSet;
    *stage = 1;
    WaitUntil secondSet{[second] { return *second; }};
    co_await secondSet;
    *stage = 2;
}

// Conditions that own what they test, as a routine waiting on an outside service's answer does.
TEST_F(EngineTimeTest, WaitUntilConditionsOwningTheirStateAreReleasedCleanly) {
    Host& host = spawn("Host").AddComponent<Host>();
    auto first = std::make_shared<bool>(false);
    auto second = std::make_shared<bool>(false);
    int stage = 0;
    host.StartCoroutine(waitOnSharedFlags(first, second, &stage));
    // While the flag is false, the condition is tested without the routine moving on.
    run(2);
    EXPECT_EQ(stage, 0);
    *first = true;
    run(2);
    EXPECT_EQ(stage, 1);
    *second = true;
    run(2);
    EXPECT_EQ(stage, 2);
    // One owner left means that each copy was released exactly once: a leaked condition would
    // leave the count higher, a double release lower.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(second.use_count(), 1);
}

}  // namespace
}  // namespace cs
