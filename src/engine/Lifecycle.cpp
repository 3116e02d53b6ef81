/*
 * Drives a component's callbacks from its awoken_, live_ and started_ flags. Activation reaches an
 * object's components before its children, while deactivation and destruction take the children
 * first. wake and disable change live_ and tell the engine before they run the callback, so a
 * nested call made from that callback already sees the new state.
 */
#include "engine/Lifecycle.h"

#include "engine/Engine.h"

namespace cs {

void Lifecycle::wake(Component& component) {
    GameObject& object = component.gameObject();
    if (component.destroyPending() || !object.activeInHierarchy()) {
        return;
    }
    // Set before the call, so an Awake that leads back here does not run twice.
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have disabled, deactivated or destroyed the component, so everything is checked
    // again.
    if (component.enabled_ && !component.live_ && !component.destroyPending() &&
        object.activeInHierarchy()) {
        component.live_ = true;
        component.engine().noteLive(component);
        component.OnEnable();
        if (!component.started_) {
            component.engine().queueStart(component);
        }
    }
}

void Lifecycle::disable(Component& component) {
    if (!component.live_) {
        return;
    }
    component.live_ = false;
    component.engine().noteNotLive(component);
    component.OnDisable();
}

void Lifecycle::activate(GameObject& object) {
    if (object.destroyPending()) {
        return;
    }
    // Components may add components or children while waking: walk by index.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        wake(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        // Asked again for each child, since a waking component may have deactivated this object.
        if (child.activeSelf_ && object.activeInHierarchy()) {
            activate(child);
        }
    }
}

void Lifecycle::deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) {
            deactivate(child);
        }
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        disable(component);
        component.StopAllCoroutines();
    }
}

void Lifecycle::destroyComponent(Component& component) {
    component.rememberName();
    disable(component);
    component.StopAllCoroutines();
    component.CancelInvoke();
    // A component that never awoke gets no OnDestroy, and clearing the flag first keeps a repeated
    // call from running it twice.
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
}

void Lifecycle::destroyTree(GameObject& object) {
    object.rememberName();
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        destroyTree(*object.children_[i]);
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        destroyComponent(*object.components_[i]);
    }
}

}  // namespace cs
