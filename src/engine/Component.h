#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace cs {

class GameObject;
class Transform;
class Collider;
struct RenderTexture;

// A behaviour attached to a game object, driven by the engine's callbacks (docs/engine.md gives
// their order in a frame). Derive through Behaviour<T> so templates can be copied.
class Component : public Object {
  public:
    explicit Component(GameObject& owner);
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Whether this component's Start has run.
    bool started() const { return started_; }

    // Calls `action` after `seconds` of scaled time, under `name`; held while the time scale is 0,
    // dropped when this component is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Runs a routine owned by this component, at once up to its first wait. It stops when this
    // component is destroyed or its object is deactivated.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    virtual std::unique_ptr<Component> clone(GameObject& owner) const = 0;

    // Callbacks, in the order the engine first calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // False for a component with none of FixedUpdate, Update and LateUpdate: the engine's frame
    // passes leave it out. Behaviour<T> answers for T.
    virtual bool hasFrameCallbacks() const { return true; }
    // After its camera rendered: write `destination` from `source`. Only cameras' components
    // that say they have this hook take part.
    virtual bool hasRenderImageHook() const { return false; }
    virtual void OnRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  protected:
    void rebind(GameObject& owner) { owner_ = &owner; }

  private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;

    GameObject* owner_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable issued and not yet undone by OnDisable
    bool started_ = false;
    std::size_t engineSlot_ = 0;
    std::size_t liveSlot_ = 0;  // place in the engine's list of live components
};

// The base game components derive from: Behaviour<MyComponent>.
template <class Derived, class Base = Component>
class Behaviour : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone(GameObject& owner) const override {
        auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        copy->rebind(owner);
        return copy;
    }
    bool hasFrameCallbacks() const override {
        using Inherited = void (Component::*)();
        return !std::is_same_v<decltype(&Derived::FixedUpdate), Inherited> ||
               !std::is_same_v<decltype(&Derived::Update), Inherited> ||
               !std::is_same_v<decltype(&Derived::LateUpdate), Inherited>;
    }
};

}  // namespace cs
