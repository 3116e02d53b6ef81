/*
 * Owns the root objects of one scene and looks objects up by name or path. Roots enter through one
 * function and leave through another that hands ownership back, which lets a tree move between
 * scenes without being rebuilt.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace cs {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    roots_.clear();
}

GameObject& Scene::createObject(std::string name) {
    auto object = std::make_unique<GameObject>(*engine_, std::move(name));
    // Taken before the move: the pointer changes owner, but the object stays at its address.
    GameObject& ref = *object;
    adoptRoot(std::move(object));
    return ref;
}

// Clears the parent and points the whole tree at this scene, so it serves new objects and ones
// taken from another scene. The object must not be null.
void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    object->setSceneRecursive(this);
    roots_.push_back(std::move(object));
}

// The caller becomes the owner, and dropping the result destroys the object. Null when it is not a
// root here; the other roots keep their order.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

namespace {
bool visible(const GameObject& object, bool includeInactive) {
    return !object.destroyPending() && (includeInactive || object.activeInHierarchy());
}

// Depth first, a child before its own children. A match that is not visible is passed over, but
// the search still goes on below it.
GameObject* findBelow(const GameObject& root, std::string_view name, bool includeInactive) {
    for (const auto& child : root.children()) {
        if (child->name() == name && visible(*child, includeInactive)) {
            return child.get();
        }
        if (GameObject* found = findBelow(*child, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::find(std::string_view nameOrPath, bool includeInactive) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name() == head) {
                // For "A/B/C" the head is "A" and "B/C" is looked up below it. Roots may share a
                // name, so a miss under one goes on to the next.
                GameObject* found = root->findChild(nameOrPath.substr(slash + 1));
                if (found != nullptr && visible(*found, includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // All roots are tried before anything below them, so a root wins over a child of the same name
    // in an earlier root.
    for (const auto& root : roots_) {
        if (root->name() == nameOrPath && visible(*root, includeInactive)) {
            return root.get();
        }
    }
    for (const auto& root : roots_) {
        if (GameObject* found = findBelow(*root, nameOrPath, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace cs
