#pragma once

namespace cs {

class Component;
class GameObject;

// The activation rules every component follows: Awake once when its object is first active,
// OnEnable / OnDisable as it becomes live or stops being live, Start queued for the next frame.
class Lifecycle {
  public:
    // `object` has just become active in the hierarchy: wake and enable what it holds.
    static void activate(GameObject& object);
    // `object` is about to stop being active in the hierarchy.
    static void deactivate(GameObject& object);
    // A component just added to (or enabled on) an object that is active.
    static void wake(Component& component);
    static void disable(Component& component);
    // OnDisable (if live) and OnDestroy (if awoken) of everything below `object`.
    static void destroyTree(GameObject& object);
    static void destroyComponent(Component& component);
};

}  // namespace cs
