/*
 * Keeps static colliders and triggers in the Bullet world and moves them there when their objects
 * move. add() asks the object and its ancestors to report moves, moved() notes the reports, and
 * sync() passes changed poses on to Bullet. bodies_ owns the entries, while byObject_ and moving_
 * only point into it. Updates go out in the order of adding, whichever path finds the bodies. The
 * world must outlive this object, whose destructor still takes the bodies out of it.
 */
#include "engine/PhysicsScenery.h"

#include <algorithm>
#include <functional>

#include "engine/BulletBridge.h"
#include "engine/GameObject.h"

namespace cs {

namespace {

// std::less gives unrelated pointers a total order, which a plain < does not promise. The mixed
// overloads let equal_range search the entries by a bare object pointer.
struct ByObject {
    using Entry = std::pair<const GameObject*, PhysicsBody*>;
    bool operator()(const Entry& a, const Entry& b) const {
        return std::less<const GameObject*>{}(a.first, b.first);
    }
    bool operator()(const Entry& a, const GameObject* b) const {
        return std::less<const GameObject*>{}(a.first, b);
    }
    bool operator()(const GameObject* a, const Entry& b) const {
        return std::less<const GameObject*>{}(a, b.first);
    }
};

bool samePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// The object's own moves, and its parents', are to be reported.
void watchMoves(GameObject& object) {
    object.transform().reportMovesToPhysics(false);
    for (GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        p->transform().reportMovesToPhysics(true);
    }
}

}  // namespace

void PhysicsScenery::add(Collider& collider) {
    std::unique_ptr<PhysicsBody> body = makeSceneryBody(collider);
    body->order = added_++;
    watchMoves(*body->object);
    world_.addCollisionObject(body->bullet.get(), body->group, kGroupBody);
    byObject_.emplace_back(body->object, body.get());
    // The new entry sits at the end, out of order; collectMoved sorts when it next needs the
    // index, so many adds in a row cost one sort.
    indexed_ = false;
    bodies_.push_back(std::move(body));
    // Room for a move of every one, so steps never take memory for the moves they follow.
    if (movedObjects_.capacity() < bodies_.size()) {
        // Doubling keeps reallocation rare: the first add reserves 2, the third 6, the seventh 14.
        movedObjects_.reserve(2 * bodies_.size());
        moving_.reserve(2 * bodies_.size());
    }
}

void PhysicsScenery::remove(const std::vector<const Collider*>& leaving) {
    const auto goes = [&leaving](const PhysicsBody& body) {
        const Collider* collider = body.collider.get();
        return collider == nullptr ||
               std::find(leaving.begin(), leaving.end(), collider) != leaving.end();
    };
    // The index goes first, because goes() reads through its plain pointers and the last line
    // destroys those bodies. Erasing keeps the remaining order, so indexed_ stays true if it was.
    std::erase_if(byObject_, [&goes](const Entry& entry) { return goes(*entry.second); });
    for (const auto& body : bodies_) {
        if (goes(*body)) {
            world_.removeCollisionObject(body->bullet.get());
        }
    }
    std::erase_if(bodies_, [&goes](const auto& body) { return goes(*body); });
}

bool PhysicsScenery::contains(const Collider& collider) const {
    return std::any_of(bodies_.begin(), bodies_.end(),
                       [&collider](const auto& body) { return body->collider.get() == &collider; });
}

void PhysicsScenery::clear() {
    for (const auto& body : bodies_) {
        world_.removeCollisionObject(body->bullet.get());
    }
    bodies_.clear();
    byObject_.clear();
    movedObjects_.clear();
    movedAll_ = false;
}

// A subtree report doesn't tell which bodies hang below the object, so it makes sync look at all
// of them. So does a long list, repeats included: with 3 bodies, the fourth report before a sync
// switches over.
void PhysicsScenery::moved(const GameObject& object, bool subtree) {
    if (movedAll_) {
        return;
    }
    // A long list would cost more than looking at every one.
    if (subtree || movedObjects_.size() >= bodies_.size()) {
        movedAll_ = true;
        movedObjects_.clear();
        return;
    }
    movedObjects_.push_back(&object);
}

void PhysicsScenery::sync() {
    if (movedAll_) {
        for (const auto& body : bodies_) {
            follow(*body);
        }
    } else if (!movedObjects_.empty()) {
        collectMoved();
        for (PhysicsBody* body : moving_) {
            follow(*body);
        }
    }
    movedAll_ = false;
    movedObjects_.clear();
}

// In the order they were added, as a look at every one would meet them.
void PhysicsScenery::collectMoved() {
    if (!indexed_) {
        std::sort(byObject_.begin(), byObject_.end(), ByObject{});
        indexed_ = true;
    }
    // Once each: then the bodies found are at most all of them.
    std::sort(movedObjects_.begin(), movedObjects_.end(), std::less<const GameObject*>{});
    // An object with two colliders yields two bodies below; reported twice, it would yield four.
    movedObjects_.erase(std::unique(movedObjects_.begin(), movedObjects_.end()),
                        movedObjects_.end());
    moving_.clear();
    for (const GameObject* object : movedObjects_) {
        const auto [first, last] =
            std::equal_range(byObject_.begin(), byObject_.end(), object, ByObject{});
        for (auto entry = first; entry != last; ++entry) {
            moving_.push_back(entry->second);
        }
    }
    // The index runs by address, which can differ from run to run; sorting by `order` makes the
    // sequence of updates repeatable.
    std::sort(moving_.begin(), moving_.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->order < b->order; });
}

void PhysicsScenery::follow(PhysicsBody& body) {
    const std::uint64_t worldVersion = body.object->transform().worldVersion();
    if (worldVersion == body.lastWorldVersion) {
        return;
    }
    // Stored even if the pose proves equal, so the same version isn't compared again.
    body.lastWorldVersion = worldVersion;
    watchMoves(*body.object);  // it may hang from a new parent
    const btTransform pose = worldPose(*body.object);
    if (!samePose(pose, body.lastPose)) {
        body.lastPose = pose;
        body.bullet->setWorldTransform(pose);
        // The body is asleep, so without this call the broadphase would keep its old bounds.
        world_.updateSingleAabb(body.bullet.get());
    }
}

}  // namespace cs
