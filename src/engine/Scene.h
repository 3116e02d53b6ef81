#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

class Engine;
class GameObject;

// One loaded scene: its root objects, in the order they were created.
class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return *engine_; }

    // A new root object (active, untagged).
    GameObject& createObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // An object by name, or by path "A/B/C" from a root.
    GameObject* find(std::string_view nameOrPath, bool includeInactive) const;

  private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    void adoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> releaseRoot(GameObject& object);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace cs
