/*
 * Keeps the object tree, in which each node owns its children and components and refers back to
 * its parent and scene by plain pointers. Moving a node takes a release from the old owner and an
 * adoption by the new one. Changes of the active flag reach Lifecycle only when the ancestors are
 * active and the engine is not deferring callbacks.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/ObjectNames.h"
#include "engine/Scene.h"

namespace cs {

GameObject::GameObject(Engine& engine, std::string name)
    : Object(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go first, while this object still exists for them to ask about.
    children_.clear();
    // Left to member destruction the order would be reversed, as components_ is declared after
    // children_.
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    bool parentActive = parent_ == nullptr || parent_->activeInHierarchy();
    bool deferred = engine().lifecycleDeferred();
    // Deactivation runs before the flag drops and activation after it rises, so
    // activeInHierarchy() is true as either begins. Under an inactive parent only the flag
    // changes.
    if (!active && parentActive && !deferred) {
        Lifecycle::deactivate(*this);
    }
    activeSelf_ = active;
    if (active && parentActive && !deferred) {
        Lifecycle::activate(*this);
    }
}

GameObject& GameObject::createChild(std::string name) {
    auto child = std::make_unique<GameObject>(engine(), std::move(name));
    GameObject& ref = *child;
    adoptChild(std::move(child));
    return ref;
}

void GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    children_.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::releaseChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) {
        return;
    }
    // The walk starts at newParent itself, so an object cannot become its own parent either. Such
    // a cycle would cut the subtree off from its scene and leave it owning itself.
    for (GameObject* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            engine().log("engine: cannot move \"" + name_ + "\" under its own descendant");
            return;
        }
    }
    // The pose is read before the move, since the same local values mean another world pose under
    // another parent.
    Mat4 world = transform_.localToWorld();
    Vec3 worldPosition = world.transformPoint({});
    Quat worldRotation = transform_.rotation();
    // self keeps the object alive between the two owners; letting it go would destroy this object
    // in the middle of its own call.
    std::unique_ptr<GameObject> self =
        parent_ != nullptr ? parent_->releaseChild(*this) : scene_->releaseRoot(*this);
    if (newParent != nullptr) {
        newParent->adoptChild(std::move(self));
    } else {
        // releaseChild clears only parent_, so scene_ still names the scene in which a former
        // child becomes a root.
        Scene* scene = scene_;
        scene->adoptRoot(std::move(self));
    }
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
}

// For "A/B", A must be a direct child, but B is then searched as a bare name and may lie deeper
// below A. If the first A has no B, the next child named A is tried. A bare name prefers direct
// children, then goes depth first.
GameObject* GameObject::findChild(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ == head) {
            if (slash == std::string_view::npos) {
                return child.get();
            }
            if (GameObject* found = child->findChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    if (slash != std::string_view::npos) {
        return nullptr;
    }
    for (const auto& child : children_) {
        if (GameObject* found = child->findChild(path)) {
            return found;
        }
    }
    return nullptr;
}

std::string GameObject::path() const {
    return parent_ != nullptr ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::holdsComponentOfType(const std::type_info& type) const {
    return std::any_of(components_.begin(), components_.end(), [&](const auto& c) {
        const Component& held = *c;
        return !held.destroyPending() && typeid(held) == type;
    });
}

std::string GameObject::componentName(const std::type_info& type) const {
    return typeName(type) + " on " + path();
}

void GameObject::adoptComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Stored before waking, so code that runs during the wake can already find the component
    // through GetComponent.
    components_.push_back(std::move(component));
    if (!engine().lifecycleDeferred()) {
        Lifecycle::wake(ref);
    }
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->setSceneRecursive(scene);
    }
}

void GameObject::markDestroyPendingRecursive() {
    markDestroyPending();
    for (auto& c : components_) {
        c->markDestroyPending();
    }
    for (auto& child : children_) {
        child->markDestroyPendingRecursive();
    }
}

}  // namespace cs
