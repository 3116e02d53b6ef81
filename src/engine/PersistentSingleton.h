#pragma once

#include "engine/Engine.h"

namespace cs {

// The registration of a long-lived manager of type T: one per engine.
template <class T>
struct SingletonRegistration {
    Ref<T> instance;
};

// The shape every long-lived manager shares: the first one created registers itself and
// survives scene changes; a later one destroys its own object; Instance() finds one in the loaded
// scenes when none is registered. A destroyed manager reads as none.
template <class T>
class PersistentSingleton {
  public:
    // Call when `self` is created. False for a duplicate, whose object is then destroyed.
    static bool registerAtCreation(T& self) {
        auto& registration = self.engine().template global<SingletonRegistration<T>>();
        if (registration.instance && registration.instance.get() != &self) {
            self.engine().Destroy(self.gameObject());
            return false;
        }
        adopt(self);
        return true;
    }

    // Registers `self` whatever was registered before (a manager that claims the slot later).
    static void adopt(T& self) {
        self.engine().template global<SingletonRegistration<T>>().instance = &self;
        self.engine().scenes().DontDestroyOnLoad(self.gameObject());
    }

    static T* registered(Engine& engine) {
        return engine.global<SingletonRegistration<T>>().instance.get();
    }

    // The registered manager; else one found among the loaded scenes, then registered and kept
    // alive; else none.
    static T* Instance(Engine& engine) {
        if (T* current = registered(engine)) {
            return current;
        }
        T* found = engine.scenes().findObjectOfType<T>();
        if (found != nullptr) {
            adopt(*found);
        }
        return found;
    }
};

}  // namespace cs
