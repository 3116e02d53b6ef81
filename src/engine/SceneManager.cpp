/*
 * Keeps the table of scenes that can be built, the running scene and a persistent scene that
 * outlives changes. A request only notes a table position; the switch happens when the engine
 * applies it, which destroys the old scene, runs the new one's builder and then activates its
 * roots. Background loads count down frames and end in the same pending position. Lookups go
 * through the running scene first, then the persistent one.
 */
#include "engine/SceneManager.h"

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/Lifecycle.h"

namespace cs {

namespace {
constexpr int kBackgroundLoadFrames = 3;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

// The persistent scene gets position -1 because it has no entry in the table and cannot be loaded.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, kPersistentSceneName, -1)) {}

SceneManager::~SceneManager() = default;

// Names must be unique, as buildIndexOf() stops at the first match. The place in the table is the
// build position, so entries must not be reordered.
void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    CARSTUNTS_ASSERT(buildIndexOf(name) < 0, "a second scene registered under one name", name);
    table_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SceneManager::requestAt(int index) {
    if (index < 0 || index >= sceneCount()) {
        engine_.log("scene: no scene at build position " + std::to_string(index));
        return false;
    }
    // There is a single slot: the last valid request before the change is applied wins, and a bad
    // one leaves an earlier request standing.
    pendingIndex_ = index;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_.log("scene: no scene named \"" + std::string(name) + "\" in the build");
        return false;
    }
    return requestAt(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    return requestAt(buildIndex);
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        engine_.log("scene: no scene named \"" + std::string(name) + "\" in the build");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        engine_.log("scene: no scene at build position " + std::to_string(buildIndex));
        return nullptr;
    }
    auto load = std::make_shared<AsyncLoad>();
    // The queue and the caller share one AsyncLoad, so the caller sees the progress through its
    // const pointer without asking again.
    background_.push_back({buildIndex, load, kBackgroundLoadFrames});
    return load;
}

// Does nothing while no scene is active.
void SceneManager::ReloadScene() {
    if (active_ != nullptr && active_->buildIndex() >= 0) {
        requestAt(active_->buildIndex());
    }
}

const std::string& SceneManager::activeSceneName() const {
    return active_ ? active_->name() : noScene_;
}

// Moves the whole tree the object belongs to, since a scene owns only roots. An object without a
// scene, or already in the persistent one, stays as it is.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    Scene* from = root->scene();
    if (from == nullptr || from == persistent_.get()) {
        return;
    }
    persistent_->adoptRoot(from->releaseRoot(*root));
}

void SceneManager::forEachRoot(const std::function<void(GameObject&)>& visit) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (scene == nullptr) {
            continue;
        }
        // Walks by index and rereads the size, so a visit that adds roots does not break the loop;
        // the added ones are visited too.
        for (std::size_t i = 0; i < scene->roots().size(); ++i) {
            visit(*scene->roots()[i]);
        }
    }
}

GameObject* SceneManager::find(std::string_view nameOrPath) const {
    GameObject* found = active_ ? active_->find(nameOrPath, false) : nullptr;
    return found != nullptr ? found : persistent_->find(nameOrPath, false);
}

GameObject* SceneManager::findIncludingInactive(std::string_view nameOrPath) const {
    GameObject* found = active_ ? active_->find(nameOrPath, true) : nullptr;
    return found != nullptr ? found : persistent_->find(nameOrPath, true);
}

namespace {
// Checking activeSelf() is enough: the walk starts at a root and stops at an inactive object, so
// everything reached has only active ancestors.
void collectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.activeSelf() || object.destroyPending()) {
        return;
    }
    if (object.compareTag(tag)) {
        out.push_back(&object);
    }
    for (const auto& child : object.children()) {
        collectTagged(*child, tag, out);
    }
}

// The first that collectTagged would collect, found without a list.
GameObject* firstTagged(GameObject& object, std::string_view tag) {
    if (!object.activeSelf() || object.destroyPending()) {
        return nullptr;
    }
    if (object.compareTag(tag)) {
        return &object;
    }
    for (const auto& child : object.children()) {
        if (GameObject* found = firstTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

std::vector<GameObject*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    forEachRoot([&](GameObject& root) { collectTagged(root, tag, found); });
    return found;
}

// Must keep the order of forEachRoot(), so that the result equals the first entry of
// findAllWithTag().
GameObject* SceneManager::findWithTag(std::string_view tag) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        if (scene == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < scene->roots().size(); ++i) {
            if (GameObject* found = firstTagged(*scene->roots()[i], tag)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneManager::advanceBackgroundLoads() {
    for (auto& entry : background_) {
        if (entry.framesLeft > 0) {
            --entry.framesLeft;
            entry.load->progress = 0.9f *
                                   static_cast<float>(kBackgroundLoadFrames - entry.framesLeft) /
                                   kBackgroundLoadFrames;
        }
    }
    // The first finished load switches the scene; later ones wait their turn.
    if (!background_.empty() && background_.front().framesLeft == 0 && pendingIndex_ < 0) {
        // Copied out first, because the erase destroys the queue's entry while its index and
        // shared load are still needed.
        Background done = background_.front();
        background_.erase(background_.begin());
        done.load->progress = 1.0f;
        done.load->isDone = true;
        pendingIndex_ = done.index;
    }
}

void SceneManager::unloadActive() {
    if (active_ == nullptr) {
        return;
    }
    // The trees are destroyed while active_ still points to their scene. Nothing run from here may
    // add or remove roots of this scene, as that would break the loop.
    for (const auto& root : active_->roots()) {
        Lifecycle::destroyTree(*root);
    }
    active_.reset();
}

// The index must be in range; both ways of setting pendingIndex_ check it, and the table only
// grows. `entry` refers into the table, so a builder must not register scenes.
void SceneManager::buildScene(int index) {
    const Entry& entry = table_[static_cast<std::size_t>(index)];
    active_ = std::make_unique<Scene>(engine_, entry.name, index);
    engine_.transcript().record(TranscriptKind::Scene, "load " + entry.name);
    // Raised only while the builder runs. Activation follows below, so the first object to wake
    // finds all the roots the builder made.
    ++engine_.deferLifecycle_;
    entry.builder(*active_);
    --engine_.deferLifecycle_;
    // Waking may move roots away (a manager kept alive across scenes): walk a snapshot.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(active_->roots().size());
    for (const auto& root : active_->roots()) {
        roots.emplace_back(root.get());
    }
    for (const Ref<GameObject>& root : roots) {
        // Tested at each root's turn, since waking an earlier one may have changed it. Roots
        // created during waking are not in the snapshot and are not activated here.
        if (root && root->activeSelf()) {
            Lifecycle::activate(*root);
        }
    }
}

void SceneManager::applyPendingChange() {
    if (pendingIndex_ < 0) {
        return;
    }
    int index = pendingIndex_;
    // Cleared before the old scene goes and the new one wakes, so a scene change requested during
    // either is kept for the next call instead of being wiped.
    pendingIndex_ = -1;
    unloadActive();
    buildScene(index);
}

}  // namespace cs
