/*
 * Turns the contacts of a physics step into enter and exit calls on components. Each update
 * collects the touching pairs into a sorted list without duplicates, then compares it with the
 * list of the step before: a pair only in the new list has entered, one only in the old list has
 * left. Pairs are compared by object ids alone; the Refs beside them serve to reach the colliders
 * when the calls go out.
 */
#include "engine/TriggerContacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/PhysicsBody.h"

namespace cs {

namespace {

// Handlers may add or remove components or destroy the object, so the loop goes by index, reads
// the size anew and tests the guard on every pass.
template <class Fn>
void sendToObject(GameObject& object, Fn&& fn) {
    if (object.destroyPending() || !object.activeInHierarchy()) {
        return;
    }
    Ref<GameObject> guard(&object);
    for (std::size_t i = 0; guard && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (!component.destroyPending()) {
            fn(component);
        }
    }
}

// A collider on a rigidbody is answered for by the body's object, which may not be the collider's
// own. If either collider is already gone, neither side is told.
void sendContact(const Ref<Collider>& trigger, const Ref<Collider>& other, bool entering) {
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    GameObject* otherObject =
        body != nullptr ? &body->gameObject() : (other ? &other->gameObject() : nullptr);
    if (trigger && other) {
        sendToObject(trigger->gameObject(), [&](Component& c) {
            entering ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
    }
    // Tested again, since the trigger's handlers have just run and may have destroyed either
    // collider.
    if (trigger && other && otherObject != nullptr) {
        sendToObject(*otherObject, [&](Component& c) {
            entering ? c.OnTriggerEnter(*trigger) : c.OnTriggerExit(*trigger);
        });
    }
}

// Bullet can keep contact points for shapes that are near but still apart; their distance is
// positive and does not count.
bool touching(const btPersistentManifold& manifold) {
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        if (manifold.getContactPoint(j).getDistance() <= 0.0f) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TriggerContacts::Overlap::operator<(const Overlap& o) const {
    return trigger.index != o.trigger.index             ? trigger.index < o.trigger.index
           : trigger.generation != o.trigger.generation ? trigger.generation < o.trigger.generation
           : other.index != o.other.index               ? other.index < o.other.index
                                                        : other.generation < o.other.generation;
}

void TriggerContacts::update(btDispatcher& dispatcher) {
    collect(dispatcher);
    dispatch();
}

void TriggerContacts::collect(btDispatcher& dispatcher) {
    current_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<PhysicsBody*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<PhysicsBody*>(manifold->getBody1()->getUserPointer());
        // Exactly one of the two must be a trigger, and an object never triggers itself.
        if (a->trigger == b->trigger || a->object == b->object || !touching(*manifold)) {
            continue;
        }
        PhysicsBody* trigger = a->trigger ? a : b;
        PhysicsBody* other = a->trigger ? b : a;
        // Several colliders of one body share its id: three of them in a trigger give three equal
        // entries, of which one stays, so the exit comes only when the last has left.
        ObjectId otherId = other->rigidbody ? other->rigidbody->id() : other->collider->id();
        current_.push_back({trigger->collider->id(), otherId, trigger->collider, other->collider});
    }
    // Both std::unique here and std::set_difference in dispatch need this order.
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
}

void TriggerContacts::dispatch() {
    events_.clear();
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(events_));
    // Entries come first, exits after. With {A, B} before and {B, C} now, the events are C, A and
    // `entries` is 1.
    const std::size_t entries = events_.size();
    std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                        std::back_inserter(events_));
    previous_.swap(current_);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        sendContact(events_[i].triggerCollider, events_[i].otherCollider, i < entries);
    }
}

}  // namespace cs
