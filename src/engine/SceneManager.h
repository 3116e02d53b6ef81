#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace cs {

class Engine;
class GameObject;

// Fills a freshly created scene with its objects, components and references.
using SceneBuilder = std::function<void(Scene&)>;

// A background load: `progress` runs 0 to 1, and the scene switches a frame after it is done.
struct AsyncLoad {
    float progress = 0;
    bool isDone = false;
};

// The scene table and the running scene. A change of scene, asked for at any time, happens at
// the end of the frame; a background load switches a few frames later.
class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Build positions follow the order of registration, from 0.
    void registerScene(std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(table_.size()); }
    int buildIndexOf(std::string_view name) const;  // -1 when absent

    // A missing name or position is logged in one line and changes nothing (false).
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(std::string_view name);
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(int buildIndex);
    void ReloadScene();

    Scene* activeScene() const { return active_.get(); }
    const std::string& activeSceneName() const;
    // Objects kept alive across scene changes live here.
    Scene& persistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject& object);

    // Active objects only, searched in the running scene, then in the persistent one.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    void forEachRoot(const std::function<void(GameObject&)>& visit) const;

    // Engine hooks: advance background loads (each frame) and switch scene (end of frame).
    void advanceBackgroundLoads();
    void applyPendingChange();
    bool changePending() const { return pendingIndex_ >= 0; }

  private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Background {
        int index;
        std::shared_ptr<AsyncLoad> load;
        int framesLeft;
    };
    bool requestAt(int index);
    void unloadActive();
    void buildScene(int index);

    Engine& engine_;
    std::vector<Entry> table_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingIndex_ = -1;
    std::vector<Background> background_;
    const std::string noScene_;  // the name while no scene is active
};

template <class T>
T* SceneManager::findObjectOfType() const {
    T* found = nullptr;
    forEachRoot([&](GameObject& root) {
        if (found == nullptr) {
            found = root.GetComponentInChildren<T>(false);
        }
    });
    return found;
}

}  // namespace cs
