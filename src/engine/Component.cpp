/*
 * Ties a component to its owner and to the engine's services. Construction registers it and
 * destruction unregisters it, while delayed calls and routines are handed to the engine with this
 * component as their owner.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Lifecycle.h"

namespace cs {

Component::Component(GameObject& owner) : Object(owner.engine()), owner_(&owner) {
    engine().registerComponent(*this);
}

// The run state is not copied, so a copy has yet to be woken or started. It keeps the original's
// owner until clone rebinds it.
Component::Component(const Component& other)
    : Object(other), owner_(other.owner_), enabled_(other.enabled_) {
    engine().registerComponent(*this);
}

Component::~Component() {
    engine().unregisterComponent(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // The flag is already stored, but no callbacks run while the lifecycle is deferred or the
    // object is inactive.
    if (engine().lifecycleDeferred() || !owner_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        Lifecycle::wake(*this);
    } else {
        Lifecycle::disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return live_ && owner_->activeInHierarchy();
}

void Component::Invoke(std::string name, float seconds, std::function<void()> action) {
    // A negative delay or NaN counts as 0.
    double due = engine().time().time() + (seconds > 0.0f ? seconds : 0.0f);
    engine().delayedCalls().schedule(*this, std::move(name), due, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    if (!name.empty()) {
        // An empty name means all of the owner's calls to DelayedCalls, so it is ignored here; the
        // overload below passes it on purpose.
        engine().delayedCalls().cancel(*this, name);
    }
}

void Component::CancelInvoke() {
    engine().delayedCalls().cancel(*this, {});
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().delayedCalls().pending(*this, name);
}

void Component::StartCoroutine(Routine routine) {
    if (destroyPending() || !owner_->activeInHierarchy()) {
        engine().log("engine: routine not started: \"" + owner_->name() + "\" is inactive");
        return;
    }
    engine().routines().start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    engine().routines().stopAll(*this);
}

}  // namespace cs
