#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/AppServices.h"
#include "engine/Audio.h"
#include "engine/DelayedCalls.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/ObjectTable.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Rendering.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transcript.h"

namespace cs {

class PhysicsWorld;

struct EngineOptions {
    double framesPerSecond = 60.0;
    std::uint64_t seed = 0;
    // Where progress is kept; nothing means an in-memory store.
    std::unique_ptr<PreferenceBackend> saveBackend;
    std::filesystem::path dataPath;
    // Transcript lines are printed here as they happen (nullptr: kept in memory only).
    std::ostream* echo = nullptr;
};

// One running game: its objects, scenes, clocks, store and services. Nothing is shared between
// two engines, so every program-wide value of the game lives in one (see global<T>()).
class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame in the order docs/engine.md describes.
    void step();

    Transcript& transcript() { return transcript_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    SceneManager& scenes() { return *scenes_; }
    PreferenceStore& preferences() { return *preferences_; }
    Random& random() { return random_; }
    DeviceClock& clock() { return clock_; }
    LocalDateTime localNow() const { return clock_.now(time_.realtimeSinceStartup()); }
    Input& input() { return input_; }
    AudioSystem& audio() { return audio_; }
    RenderingSystem& rendering() { return rendering_; }
    AppServices& app() { return app_; }
    PhysicsWorld& physics() { return *physics_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }
    const ObjectTable& objects() const { return objects_; }

    // A diagnostic line for the platform log.
    void log(std::string line) { transcript_.log(std::move(line)); }

    // The destroyed object (and everything below it) goes at the end of this frame; from now
    // on it gets no callbacks but OnDisable and OnDestroy.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // A copy of `original` and everything below it, as a root of the running scene (or under
    // `parent`), placed at a world position and rotation; its components wake up at once.
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);

    // One value of type T for this engine, created on first use: where the game keeps what it
    // calls class-wide (static) values.
    template <class T>
    T& global();

    // While true, components added to objects wait for their Awake (a scene being built).
    bool lifecycleDeferred() const { return deferLifecycle_ > 0; }
    // Components whose OnEnable ran and whose Start is still to come.
    void queueStart(Component& component) { startQueue_.push_back(&component); }
    std::size_t componentCount() const { return components_.size() - freeComponentSlots_; }
    // Components enabled on active objects: the ones the frame calls (Lifecycle keeps the list).
    void noteLive(Component& component);
    void noteNotLive(Component& component);

    // A number never handed out before: transforms mark their changes with it.
    std::uint64_t nextTransformVersion() { return ++transformVersions_; }

  private:
    friend class Component;
    friend class SceneManager;
    friend const ObjectTable& objectTableOf(const Engine& engine);
    friend class Object;

    void registerComponent(Component& component);
    void unregisterComponent(Component& component);
    void runStarts();
    void runFixedStep();
    template <class Fn>
    void forEachLiveComponent(Fn&& fn);
    void destroyPendingObjects();
    std::unique_ptr<GameObject> cloneTree(const GameObject& original);
    void compactComponents();

    ObjectTable objects_;
    Transcript transcript_;
    Time time_;
    Random random_;
    DeviceClock clock_;
    Input input_;
    AudioSystem audio_;
    RenderingSystem rendering_;
    AppServices app_;
    MainThreadQueue mainThread_;
    DelayedCalls delayedCalls_;
    RoutineScheduler routines_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> components_;  // creation order; null where one was removed
    std::size_t freeComponentSlots_ = 0;
    // Enabled components with a frame callback, in order of enabling; null where one left.
    std::vector<Component*> live_;
    std::size_t freeLiveSlots_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<Component*> starting_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroying_;  // the queue being destroyed
    int deferLifecycle_ = 0;
    std::uint64_t transformVersions_ = 0;

    std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;
};

template <class T>
T& Engine::global() {
    auto& slot = globals_[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
}

}  // namespace cs
