#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Assert.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace cs {

class Scene;

// A named, tagged node of a scene: a transform, child objects and components.
class GameObject : public Object {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Activating runs Awake (once) and OnEnable of the components that become active;
    // deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Creates a child (active, untagged) under this object.
    GameObject& createChild(std::string name);
    // Moves this object under `newParent` (nullptr: a root of its scene), keeping its world pose.
    void setParent(GameObject* newParent);
    // A descendant by name, or by path "A/B/C" below this object; inactive ones included.
    GameObject* findChild(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string path() const;

    // An object holds one component of a type: adding a second asserts in debug builds (release
    // builds add it after the first, which GetComponent keeps finding).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        CARSTUNTS_ASSERT(!holdsComponentOfType(typeid(T)), "a second component of one type added",
                         componentName(typeid(T)));
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *component;
        adoptComponent(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Engine;
    void adoptComponent(std::unique_ptr<Component> component);
    void adoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> releaseChild(GameObject& child);
    void setSceneRecursive(Scene* scene);
    void markDestroyPendingRecursive();
    // Whether a component of exactly this type (not one derived from it) is on this object and
    // not being destroyed.
    bool holdsComponentOfType(const std::type_info& type) const;
    std::string componentName(const std::type_info& type) const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    for (const auto& child : children_) {
        child->GetComponentsInChildren(out, includeInactive);
    }
}

}  // namespace cs
