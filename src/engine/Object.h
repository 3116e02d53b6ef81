#pragma once

#include <cstddef>
#include <string>

#include "engine/Assert.h"
#include "engine/ObjectTable.h"

namespace cs {

class Engine;

// Base of everything a scene holds (game objects and their components): an identity in the
// engine's object table, so references to it read as none once it is destroyed.
class Object {
  public:
    explicit Object(Engine& engine);
    // A copy (a template's instance) is a new object with its own identity.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Engine& engine() const { return *engine_; }
    ObjectId id() const { return id_; }
    // Destroy was asked for; the object goes away at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Called as the object is destroyed: debug builds keep its name for stale references to it.
    void rememberName() const;

  protected:
    void markDestroyPending() { destroyPending_ = true; }

  private:
    Engine* engine_;
    ObjectId id_;
    bool destroyPending_ = false;
};

// A reference that reads as none once its object is destroyed (or was never set).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* object);         // NOLINT: implicit, like assigning a pointer
    Ref(std::nullptr_t) {}  // NOLINT

    T* get() const;
    // Dereferencing a Ref whose object is gone (or was never set) asserts in debug builds.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* checked() const;

    const ObjectTable* table_ = nullptr;
    ObjectId id_;
};

const ObjectTable& objectTableOf(const Engine& engine);

template <class T>
Ref<T>::Ref(T* object) {
    if (object != nullptr) {
        table_ = &objectTableOf(object->engine());
        id_ = object->id();
    }
}

template <class T>
T* Ref<T>::get() const {
    if (table_ == nullptr) {
        return nullptr;
    }
    return static_cast<T*>(table_->get(id_));
}

template <class T>
T* Ref<T>::checked() const {
    T* object = get();
    CARSTUNTS_ASSERT(object != nullptr, "dereferenced a Ref whose object is gone",
                     table_ != nullptr ? table_->nameOf(id_) : std::string("never set"));
    return object;
}

}  // namespace cs
