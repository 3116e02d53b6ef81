/*
 * Builds the engine's services and runs them one frame at a time. Components are tracked by raw
 * pointer in slot vectors; removal writes null, so a pass walking a vector by index keeps its
 * place, and the gaps are closed at the end of the frame. Newly enabled components wait in a start
 * queue and get frame callbacks only after their Start. Destruction has two phases: Destroy marks
 * and queues, then the end of step takes the objects apart and frees them.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/Physics.h"

namespace cs {

// A frame rate of zero or below falls back to 60, so the step is 1/60 second instead of an
// infinite or negative one.
Engine::Engine(EngineOptions options)
    : time_(1.0 / (options.framesPerSecond > 0 ? options.framesPerSecond : 60.0)),
      random_(options.seed),
      app_(transcript_, options.dataPath),
      routines_(time_, transcript_),
      physics_(std::make_unique<PhysicsWorld>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
    // The callbacks installed here capture this, which stays valid because the engine can be
    // neither copied nor moved.
    transcript_.setClock([this] { return time_.realtimeSinceStartup(); });
    transcript_.setEcho(options.echo);
    auto backend = options.saveBackend ? std::move(options.saveBackend) : makeMemoryBackend();
    preferences_ = std::make_unique<PreferenceStore>(
        std::move(backend), [this](std::string line) { log(std::move(line)); });
    preferences_->setWriteObserver([this](const std::string& key, const PreferenceValue& value,
                                          PreferenceStore::WriteOutcome outcome) {
        if (outcome == PreferenceStore::WriteOutcome::Committed) {
            transcript_.record(TranscriptKind::Store, key + " " + describeValue(value));
        } else {
            transcript_.record(TranscriptKind::StoreRefused, key);
        }
    });
}

Engine::~Engine() {
    // Scenes go first, while every service their components may call still exists; their
    // components get OnDisable and OnDestroy as on any unload.
    scenes_->forEachRoot([](GameObject& root) { Lifecycle::destroyTree(root); });
    // The component lists and globals_ are declared after scenes_, so they would be destroyed
    // before it; resetting here frees the scenes while those members still exist.
    scenes_.reset();
}

void Engine::registerComponent(Component& component) {
    component.engineSlot_ = components_.size();
    components_.push_back(&component);
}

void Engine::unregisterComponent(Component& component) {
    // The slot must hold this very component; a stale slot number then cannot clear another
    // component's entry.
    if (component.engineSlot_ < components_.size() &&
        components_[component.engineSlot_] == &component) {
        components_[component.engineSlot_] = nullptr;
        ++freeComponentSlots_;
    }
    noteNotLive(component);
    std::erase(startQueue_, &component);
    // runStarts may be walking starting_ by index at this moment, so the entry is nulled there,
    // while startQueue_ can simply shrink.
    std::replace(starting_.begin(), starting_.end(), &component, static_cast<Component*>(nullptr));
}

void Engine::noteLive(Component& component) {
    if (!component.hasFrameCallbacks()) {
        return;
    }
    component.liveSlot_ = live_.size();
    live_.push_back(&component);
}

void Engine::noteNotLive(Component& component) {
    // A second call finds null or another component in the slot and does nothing, so the free
    // count does not rise twice.
    if (component.liveSlot_ < live_.size() && live_[component.liveSlot_] == &component) {
        live_[component.liveSlot_] = nullptr;
        ++freeLiveSlots_;
    }
}

void Engine::compactComponents() {
    // Survivors slide down in order, which keeps the callback order: [A, null, B] becomes [A, B],
    // and B's slot goes from 2 to 1.
    if (freeLiveSlots_ > 0) {
        std::size_t kept = 0;
        for (Component* component : live_) {
            if (component != nullptr) {
                component->liveSlot_ = kept;
                live_[kept++] = component;
            }
        }
        live_.resize(kept);
        freeLiveSlots_ = 0;
    }
    if (freeComponentSlots_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : components_) {
        if (component != nullptr) {
            component->engineSlot_ = kept;
            components_[kept++] = component;
        }
    }
    components_.resize(kept);
    freeComponentSlots_ = 0;
}

template <class Fn>
void Engine::forEachLiveComponent(Fn&& fn) {
    // Components enabled during the pass wait for their Start, so they are not visited.
    std::size_t count = live_.size();
    // Indexing is needed here: a callback may enable a component, and the push_back in noteLive
    // can then reallocate live_ and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        // live_: enabled on an object active in the hierarchy (OnEnable ran, OnDisable did not).
        if (component != nullptr && component->live_ && component->started_ &&
            !component->destroyPending()) {
            fn(*component);
        }
    }
}

void Engine::runStarts() {
    if (startQueue_.empty()) {
        return;
    }
    // The swap leaves startQueue_ empty for components queued by a Start below; they wait for the
    // next run. An entry that fails the check in the loop is dropped, so it needs a new queueStart
    // to get its Start.
    starting_.swap(startQueue_);
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        if (component != nullptr && !component->started_ && !component->destroyPending() &&
            component->isActiveAndEnabled()) {
            // Set before the call, so code running inside Start already sees the component as
            // started.
            component->started_ = true;
            component->Start();
        }
    }
    starting_.clear();
}

void Engine::runFixedStep() {
    forEachLiveComponent([](Component& c) { c.FixedUpdate(); });
    physics_->simulate();
}

// Starts come before the update passes, so a component started in this frame can also get its
// first Update in it. Destruction and the scene change wait until callbacks and rendering are
// over, and compaction comes last because it moves the slots that a pass would be indexing.
void Engine::step() {
    time_.beginFrame();
    mainThread_.deliver();
    runStarts();
    scenes_->advanceBackgroundLoads();
    // stepsFor is asked once, so the number of steps is settled before the first FixedUpdate; a
    // count of zero runs none.
    for (int steps = physics_->stepsFor(time_.deltaTime()); steps > 0; --steps) {
        runFixedStep();
    }
    forEachLiveComponent([](Component& c) { c.Update(); });
    routines_.resumeAfterUpdate();
    delayedCalls_.run(time_.time());
    forEachLiveComponent([](Component& c) { c.LateUpdate(); });
    rendering_.render();
    routines_.resumeEndOfFrame();
    destroyPendingObjects();
    scenes_->applyPendingChange();
    compactComponents();
}

void Engine::Destroy(GameObject& object) {
    // Marking covers the whole subtree, so destroying a child after its parent in the same frame
    // stops here and queues nothing.
    if (object.destroyPending()) {
        return;
    }
    object.markDestroyPendingRecursive();
    destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending()) {
        return;
    }
    component.markDestroyPending();
    destroyQueue_.emplace_back(&component);
}

void Engine::destroyPendingObjects() {
    // Destroying may queue more (OnDestroy destroying others): run until none is left.
    // The two lists trade places and keep their memory: a destroy takes none from the heap.
    while (!destroyQueue_.empty()) {
        destroying_.swap(destroyQueue_);
        for (const Ref<Object>& ref : destroying_) {
            Object* object = ref.get();
            if (object == nullptr) {
                continue;
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                // The tree is taken apart while still attached to its parent or scene. Only then
                // does ownership move into owned, which frees the object at the end of this block.
                Lifecycle::destroyTree(*gameObject);
                std::unique_ptr<GameObject> owned =
                    gameObject->parent() != nullptr
                        ? gameObject->parent()->releaseChild(*gameObject)
                        : gameObject->scene()->releaseRoot(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                Lifecycle::destroyComponent(*component);
                auto& list = component->gameObject().components_;
                // Erasing the owning pointer frees the component, so it must not be touched after
                // this line.
                std::erase_if(list, [&](const auto& c) { return c.get() == component; });
            }
        }
        destroying_.clear();
    }
}

// Relies on the caller having raised deferLifecycle_: adoptComponent would otherwise wake each
// cloned component while the tree is still half built.
std::unique_ptr<GameObject> Engine::cloneTree(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(*this, original.name());
    copy->setTag(original.tag());
    copy->SetActive(original.activeSelf());
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalRotation(original.transform().localRotation());
    copy->transform().setLocalScale(original.transform().localScale());
    for (const auto& component : original.components()) {
        copy->adoptComponent(component->clone(*copy));
    }
    for (const auto& child : original.children()) {
        copy->adoptChild(cloneTree(*child));
    }
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                                GameObject* parent) {
    // A count instead of a flag lets this nest: inside a scene being built it goes from 1 to 2 and
    // back to 1, so the lifecycle stays deferred.
    ++deferLifecycle_;
    std::unique_ptr<GameObject> copy = cloneTree(original);
    --deferLifecycle_;
    GameObject& ref = *copy;
    if (parent != nullptr) {
        parent->adoptChild(std::move(copy));
    } else {
        scenes_->activeScene() != nullptr ? scenes_->activeScene()->adoptRoot(std::move(copy))
                                          : scenes_->persistentScene().adoptRoot(std::move(copy));
    }
    // The pose is set after adoption, because the parent affects which local values give this
    // world position, and before activation, so the components wake up in their final place.
    ref.transform().setPosition(position);
    ref.transform().setRotation(rotation);
    if (ref.activeInHierarchy() && !lifecycleDeferred()) {
        Lifecycle::activate(ref);
    }
    return ref;
}

}  // namespace cs
